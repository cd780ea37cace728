/*
 * Tests number formatting: FloatToStrF in general format, FormatFloat with patterns, their errors
 * and separators, and that the general form read back by atof restores every bit. Each test runs
 * with a testsupport::ProgramNumberFormat alive. Under it, as the expected texts show, decimals
 * use '.' and thousands are split by a space.
 */
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/NumberParse.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class FloatFormat : public ::testing::Test {
    testsupport::ProgramNumberFormat format_;
};

// Asks for precision 18, yet every case shows at most 17 significant digits, with a minimum of one
// exponent digit.
AnsiString General(double value) {
    return rtl::FloatToStrF(value, rtl::TFloatFormat::ffGeneral, 18, 1);
}

} // namespace

// Fixed notation holds from 0.0001 up to values below 1E17: 99999999999999984 still prints in
// full, while 1E17 and 0.00001 turn scientific. Scientific exponents carry no plus sign and no
// padding.
TEST_F(FloatFormat, GeneralFormatKeepsSeventeenDigitsAndSwitchesToScientificAtTheEdges) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "-0"}, // the sign survives, so the value round-trips bit-exactly
        {1, "1"},
        {-2.5, "-2.5"},
        {3.141592653589793, "3.1415926535897931"},
        {0.1, "0.10000000000000001"},
        {0.0001, "0.0001"},
        {0.00001, "1.0000000000000001E-5"}, // below 0.0001: scientific, all 17 digits
        {1.5E-5, "1.5E-5"},
        {99999999999999984.0, "99999999999999984"},
        {1E17, "1E17"},
        {1E20, "1E20"},
        {1.7976931348623157E308, "1.7976931348623157E308"},
        {4.9406564584124654E-324, "4.9406564584124654E-324"},
        {kInf, "INF"},
        {-kInf, "-INF"},
        {kNaN, "NAN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(General(c.value), c.text) << c.text;
}

// The last argument is the minimum number of exponent digits: 1E20 with 3 prints "1E020", and
// 1.5E-5 with 2 prints "1.5E-05".
TEST_F(FloatFormat, GeneralFormatRoundsBeforeChoosingTheNotation) {
    struct Case {
        double value;
        int precision;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        // 99999999999999999 is the double 1E17 itself; at 15 digits a smaller
        // value rounds up to the power of ten and so turns scientific
        {99999999999999984.0, 15, 1, "1E17"},
        {0.000099999999999999999, 15, 1, "0.0001"},
        {1E20, 15, 3, "1E020"},
        {1.5E-5, 15, 2, "1.5E-05"},
        {-2.5E-7, 15, 1, "-2.5E-7"},
        {0.00001, 15, 1, "1E-5"},
        {2.0 / 3.0, 5, 1, "0.66667"},
        {123456.0, 3, 1, "123000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::FloatToStrF(c.value, rtl::TFloatFormat::ffGeneral, c.precision, c.digits),
                  c.text)
            << c.text;
}

TEST_F(FloatFormat, GeneralFormatWritesTheDecimalSeparatorOfTheSettings) {
    rtl::FormatSettings.DecimalSeparator = ',';
    EXPECT_EQ(General(-2.5), "-2,5");
    EXPECT_EQ(General(1.5E-5), "1,5E-5");
    EXPECT_EQ(General(0.001), "0,001");
}

// '0' always prints a digit and '#' prints only a needed one, and a ',' anywhere before the point
// turns on groups of three. Rounding is half away from zero on the double's 17-digit form, so
// 2.675, stored just below, gives 2.67. A result that rounds to zero drops its minus.
TEST_F(FloatFormat, PatternPlaceholders) {
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"#,##0.##", 1234567.891, "1 234 567.89"},
        {"#0.##", 1234567.891, "1234567.89"},
        {"#0.##", 2.5, "2.5"},
        {"#0.##", 4, "4"},
        {"#0.##", -10, "-10"},
        {"#0.##", 1.0 / 3.0, "0.33"},
        {"#0.##########", 2, "2"},
        {"#0.##########", 1.0 / 3.0, "0.3333333333"},
        // the 17-digit form 0.49999999999999994 rounds at ten decimals to 0.5
        {"#0.##########", 0.49999999999999994, "0.5"},
        {"#0.##########", 0.30000000000000004, "0.3"},
        // rounds from 2.6749999999999998, not from the shortest form 2.675
        {"#0.##", 2.675, "2.67"},
        {"#0.##", -0.004, "0"}, // rounds to zero: no minus sign
        {"#0.##", -0.005, "-0.01"},
        {"#0.##", -0.0, "0"},
        {"#0.", 2.5, "3"}, // half away from zero
        {"#0.", -2.5, "-3"},
        {"#0.", 0.4, "0"},
        {"#0.##", 9.999, "10"},
        {"#,##0.", 12345678901234568.0, "12 345 678 901 234 568"},
        {"#,##0.", -999, "-999"},
        {"#,##0.", -1000, "-1 000"},
        {"###,##0.##", 1234567.891, "1 234 567.89"},
        {"#,##0.", 1E-300, "0"},
        {"###,##0.##", 0.5, "0.5"},
        {"#.##", 0.5, ".5"},
        {"00000.000", 12.5, "00012.500"},
        {"0.0#", 1.25, "1.25"},
        {"0.0#", 1, "1.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::FormatFloat(c.pattern, c.value), c.text) << c.pattern << " " << c.text;
}

// Sections split by ';' are positive, negative and zero. The negative section prints no minus of
// its own, the section is chosen after rounding, and quoted text is copied as it stands.
TEST_F(FloatFormat, PatternLiteralsAndSections) {
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"0.0 'kg'", 2, "2.0 kg"},
        {"\"#\"0", 5, "#5"},
        {"0x", 7, "7x"},
        {"0;(0)", -7, "(7)"}, // the negative section writes its own sign
        {"0;(0)", 7, "7"},
        {"0;(0);zero", 0, "zero"},
        {"0.0;(0.0);zero", -0.01, "zero"}, // rounds to zero: the zero section
        {"0;;zero", -3, "-3"},             // an empty section falls back to the first
        {"", 2.5, "2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::FormatFloat(c.pattern, c.value), c.text) << c.pattern << " " << c.text;
}

// From 1E17 in magnitude the pattern gives way to general format at 15 digits, so
// 1.2345678901234567E30 rounds to 1.23456789012346E30.
TEST_F(FloatFormat, PatternFallsBackToGeneralFormatForHugeValues) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1E17, "1E17"},
        {1E20, "1E20"},
        {-1.5E18, "-1.5E18"},
        {-1.5E20, "-1.5E20"},
        {1.2345678901234567E30, "1.23456789012346E30"}, // at most 15 digits
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::FormatFloat("#,##0.##", c.value), c.text) << c.text;
}

