#pragma once
// What one line or one function call came to: a value, or an error of one of
// the three kinds that callers tell apart (the engine's constant and built
// messages, the platform's errors). Rows of the evaluation tables compare
// against it, so a must-fail row names its exact text and kind.
#include "engine/EngineMessages.h"
#include "engine/InToPostfix.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

namespace engine_test {

enum class Kind {
    Value,    // compared to a few units in the last place; NaN matches NaN
    Exact,    // compared bit for bit, so the sign of a zero counts
    Constant, // ConstantMessage
    Built,    // BuiltMessage
    Platform, // rtl::Exception; its text names the kind
};

struct Outcome {
    Kind kind = Kind::Value;
    double value = 0;
    std::string text;
};

inline Outcome Value(double v) {
    return {Kind::Value, v, {}};
}
inline Outcome Exact(double v) {
    return {Kind::Exact, v, {}};
}
inline Outcome Constant(const char* text) {
    return {Kind::Constant, 0, text};
}
inline Outcome Built(std::string text) {
    return {Kind::Built, 0, std::move(text)};
}
inline Outcome Platform(const char* text) {
    return {Kind::Platform, 0, text};
}

inline std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    switch (o.kind) {
    case Kind::Value:
    case Kind::Exact:
        return out << "value " << testing::PrintToString(o.value);
    case Kind::Constant:
        return out << "constant message \"" << o.text << '"';
    case Kind::Built:
        return out << "built message \"" << o.text << '"';
    case Kind::Platform:
        return out << "platform error \"" << o.text << '"';
    }
    return out;
}

// Runs fn, which yields a value, and records how it ended.
inline Outcome Capture(const std::function<double()>& fn) {
    try {
        return Exact(fn());
    } catch (const ConstantMessage& e) {
        return Constant(e.what());
    } catch (const BuiltMessage& e) {
        return Built(e.what());
    } catch (const rtl::Exception& e) {
        return Platform(e.what());
    }
}

inline testing::AssertionResult Matches(const Outcome& got, const Outcome& want) {
    const bool isValue = got.kind == Kind::Exact;
    bool same = false;
    if (want.kind == Kind::Value) {
        same = isValue &&
               (std::isnan(want.value)
                    ? std::isnan(got.value)
                    : got.value == want.value || std::fabs(got.value - want.value) <=
                                                     8 * DBL_EPSILON * std::fabs(want.value));
    } else if (want.kind == Kind::Exact) {
        same = isValue && std::memcmp(&got.value, &want.value, sizeof(double)) == 0;
    } else {
        same = got.kind == want.kind && got.text == want.text;
    }
    if (same) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << got << ", expected " << want;
}

// The two user lists and one engine over them, driven as the programs drive it.
struct Calculator {
    List2<double> userVar;
    List2<AnsiString> userFunc;
    InToPostfix engine{userVar, userFunc};

    // Converts the line and, unless it defined a function, evaluates it.
    Outcome Run(const std::string& line, std::int16_t mode = 2) {
        return Capture([&] {
            engine.infix = line;
            engine.ToPostfix("");
            return engine.functionDefined ? 0.0 : engine.ToResult(mode);
        });
    }

    // Stores a user function; a line that defines nothing fails the test.
    void Define(const std::string& line) {
        engine.infix = line;
        engine.ToPostfix("");
        ASSERT_TRUE(engine.functionDefined) << line;
    }
};

} // namespace engine_test
