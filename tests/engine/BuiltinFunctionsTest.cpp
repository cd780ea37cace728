/*
 * Checks the engine's built-in functions call by call through a test seam and, in the last test,
 * inside whole expressions run by a Calculator. Each table row gives a function name, its
 * arguments, an angle mode and the wanted Outcome. ExpectCalls runs a table's rows in order on one
 * InToPostfix engine and names the row in any failure. The tables cover plain results, domain
 * errors, angle modes, the cube root, the factorial's limits, missing operands and errors from the
 * functions' own arithmetic.
 */
#include "tests/engine/EngineOutcome.h"
#include "tests/engine/InToPostfixTestSeam.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace engine_test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The doubles nearest pi/2 and pi; asin(1) in radians must return halfPi bit for bit.
constexpr double halfPi = 1.5707963267948966;
constexpr double pi = 3.141592653589793;

constexpr std::int16_t degrees = 1;
constexpr std::int16_t radians = 2;
constexpr std::int16_t grads = 3;
constexpr std::int16_t dmsDisplay = 6;

const char* const invalidOp = "Invalid floating point operation";
const char* const overflow = "Floating point overflow";

// One table row; an args vector shorter than the function needs leaves it short of operands, which
// MissingOperandsAtEitherPop relies on.
struct Call {
    const char* name;
    std::vector<double> args; // first argument first
    std::int16_t mode;
    Outcome want;
};

// Every row of a table runs on this one engine, whose user variable and user function lists stay
// empty.
void ExpectCalls(const std::vector<Call>& calls) {
    List2<double> userVar;
    List2<AnsiString> userFunc;
    InToPostfix engine(userVar, userFunc);
    for (const Call& c : calls) {
        const Outcome got = Capture(
            [&] { return InToPostfixTestSeam::CallFunction(engine, c.name, c.args, c.mode); });
        // Arguments are printed with gtest's printer, each followed by a space, so a failure reads
        // like "min of 3 5 in mode 2".
        std::string args;
        for (double a : c.args)
            args += testing::PrintToString(a) + " ";
        EXPECT_TRUE(Matches(got, c.want)) << c.name << " of " << args << "in mode " << c.mode;
    }
}

} // namespace

// int truncates toward zero (-2.7 gives -2) and reaches both ends of the 32-bit range, while frac
// is a minus floor(a): -1.25 - (-2) gives 0.75.
TEST(BuiltinFunctions, ComputeEachFunctionInRadians) {
    ExpectCalls({
        {"sin", {halfPi}, radians, Value(1)},
        {"cos", {pi}, radians, Value(-1)},
        {"tan", {pi / 4}, radians, Value(1)},
        {"acos", {-1}, radians, Value(pi)},
        {"asin", {1}, radians, Exact(halfPi)},
        {"atan", {1}, radians, Value(pi / 4)},
        {"cosh", {1}, radians, Value(1.5430806348152437)},
        {"sinh", {1}, radians, Value(1.1752011936438014)},
        {"tanh", {0.5}, radians, Value(0.46211715726000974)},
        {"exp", {1}, radians, Value(2.718281828459045)},
        {"ln", {2.718281828459045}, radians, Value(1)},
        {"log", {1000}, radians, Value(3)},
        {"sqr", {16}, radians, Exact(4)}, // the square root, not the square
        {"int", {-2.7}, radians, Exact(-2)},
        {"int", {2147483647.9}, radians, Exact(2147483647)},
        {"int", {-2147483648.9}, radians, Exact(-2147483648.0)},
        {"floor", {-1.5}, radians, Exact(-2)},
        {"ceil", {-1.5}, radians, Exact(-1)},
        {"abs", {-3}, radians, Exact(3)},
        {"sgn", {-5}, radians, Exact(-1)},
        {"sgn", {0.0}, radians, Exact(0)},
        {"sgn", {-0.0}, radians, Exact(0)}, // either zero gives a plain 0
        {"sgn", {1e-300}, radians, Exact(1)},
        {"frac", {-1.25}, radians, Exact(0.75)},
        {"frac", {2.5}, radians, Exact(0.5)},
        {"fact", {1}, radians, Exact(1)},
        {"fact", {2}, radians, Exact(2)},
        {"fact", {3}, radians, Exact(6)},
        {"fact", {70}, radians, Value(1.1978571669969892e100)},
        {"min", {3, 5}, radians, Exact(3)},
        {"min", {5, 3}, radians, Exact(3)},
        {"min", {0.0, -0.0}, radians, Exact(0.0)}, // equal values give the first
        {"max", {3, 5}, radians, Exact(5)},
        {"max", {5, 3}, radians, Exact(5)},
        {"max", {-0.0, 0.0}, radians, Exact(-0.0)},
        {"round", {3.14159, 2}, radians, Exact(3.14)},
        {"round", {2.5, 0}, radians, Exact(3)},
        {"round", {-2.5, 0}, radians, Exact(-2)},            // floor(a + 0.5): halves go up
        {"round", {1234.5678, -2}, radians, Exact(1234.57)}, // the sign of v is ignored
        {"mod", {-7, 3}, radians, Exact(-1)},
        {"mod", {7, -3}, radians, Exact(1)},
        {"mod", {7.9, 2.9}, radians, Exact(1)}, // 7 mod 2
    });
}