// Messages come from what() of any rtl::Exception and stay empty when nothing is thrown. The
// length limit sits between 224 and 225 pattern characters, and the two throws pin the exception
// types behind the messages.
TEST_F(FloatFormat, PatternErrors) {
    struct Case {
        std::string pattern;
        double value;
        const char* error;
    };
    const Case cases[] = {
        {"#0.##", kNaN, "Invalid floating point operation"},
        {"#0." + std::string(222, '#'), 1, "Format string too long"}, // 225 characters
        {"#0." + std::string(221, '#'), 1, ""},                       // 224 characters
    };
    for (const Case& c : cases) {
        std::string error;
        try {
            rtl::FormatFloat(c.pattern, c.value);
        } catch (const rtl::Exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error) << c.pattern.size();
    }
    EXPECT_THROW(rtl::FormatFloat("#0", kNaN), rtl::EInvalidOp);
    EXPECT_THROW(rtl::FormatFloat(std::string(225, '#'), 1), rtl::EConvertError);
}

TEST_F(FloatFormat, PatternUsesTheSeparatorsOfTheSettings) {
    rtl::FormatSettings.DecimalSeparator = ',';
    rtl::FormatSettings.ThousandSeparator = '.';
    EXPECT_EQ(rtl::FormatFloat("#,##0.##", 1234567.891), "1.234.567,89");
}

// The engine writes values into its postfix text and the settings file this way
// and reads them back with atof; every double must come back bit for bit.
TEST_F(FloatFormat, GeneralFormatRoundTripsThroughAtof) {
    // A fixed seed keeps the 200000 values, and any failure, the same on every run.
    std::mt19937_64 random(20240601);
    int mismatches = 0;
    // The eleven exponent bits of a double; a biased exponent of 1009 to 1079 minus the bias 1023
    // gives the range named below.
    constexpr std::uint64_t kExponentMask = 0x7FFULL << 52;
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random();
        // every other value gets a binary exponent from 2^-14 to 2^56, where
        // the fixed notation is written
        if (i % 2) bits = (bits & ~kExponentMask) | ((1009 + bits % 71) << 52);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // NaN is skipped: it prints as NAN, and its payload bits need not come back.
        if (std::isnan(value)) continue;
        const double back = rtl::atof(General(value));
        // Bits are compared, so -0 against 0 would count as a mismatch. Every mismatch is counted,
        // but only the first five are printed.
        if (std::memcmp(&back, &value, sizeof value) != 0 && ++mismatches <= 5)
            ADD_FAILURE() << General(value);
    }
    EXPECT_EQ(mismatches, 0);
}
