/*
 * Tests the rtl checked operations, which report floating-point exceptions as platform errors with
 * fixed messages instead of returning the special value. PlatformErrorOf runs an operation and
 * yields the message it raised, or an empty string when it raised none, so each row compares one
 * text.
 */
#include "platform/rtl/CheckedMath.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();

using testsupport::PlatformErrorOf;

} // namespace

// Only a newly made special value raises. Finite operands that overflow give the overflow error,
// and 0/0 and inf - inf give the invalid error. A finite nonzero value over zero gives division by
// zero whatever the zero's sign. Infinite or NaN operands pass through, so inf / 0 is quiet.
TEST(CheckedMath, ArithmeticRaisesWhereAnUnmaskedUnitWouldTrap) {
    struct Case {
        const char* name;
        std::function<void()> op;
        const char* error;
    };
    const Case cases[] = {
        {"finite sum overflows", [] { rtl::CheckedAdd(kMax, kMax); }, "Floating point overflow"},
        {"finite product overflows", [] { rtl::CheckedMul(kMax, 2); }, "Floating point overflow"},
        {"finite quotient overflows", [] { rtl::CheckedDiv(kMax, 0.5); },
         "Floating point overflow"},
        {"kInf - kInf", [] { rtl::CheckedSub(kInf, kInf); }, "Invalid floating point operation"},
        {"0 * kInf", [] { rtl::CheckedMul(0, kInf); }, "Invalid floating point operation"},
        {"0 / 0", [] { rtl::CheckedDiv(0, 0); }, "Invalid floating point operation"},
        {"kInf / kInf", [] { rtl::CheckedDiv(kInf, -kInf); }, "Invalid floating point operation"},
        {"1 / 0", [] { rtl::CheckedDiv(1, 0); }, "Floating point division by zero"},
        {"-1 / -0", [] { rtl::CheckedDiv(-1, -0.0); }, "Floating point division by zero"},
        // Infinite operands and NaN pass on quietly.
        {"kInf + 1", [] { rtl::CheckedAdd(kInf, 1); }, ""},
        {"kInf / 0", [] { rtl::CheckedDiv(kInf, 0); }, ""},
        {"kNaN * 0", [] { rtl::CheckedMul(kNaN, 0); }, ""},
        {"kNaN / 0", [] { rtl::CheckedDiv(kNaN, 0); }, ""},
        {"ordinary", [] { rtl::CheckedDiv(1, 3); }, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlatformErrorOf(c.op), c.error) << c.name;
}

// -0.0 and 0.0 compare equal, so CheckedGreater gives false rather than ordering them by sign.
TEST(CheckedMath, OrderedComparisonOfNaNRaisesEqualityDoesNot) {
    EXPECT_EQ(PlatformErrorOf([] { rtl::CheckedLess(kNaN, 1); }),
              "Invalid floating point operation");
    EXPECT_EQ(PlatformErrorOf([] { rtl::CheckedGreaterEqual(1, kNaN); }),
              "Invalid floating point operation");
    EXPECT_TRUE(rtl::CheckedLess(-kInf, kInf));
    EXPECT_FALSE(rtl::CheckedGreater(-0.0, 0.0));
    EXPECT_FALSE(kNaN == kNaN); // plain == is the unchecked comparison
}

// Truncation goes toward zero and the range is checked after it: 2147483647.9 becomes 2147483647
// and fits, while 2147483648.0 does not. The minimum is written -2147483647 - 1 because 2147483648
// alone is not an int literal.
TEST(CheckedMath, TruncationToInt32) {
    struct Case {
        double value;
        int expected;
    };
    const Case ok[] = {{2147483647.9, 2147483647},
                       {-2147483648.9, -2147483647 - 1},
                       {-2.7, -2},
                       {2.7, 2},
                       {-0.0, 0}};
    for (const Case& c : ok)
        EXPECT_EQ(rtl::TruncToInt32(c.value), c.expected) << c.value;
    for (double bad : {2147483648.0, -2147483649.0, kNaN, kInf, -kInf})
        EXPECT_EQ(PlatformErrorOf([bad] { rtl::TruncToInt32(bad); }),
                  "Invalid floating point operation")
            << bad;
}

// The remainder takes the dividend's sign, so -7 rem 3 is -1 and 7 rem -3 is 1. INT32_MIN / -1
// would be 2147483648, one past the int range, hence the overflow error.
TEST(CheckedMath, IntegerRemainder) {
    EXPECT_EQ(rtl::IntRemainder(7, 3), 1);
    EXPECT_EQ(rtl::IntRemainder(-7, 3), -1);
    EXPECT_EQ(rtl::IntRemainder(7, -3), 1);
    EXPECT_EQ(PlatformErrorOf([] { rtl::IntRemainder(7, 0); }), "Division by zero");
    EXPECT_EQ(PlatformErrorOf([] { rtl::IntRemainder(INT32_MIN, -1); }), "Integer overflow");
}
