#include "tests/engine/EngineOutcome.h"
#include "tests/engine/InToPostfixTestSeam.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace engine_test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const char* const invalidOp = "Invalid floating point operation";
const char* const overflow = "Floating point overflow";
const char* const operandMissing = "Syntax error: operand missing!";

struct Line {
    const char* text;
    Outcome want;
};

// Each line on a fresh engine, in radians.
void ExpectLines(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        Calculator calc;
        EXPECT_TRUE(Matches(calc.Run(line.text), line.want)) << line.text;
    }
}

std::vector<std::pair<std::string, double>> Variables(List2<double>& list) {
    std::vector<std::pair<std::string, double>> entries;
    for (int i = 0;; ++i) {
        list.GoTo(i);
        if (!list.HasCurrent()) return entries;
        entries.emplace_back(list.GetName(), list.GetValue());
    }
}

using Entries = std::vector<std::pair<std::string, double>>;

} // namespace

TEST(Evaluation, OperandsAndOperators) {
    ExpectLines({
        {"2+3*4", Exact(14)},
        {"2^3^2", Exact(64)},
        {"8/2/2", Exact(2)},
        {"-(2+3)", Exact(-5)},
        {"-0", Exact(-0.0)}, // the sign flips on zero too
        {"-2^2", Exact(4)},
        {"-2\xB2", Exact(-4)},
        {"2\xB3", Exact(8)},
        {"(-8)\xB3", Exact(-512)},
        {"1E+3", Exact(1000)},
        {".", Exact(0)},       // atof of a text without a number
        {"1.2.3", Exact(1.2)}, // the longest leading number
        {"45\xB0", Exact(45)}, // d, h and the degree sign alone go to atof
        {"1.5h", Exact(1.5)},
        {"1h30", Exact(1)},
        {"10^400", Exact(kInf)}, // the power function never raises
        {"(-8)^(1/3)", Value(kNaN)},
        {"3|2", Exact(0)}, // an unclosed bar reaches the operator table as "|"
    });
}

TEST(Evaluation, MissingOperandsAndOperators) {
    ExpectLines({
        {"-", Constant("Operand missing after -")},
        {"\xB2", Constant("Syntax error operand missing!")},
        {"2+", Constant(operandMissing)},
        {"*3", Constant(operandMissing)},
        {"|2", Constant(operandMissing)},
        {"", Constant("Nothing to calculate!")},
        {";only a note", Constant("Nothing to calculate!")},
        {"(1)(2)", Constant("Syntax error: operator missing")},
        {"2*-3", Constant(operandMissing)}, // after "*" the minus is a subtraction
    });
}

TEST(Evaluation, AngleLiterals) {
    ExpectLines({
        {"1h30m", Exact(1.5)},
        {"45\xB0"
         "30m",
         Exact(45.5)},
        {"1h30m15s", Exact(1 + 30 / 60.0 + 15 / 3600.0)},
        {"45\xB0"
         "30'15\"",
         Exact(45 + 30 / 60.0 + 15 / 3600.0)},
        {"1.5m", Exact(1.5 / 60)}, // mended: the point belongs to the number
        {"0.5h30m", Exact(0.5 + 30 / 60.0)},
        {"2m30", Exact(2 / 60.0)}, // digits after the last unit are ignored
        {"1m2m", Exact(2 / 60.0)}, // a repeated unit keeps its last value
        {"30s", Exact(30 / 3600.0)},
        {"1h30m+1", Exact(2.5)},
        {"1E+3m", Exact(3 / 60.0)}, // E and its sign drop what was collected
    });
}

TEST(Evaluation, ArithmeticErrors) {
    ExpectLines({
        // The engine's own message comes before the platform sees the division.
        {"1/0", Constant("Division by zero")},
        {"1/(-0)", Constant("Division by zero")},
        {"0/0", Constant("Division by zero")},
        {"1E+308*10", Platform(overflow)},
        {"1E+308+1E+308", Platform(overflow)},
        {"-1E+308-1E+308", Platform(overflow)},
        {"1E+308/1E-10", Platform(overflow)},
        {"7%3", Exact(1)},
        {"-7%3", Exact(-1)},
        {"7%(-3)", Exact(1)},
        {"7.9%2.9", Exact(1)},
        // A divisor truncating to 0 is the platform's error, not the engine's.
        {"7%0.5", Platform("Division by zero")},
        {"-2147483648%(-1)", Platform("Integer overflow")},
        {"3E+9%2", Platform(invalidOp)},
        {"2%3E+9", Platform(invalidOp)},
    });
}

TEST(Evaluation, InfiniteAndNaNVariables) {
    Calculator calc;
    calc.userVar.Append("big", kInf);
    calc.userVar.Append("low", -kInf);
    calc.userVar.Append("bad", kNaN);
    calc.userVar.Append("a", -5);
    const std::vector<Line> lines = {
        {"big+1", Built("INF is not defined")},
        {"bad", Built("NAN is not defined")},
        {"low", Exact(-kInf)}, // the token -INF reads as minus infinity
        {"low-low", Platform(invalidOp)},
        {"low*0", Platform(invalidOp)},
        {"low*2", Exact(-kInf)}, // an infinite operand does not overflow
        {"a*2", Exact(-10)},
        {"2^a", Exact(1.0 / 32)},
    };
    for (const Line& line : lines)
        EXPECT_TRUE(Matches(calc.Run(line.text), line.want)) << line.text;
}