// Out-of-range arguments give IEEE results and no message: ln(0) and log(0) give minus infinity,
// sqr(-1) gives NaN and exp(1000) overflows to plus infinity.
TEST(BuiltinFunctions, MathDomainErrorsGiveNaNOrInfinityWithoutMessage) {
    ExpectCalls({
        {"sqr", {-1}, radians, Value(kNaN)},
        {"ln", {0}, radians, Exact(-kInf)},
        {"log", {0}, radians, Exact(-kInf)},
        {"log", {-1}, radians, Value(kNaN)},
        {"asin", {2}, radians, Value(kNaN)},
        {"acos", {2}, degrees, Value(kNaN)},
        {"exp", {1000}, radians, Exact(kInf)},
        {"cosh", {1000}, radians, Exact(kInf)},
        {"sin", {kInf}, radians, Value(kNaN)},
        {"frac", {kNaN}, radians, Value(kNaN)},
        {"round", {kNaN, 2}, radians, Value(kNaN)},
        {"abs", {kNaN}, radians, Value(kNaN)},
    });
}

// Mended: the inverse functions take a ratio and give their angle in the
// current mode, and the hyperbolic functions take no angle at all.
TEST(BuiltinFunctions, AngleModesConvertAnglesOnly) {
    // Worked case: 100 grads is the right angle, so sin(100) in grads is exactly 1, while sin(30)
    // in degrees lands one bit under 0.5.
    ExpectCalls({
        // Division first, then half pi: the old rounding is kept on purpose.
        {"sin", {30}, degrees, Exact(0.49999999999999994)},
        {"sin", {100}, grads, Exact(1)},
        {"cos", {90}, degrees, Exact(6.123233995736766e-17)},
        {"tan", {90}, degrees, Value(1.633123935319537e16)}, // no message at the pole
        {"cos", {200}, grads, Value(-1)},
        {"sin", {halfPi}, dmsDisplay, Value(1)}, // mode 6 computes in radians
        {"asin", {1}, degrees, Exact(90)},
        {"asin", {1}, grads, Exact(100)},
        {"asin", {1}, dmsDisplay, Exact(halfPi)},
        {"acos", {0}, degrees, Exact(90)},
        {"acos", {-1}, grads, Exact(200)},
        {"atan", {1}, degrees, Exact(45)},
        {"atan", {1}, grads, Exact(50)},
        // Times the right angle before over pi/2: a tiny angle keeps its bits
        // (dividing first gave 4.4465908125712189e-322 for the first row).
        {"asin", {5e-324}, degrees, Exact(2.8161741812951053e-322)},
        {"atan", {5e-324}, grads, Exact(3.1620201333839779e-322)},
        {"atan", {1e-310}, degrees, Exact(5.7295779513082142e-309)},
        {"asin", {1e-310}, grads, Exact(6.3661977236757925e-309)},
        {"sinh", {1}, degrees, Value(1.1752011936438014)},
        {"cosh", {0}, grads, Exact(1)},
        {"tanh", {0.5}, degrees, Value(0.46211715726000974)},
        {"sqr", {16}, degrees, Exact(4)},
        {"exp", {0}, grads, Exact(1)},
    });
}

// Mended: cur was x^0, always 1; it is the real cube root.
TEST(BuiltinFunctions, CurIsTheRealCubeRoot) {
    // The sign carries through, so -27 gives -3 and minus infinity stays minus infinity.
    ExpectCalls({
        {"cur", {8}, radians, Exact(2)},
        {"cur", {-27}, radians, Exact(-3)},
        {"cur", {27}, radians, Exact(3)}, // the C library's cbrt gives 3.0000000000000004
        {"cur", {0.001}, radians, Value(0.1)},
        {"cur", {0}, radians, Exact(0)},
        {"cur", {-kInf}, radians, Exact(-kInf)},
    });
}

