#include "engine/BuiltinFunctionNames.h"
#include "engine/EngineMessages.h"
#include "engine/InToPostfix.h"
#include "platform/rtl/CheckedMath.h"
#include "platform/rtl/Exceptions.h"

#include <cmath>
#include <iterator>
#include <string_view>

namespace {

// The double nearest pi/2. An angle argument is divided by the right angle
// before it meets pi/2, so sin 30 in degrees is 0.49999999999999994 as it
// always was; a resulting angle meets the right angle first, as dividing a
// tiny one by pi/2 first would lose its last bits below the normal range.
constexpr double halfPi = 1.5707963267948966;

enum class Angle {
    None,       // no angle involved (the hyperbolic functions included)
    OfArgument, // sin, cos, tan: the argument is an angle in the current mode
    OfResult,   // asin, acos, atan: the argument is a ratio, the result an angle
};

struct BuiltinFunction {
    std::string_view name;
    Angle angle;
    double (*unary)(double v);            // set for the one-argument functions
    double (*binary)(double a, double v); // set for the two-argument ones: a first, v second
};

double Int(double v) {
    return rtl::TruncToInt32(v);
}

double Sgn(double v) {
    if (rtl::CheckedLess(v, 0.0)) return -1.0;
    return v == 0.0 ? 0.0 : 1.0;
}

// An infinity gives inf - inf, the invalid operation an unmasked unit traps.
double Frac(double v) {
    return rtl::CheckedSub(v, std::floor(v));
}

double Fact(double v) {
    const std::int32_t i = rtl::TruncToInt32(v);
    if (v < 0.0 || v != i) throw ConstantMessage(msg::FactorialPositive);
    if (v > 70.0) throw ConstantMessage(msg::FactorialRange);
    if (v == 0.0) return 1.0; // the empty product
    double r = v;
    for (double d = v - 1.0; d > 1.0; d -= 1.0)
        r *= d;
    return r;
}

double Min(double a, double v) {
    return rtl::CheckedLess(v, a) ? v : a;
}
double Max(double a, double v) {
    return rtl::CheckedGreater(v, a) ? v : a;
}

// The sign of the number of decimals is ignored.
double Round(double a, double v) {
    const double p = std::pow(10.0, std::fabs(v));
    if (std::isinf(p) && std::isfinite(v)) throw rtl::EOverflow();
    const double shifted = rtl::CheckedAdd(rtl::CheckedMul(a, p), 0.5);
    return rtl::CheckedDiv(std::floor(shifted), p);
}

double Mod(double a, double v) {
    const std::int32_t dividend = rtl::TruncToInt32(a);
    return rtl::IntRemainder(dividend, rtl::TruncToInt32(v));
}

// The real cube root. The C library's double cbrt can miss exact cubes by one
// unit in the last place (27 gives 3.0000000000000004); the wider type does not.
double Cur(double v) {
    return static_cast<double>(std::cbrt(static_cast<long double>(v)));
}

// In the order of builtin::functionNames, which the static_assert below holds.
constexpr BuiltinFunction functions[] = {
    {"sin", Angle::OfArgument, [](double v) { return std::sin(v); }, nullptr},
    {"cos", Angle::OfArgument, [](double v) { return std::cos(v); }, nullptr},
    {"tan", Angle::OfArgument, [](double v) { return std::tan(v); }, nullptr},
    {"acos", Angle::OfResult, [](double v) { return std::acos(v); }, nullptr},
    {"asin", Angle::OfResult, [](double v) { return std::asin(v); }, nullptr},
    {"atan", Angle::OfResult, [](double v) { return std::atan(v); }, nullptr},
    {"cosh", Angle::None, [](double v) { return std::cosh(v); }, nullptr},
    {"sinh", Angle::None, [](double v) { return std::sinh(v); }, nullptr},
    {"tanh", Angle::None, [](double v) { return std::tanh(v); }, nullptr},
    {"exp", Angle::None, [](double v) { return std::exp(v); }, nullptr},
    {"ln", Angle::None, [](double v) { return std::log(v); }, nullptr},
    {"log", Angle::None, [](double v) { return std::log10(v); }, nullptr},
    {"sqr", Angle::None, [](double v) { return std::sqrt(v); }, nullptr},
    {"int", Angle::None, Int, nullptr},
    {"floor", Angle::None, [](double v) { return std::floor(v); }, nullptr},
    {"ceil", Angle::None, [](double v) { return std::ceil(v); }, nullptr},
    {"abs", Angle::None, [](double v) { return std::fabs(v); }, nullptr},
    {"cur", Angle::None, Cur, nullptr},
    {"sgn", Angle::None, Sgn, nullptr},
    {"frac", Angle::None, Frac, nullptr},
    {"fact", Angle::None, Fact, nullptr},
    {"min", Angle::None, nullptr, Min},
    {"max", Angle::None, nullptr, Max},
    {"round", Angle::None, nullptr, Round},
    {"mod", Angle::None, nullptr, Mod},
};

constexpr bool InNameOrder() {
    if (std::size(functions) != builtin::functionCount) return false;
    for (std::size_t i = 0; i < builtin::functionCount; ++i)
        if (functions[i].name != builtin::functionNames[i]) return false;
    return true;
}
static_assert(InNameOrder(), "one implementation per built-in name, in the same order");

// The scale of a right angle in the given mode; 0 when angles are radians.
double RightAngle(std::int16_t mode) {
    switch (mode) {
    case 1:
        return 90.0;
    case 3:
        return 100.0;
    default:
        return 0.0;
    }
}

double PopArgument(Stack<double>& stack) {
    if (stack.IsEmpty()) throw ConstantMessage(msg::OperandMissing);
    return stack.Pop();
}

} // namespace

double InToPostfix::CalculateFunction(AnsiString name, Stack<double>& stack) {
    const double v = PopArgument(stack);
    const std::size_t index = builtin::FunctionIndex(name);
    if (index == builtin::functionCount) return 0.0;
    const BuiltinFunction& function = functions[index];
    if (function.binary != nullptr) {
        const double a = PopArgument(stack);
        return function.binary(a, v);
    }
    const double rightAngle = RightAngle(mode);
    if (rightAngle == 0.0 || function.angle == Angle::None) return function.unary(v);
    if (function.angle == Angle::OfArgument) return function.unary(v / rightAngle * halfPi);
    return function.unary(v) * rightAngle / halfPi;
}