TEST(Evaluation, XIsTheLastResult) {
    Calculator calc;
    calc.engine.x = 5;
    EXPECT_TRUE(Matches(calc.Run("x*2"), Exact(10)));
    EXPECT_TRUE(Matches(calc.Run("x+1"), Exact(11)));
    // A failure leaves x as it was...
    EXPECT_TRUE(Matches(calc.Run("x/0"), Constant("Division by zero")));
    EXPECT_EQ(calc.engine.x, 11);
    // ...except that a value left over is popped into x first.
    EXPECT_TRUE(Matches(calc.Run("(1)(2)"), Constant("Syntax error: operator missing")));
    EXPECT_EQ(calc.engine.x, 2);
    // y and z of a program's engine are 0.
    EXPECT_TRUE(Matches(calc.Run("y+z"), Exact(0)));
}

TEST(Evaluation, SecondToResultWithoutConversionHasNothingToCalculate) {
    Calculator calc;
    EXPECT_TRUE(Matches(calc.Run("2+2"), Exact(4)));
    EXPECT_TRUE(Matches(Capture([&] { return calc.engine.ToResult(2); }),
                        Constant("Nothing to calculate!")));
}

TEST(Evaluation, AssignmentStoresTheValue) {
    Calculator calc;
    EXPECT_TRUE(Matches(calc.Run("a = 2*3"), Exact(6)));
    EXPECT_TRUE(calc.engine.variableAssigned);
    EXPECT_TRUE(Matches(calc.Run("b=1"), Exact(1)));
    EXPECT_TRUE(Matches(calc.Run(" a = a+1"), Exact(7))); // overwritten in place
    EXPECT_TRUE(Matches(calc.Run("=5"), Exact(5)));       // evaluated, nothing assigned
    EXPECT_FALSE(calc.engine.variableAssigned);
    EXPECT_TRUE(Matches(calc.Run("c d = 4"), Exact(4))); // a blank inside is kept
    EXPECT_EQ(Variables(calc.userVar), (Entries{{"a", 7}, {"b", 1}, {"c d", 4}}));
}

TEST(Evaluation, AssignmentIsStoredBeforeTheEndChecks) {
    Calculator calc;
    EXPECT_TRUE(Matches(calc.Run("a = (1)(2)"), Constant("Syntax error: operator missing")));
    EXPECT_TRUE(calc.engine.variableAssigned);
    EXPECT_TRUE(Matches(calc.Run("b = "), Constant("Nothing to calculate!")));
    EXPECT_TRUE(calc.engine.variableAssigned);
    EXPECT_EQ(Variables(calc.userVar), (Entries{{"a", 2}}));
}

TEST(Evaluation, AssignedNamesAreChecked) {
    const std::vector<Line> lines = {
        {"x = 1", Constant("Variables x,y and z are reserved")},
        {"z=1", Constant("Variables x,y and z are reserved")},
        {"a-b = 1", Constant("Variable name can't contain +-*/\xE0|!")},
        {"a\xE0 = 1", Constant("Variable name can't contain +-*/\xE0|!")},
        {"!a = 1", Constant("Variable name can't contain +-*/\xE0|!")},
        {"xy = 1", Exact(1)},
        {"1a = 1", Exact(1)}, // nothing else is tested
        {"sin = 1", Exact(1)},
    };
    for (const Line& line : lines) {
        Calculator calc;
        EXPECT_TRUE(Matches(calc.Run(line.text), line.want)) << line.text;
        // A rejected name stores nothing.
        EXPECT_EQ(Variables(calc.userVar).empty(), line.want.kind == Kind::Constant) << line.text;
    }
}

class ResultStringTest : public testing::Test {
  protected:
    std::string Format(double value, int decimals, std::int16_t mode) {
        return InToPostfixTestSeam::ResultString(calc.engine, value, decimals, mode);
    }

    testsupport::ProgramNumberFormat format;
    Calculator calc;
};

TEST_F(ResultStringTest, GroupedWithTheGivenDecimals) {
    EXPECT_EQ(Format(1234567.891, 2, 2), "1 234 567.89");
    EXPECT_EQ(Format(2, 10, 1), "2");
    EXPECT_EQ(Format(2.5, 0, 2), "3");
    EXPECT_EQ(Format(-2.5, -1, 3), "-3");
    // 216 decimals make a 224-character pattern, the longest accepted; a huge
    // count must raise without first building a pattern of that size.
    EXPECT_EQ(Format(2.5, 216, 2), "2.5");
    EXPECT_EQ(testsupport::PlatformErrorOf([&] { Format(2.5, 217, 2); }), "Format string too long");
    EXPECT_EQ(testsupport::PlatformErrorOf([&] { Format(2.5, 2147483647, 2); }),
              "Format string too long");
}

TEST_F(ResultStringTest, DegreesMinutesSecondsInMode6) {
    const struct {
        double value;
        const char* text;
    } rows[] = {
        {1.5, "1\xB0"
              "30'"},
        {45.50416666666667, "45\xB0"
                            "30'15\""},
        {100, "100\xB0"
              "0'"},
        {0.25, "15'"},
        {0, "0'"},
        {1.0 / 3, "20'"}, // 1E-8 lifts 19.999999999999996 minutes
        {-0.5, "-29'-59\""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Format(row.value, 10, 6), row.text) << row.value;
    EXPECT_THROW(Format(kNaN, 2, 6), rtl::EInvalidOp);
}
