// Feeds arbitrary bytes to the engine as the calculator does: one line at a
// time (split on '\n'), converted and, unless it defined a function,
// evaluated, over user lists that start with a few variables and functions
// (infinite and NaN values and runaway recursion among them). Definitions and
// assignments of earlier lines stay for later ones. The engine's messages and
// the platform's errors are expected; any other exception (a range error of
// the tokenizer, a pop on an empty stack), a crash, a leak, undefined
// behaviour or a hang is a finding.
//
// One line may legitimately run for a few seconds under the sanitizers: the
// engine stops nested user-function calls only at a work limit of some tenths
// of a second in a release build. So the lines after the first two seconds
// are skipped; many such lines would otherwise add up past the hang timeout.
#include "engine/EngineMessages.h"
#include "engine/InToPostfix.h"
#include "platform/rtl/Exceptions.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

void Predefine(List2<double>& userVar, List2<AnsiString>& userFunc) {
    userVar.Append("a", 2);
    userVar.Append("neg", -5);
    userVar.Append("big", std::numeric_limits<double>::infinity());
    userVar.Append("low", -std::numeric_limits<double>::infinity());
    userVar.Append("bad", std::numeric_limits<double>::quiet_NaN());
    userFunc.Append("f(x)", "x*x+1");
    userFunc.Append("g(x,y)", "f(x)-y");
    userFunc.Append("h(x,y,z)", "x*y%z");
    userFunc.Append("r(x)", "r(x-1)*x");
    userFunc.Append("#hid(x)", "a = x/2");
    userFunc.Append("sin(x)", "x+big");
}

// The angle modes the programs pass: degrees, radians, grads, display of
// degrees, minutes and seconds.
constexpr std::int16_t modes[] = {1, 2, 3, 6};

constexpr std::chrono::seconds lineTimeBox{2};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    List2<double> userVar;
    List2<AnsiString> userFunc;
    Predefine(userVar, userFunc);
    InToPostfix engine(userVar, userFunc);

    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto start = std::chrono::steady_clock::now();
    std::size_t lineNumber = 0;
    for (std::size_t begin = 0; begin <= input.size(); ++lineNumber) {
        if (std::chrono::steady_clock::now() - start > lineTimeBox) break;
        std::size_t end = input.find('\n', begin);
        if (end == std::string::npos) end = input.size();
        // The engine's messages and the platform's errors are ordinary outcomes.
        try {
            engine.infix = input.substr(begin, end - begin);
            engine.ToPostfix("");
            if (!engine.functionDefined) engine.ToResult(modes[lineNumber % std::size(modes)]);
        } catch (const ConstantMessage&) {
        } catch (const BuiltMessage&) {
        } catch (const rtl::Exception&) {
        }
        begin = end + 1;
    }
    return 0;
}