// Accepted arguments run from 0 to 70, with 70! about 1.2e100; 71 gets the range message, while
// -3, though a whole number, gets the positive-integer one.
TEST(BuiltinFunctions, FactorialRules) {
    ExpectCalls({
        {"fact", {0}, radians, Exact(1)}, // mended: was 0
        {"fact", {-0.0}, radians, Exact(1)},
        {"fact", {70}, radians, Value(1.1978571669969892e100)},
        {"fact", {71}, radians, Constant("Factorial: 0 <= x <= 70")},
        {"fact", {2.5}, radians, Constant("Factorial only on positive integers")},
        {"fact", {-3}, radians, Constant("Factorial only on positive integers")},
        // The truncation comes before either test.
        {"fact", {1e10}, radians, Platform(invalidOp)},
        {"fact", {-1e10}, radians, Platform(invalidOp)},
        {"fact", {kNaN}, radians, Platform(invalidOp)},
    });
}

// With no argument the first pop fails, and a two-argument function given one argument fails at
// its second pop; both give the same message in any mode.
TEST(BuiltinFunctions, MissingOperandsAtEitherPop) {
    const Outcome missing = Constant("Syntax error operand missing!");
    ExpectCalls({
        {"sin", {}, radians, missing},
        {"fact", {}, degrees, missing},
        {"min", {}, radians, missing},
        {"min", {5}, radians, missing},
        {"max", {5}, radians, missing},
        {"round", {2}, radians, missing},
        {"mod", {3}, radians, missing},
    });
}

// int takes only values that fit a 32-bit integer, so 2147483648, -2147483649, NaN and infinity
// all raise the invalid-operation message, and a mod divisor of 3e9 does not fit either.
// mod(-2147483648, -1) would have the quotient 2147483648, one past the largest 32-bit integer,
// hence the integer overflow.
TEST(BuiltinFunctions, PlatformErrorsOfTheirOwnArithmetic) {
    ExpectCalls({
        {"int", {kNaN}, radians, Platform(invalidOp)},
        {"int", {2147483648.0}, radians, Platform(invalidOp)},
        {"int", {-2147483649.0}, radians, Platform(invalidOp)},
        {"int", {kInf}, radians, Platform(invalidOp)},
        {"sgn", {kNaN}, radians, Platform(invalidOp)},
        {"min", {kNaN, 1}, radians, Platform(invalidOp)},
        {"min", {1, kNaN}, radians, Platform(invalidOp)},
        {"max", {kNaN, 1}, radians, Platform(invalidOp)},
        {"frac", {kInf}, radians, Platform(invalidOp)},
        {"frac", {-kInf}, radians, Platform(invalidOp)},
        {"round", {1, 400}, radians, Platform(overflow)},    // p = 10^400
        {"round", {0, -400}, radians, Platform(overflow)},   // p first, whatever a is
        {"round", {1e300, 10}, radians, Platform(overflow)}, // a * p
        // A divisor that truncates to 0 is the platform's integer error, not
        // the engine's message of the same words.
        {"mod", {7, 0.5}, radians, Platform("Division by zero")},
        {"mod", {-2147483648.0, -1}, radians, Platform("Integer overflow")},
        {"mod", {kNaN, 1}, radians, Platform(invalidOp)},
        {"mod", {1, 3e9}, radians, Platform(invalidOp)},
    });
}

TEST(BuiltinFunctions, TwoArgumentFunctionTakesTheValueBeneathWhenGivenOne) {
    Calculator calc;
    // Alone, min(5) finds nothing beneath its argument and gives the function's message, which has
    // no colon, unlike the operator's message in the next check.
    EXPECT_TRUE(Matches(calc.Run("min(5)"), Constant("Syntax error operand missing!")));
    // min(3, 5) is computed, and then "+" has no left operand.
    EXPECT_TRUE(Matches(calc.Run("3 + min(5)"), Constant("Syntax error: operand missing!")));
    EXPECT_TRUE(Matches(calc.Run("max(1+2, 4)"), Exact(4)));
    EXPECT_TRUE(Matches(calc.Run("round(2/3, 3)"), Exact(0.667)));
    // 2*sin(30) in degrees doubles the 0.49999999999999994 of the angle-mode table, giving
    // 0.99999999999999989.
    EXPECT_TRUE(Matches(calc.Run("2*sin(30)", degrees), Exact(0.99999999999999989)));
    // The platform's division error from mod comes out unchanged through a full expression, just
    // as in the table.
    EXPECT_TRUE(Matches(calc.Run("mod(7, 0.5)"), Platform("Division by zero")));
}
