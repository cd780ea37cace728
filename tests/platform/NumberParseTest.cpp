/*
 * Tests the rtl number readers. atof and _wtoi take the longest valid prefix and never fail: atof
 * goes to infinity or zero when out of range, and _wtoi goes to the int limits. StrToInt and
 * StrToFloat need the whole text to be a number and otherwise raise a platform error that quotes
 * it. StrToFloat follows the settings' decimal separator, while atof always reads '.'.
 */
#include "platform/rtl/NumberParse.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMinDenormal = std::numeric_limits<double>::denorm_min();

using testsupport::PlatformErrorOf;

} // namespace

// The prefix stops at the first character that cannot extend a number. In "1E+" the exponent has
// no digits, so only "1" counts, and "- 5" gives 0 because the sign must touch the digits.
TEST(NumberParse, AtofReadsTheLongestNumberPrefix) {
    struct Case {
        const char* text;
        double value;
    };
    // Out-of-range exponents saturate: "1E99999999999999999999" gives infinity while a zero
    // mantissa stays 0. 1E-30 written out with exponent 330 lands on 1E300, even though 1E330
    // alone would overflow.
    const Case cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"1.5E-5", 1.5E-5},
        {"1E+3", 1000},
        {"1E+", 1}, // an exponent without digits is not part of the number
        {"1e", 1},
        {"2E-x", 2},
        {"1.2.3", 1.2},
        {" \t\n-5", -5},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"-.", 0},
        {"- 5", 0},
        {"0x1A", 0}, // no hexadecimal
        {"45\xB0", 45},
        {"0.1", 0.1},
        {"1,5", 1}, // the point is '.' whatever the number format says
        {"INF", kInf},
        {"-INF", -kInf},
        {"infinity", kInf},
        {"Inf", kInf},
        {"1E999", kInf},
        {"-1E999", -kInf},
        {"1E-999", 0},
        {"4.9406564584124654E-324", kMinDenormal},
        {"1E99999999999999999999", kInf}, // an exponent beyond any integer
        {"0E99999999999999999999", 0},
        {"0.000000000000000000000000000001E330", 1E300},
        {"1797693134862315807937289714053034150799341327710949", 1.7976931348623158e51},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::atof(c.text), c.value) << c.text;
}

// A negative value that underflows keeps its sign as -0, and NAN is read in either case.
TEST(NumberParse, AtofKeepsTheSignOfZeroAndReadsNan) {
    EXPECT_TRUE(std::signbit(rtl::atof("-0")));
    EXPECT_TRUE(std::signbit(rtl::atof("-1E-999")));
    EXPECT_TRUE(std::isnan(rtl::atof("NAN")));
    EXPECT_TRUE(std::isnan(rtl::atof("nan")));
}

// Leading blanks and one sign are allowed, nothing may follow the digits, and the range is that of
// a 32-bit int. value keeps its 0 on error because the assignment never runs when StrToInt throws.
TEST(NumberParse, StrToIntReadsWholeDecimalIntegers) {
    struct Case {
        const char* text;
        int value;
        const char* error;
    };
    const Case cases[] = {
        {"42", 42, ""},
        {"  -7", -7, ""},
        {"+3", 3, ""},
        {"007", 7, ""},
        {"2147483647", 2147483647, ""},
        {"-2147483648", -2147483647 - 1, ""},
        {"2147483648", 0, "'2147483648' is not a valid integer value"},
        {"-2147483649", 0, "'-2147483649' is not a valid integer value"},
        {"99999999999999999999999", 0, "'99999999999999999999999' is not a valid integer value"},
        {"", 0, "'' is not a valid integer value"},
        {"-", 0, "'-' is not a valid integer value"},
        {"abc", 0, "'abc' is not a valid integer value"},
        {"12x", 0, "'12x' is not a valid integer value"},
        {"1.5", 0, "'1.5' is not a valid integer value"},
        {"5 ", 0, "'5 ' is not a valid integer value"},
        {"- 5", 0, "'- 5' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(PlatformErrorOf([&] { value = rtl::StrToInt(c.text); }), c.error) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// Blanks are skipped at both ends, but a tab is not. 1E999 is an error while 1E-999 reads as 0,
// and INF is refused although atof accepts it.
TEST(NumberParse, StrToFloatReadsWholeDecimalNumbers) {
    struct Case {
        const char* text;
        double value;
        const char* error;
    };
    const Case cases[] = {
        {"2.5", 2.5, ""},
        {" -10 ", -10, ""},
        {"+1E3", 1000, ""},
        {"1.5e-5", 1.5E-5, ""},
        {".5", 0.5, ""},
        {"5.", 5, ""},
        {"0.1", 0.1, ""},
        {"1E-999", 0, ""}, // too small for a double: zero
        {"1E999", 0, "'1E999' is not a valid floating point value"},
        {"", 0, "'' is not a valid floating point value"},
        {".", 0, "'.' is not a valid floating point value"},
        {"abc", 0, "'abc' is not a valid floating point value"},
        {"12abc", 0, "'12abc' is not a valid floating point value"},
        {"1E", 0, "'1E' is not a valid floating point value"},
        {"1.2.3", 0, "'1.2.3' is not a valid floating point value"},
        {"1,5", 0, "'1,5' is not a valid floating point value"},
        {"INF", 0, "'INF' is not a valid floating point value"},
        {"\t1", 0, "'\t1' is not a valid floating point value"}, // only blanks are skipped
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(PlatformErrorOf([&] { value = rtl::StrToFloat(c.text); }), c.error) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// With ',' as the separator "1,5" reads as 1.5 and "1.5" is refused: the separator replaces '.'
// rather than adding to it.
TEST(NumberParse, StrToFloatReadsTheDecimalSeparatorOfTheSettings) {
    const testsupport::ProgramNumberFormat restoredAfterwards;
    rtl::FormatSettings.DecimalSeparator = ',';
    double value = 0;
    const std::string error = PlatformErrorOf([&] { value = rtl::StrToFloat("1,5"); });
    const std::string pointError = PlatformErrorOf([] { rtl::StrToFloat("1.5"); });
    EXPECT_EQ(error, "");
    EXPECT_EQ(value, 1.5);
    EXPECT_EQ(pointError, "'1.5' is not a valid floating point value");
}

// Skips leading whitespace, including tab, CR and newline, then reads digits up to the first other
// character. Past the int range the result is clamped, so 2147483648 gives 2147483647.
TEST(NumberParse, WtoiReadsTheLeadingInteger) {
    struct Case {
        const char16_t* text;
        int value;
    };
    const Case cases[] = {
        {u"  12x", 12},
        {u"-5", -5},
        {u"+7", 7},
        {u"", 0},
        {u"x1", 0},
        {u"\t\r\n3", 3},
        {u"- 5", 0},
        {u"2147483647", 2147483647},
        {u"2147483648", 2147483647}, // saturates instead of overflowing
        {u"99999999999999999999999", 2147483647},
        {u"-2147483648", -2147483647 - 1},
        {u"-99999999999999999999999", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::_wtoi(c.text), c.value) << c.value;
}
