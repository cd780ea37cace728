#pragma once
// Floating-point and integer operations that raise the platform's errors where
// hardware with unmasked exceptions would trap: invalid operation, division by
// zero and overflow. No signals are used; every check is explicit. A NaN operand
// passes on quietly. Inline, because the engine runs these once per token.
#include "platform/rtl/Exceptions.h"

#include <cmath>
#include <cstdint>

namespace rtl {

namespace detail {
// Classifies a finished result against its operands.
inline double CheckResult(double result, double a, double b) {
    if (std::isnan(result)) {
        if (!std::isnan(a) && !std::isnan(b)) throw EInvalidOp();
    } else if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
        throw EOverflow();
    }
    return result;
}

inline void CheckOrdered(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) throw EInvalidOp();
}
} // namespace detail

inline double CheckedAdd(double a, double b) {
    return detail::CheckResult(a + b, a, b);
}
inline double CheckedSub(double a, double b) {
    return detail::CheckResult(a - b, a, b);
}
inline double CheckedMul(double a, double b) {
    return detail::CheckResult(a * b, a, b);
}

inline double CheckedDiv(double a, double b) {
    if (b == 0.0 && std::isfinite(a) && a != 0.0) throw EZeroDivide();
    return detail::CheckResult(a / b, a, b);
}

// Ordered comparisons raise on a NaN; == and != never do.
inline bool CheckedLess(double a, double b) {
    return detail::CheckOrdered(a, b), a < b;
}
inline bool CheckedGreater(double a, double b) {
    return detail::CheckOrdered(a, b), a > b;
}
inline bool CheckedLessEqual(double a, double b) {
    return detail::CheckOrdered(a, b), a <= b;
}
inline bool CheckedGreaterEqual(double a, double b) {
    return detail::CheckOrdered(a, b), a >= b;
}

// Truncation toward zero to a 32-bit signed integer; a NaN or a value whose
// truncation lies outside the range raises instead of being undefined.
inline std::int32_t TruncToInt32(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) throw EInvalidOp();
    return static_cast<std::int32_t>(v);
}

// Remainder of the integer division, with the sign of the dividend. The two
// cases the processor would trap on are raised as the platform's errors.
inline std::int32_t IntRemainder(std::int32_t a, std::int32_t b) {
    if (b == 0) throw EDivByZero();
    if (a == INT32_MIN && b == -1) throw EIntOverflow();
    return a % b;
}

} // namespace rtl
