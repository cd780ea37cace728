#include "tests/engine/EngineOutcome.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace engine_test;

namespace {

const char* const recursion = "Recursion to high!";

// f1 .. fn, each calling the next `calls` times; fn adds 1 to its argument.
void DefineChain(Calculator& calc, int n, int calls) {
    for (int k = 1; k < n; ++k) {
        std::string body;
        for (int c = 0; c < calls; ++c)
            body += (c > 0 ? "+" : "") + std::string("f") + std::to_string(k + 1) + "(x)";
        calc.Define("f" + std::to_string(k) + "(x) = " + body);
    }
    calc.Define("f" + std::to_string(n) + "(x) = x+1");
}

} // namespace

TEST(UserFunctions, ArgumentsBindInOrder) {
    Calculator calc;
    calc.Define("f(x,y) = x-y");
    calc.Define("g(x,y,z) = 100*x + 10*y + z");
    calc.Define("h(x) = x*x");
    calc.Define("q(x) = y+z");
    const struct {
        const char* line;
        Outcome want;
    } rows[] = {
        {"f(5,2)", Exact(3)},
        {"g(1,2,3)", Exact(123)},
        {"h(3)+1", Exact(10)},
        {"h h 2", Exact(16)},
        {"q(7)", Exact(0)}, // the caller's y and z are not seen inside
        {"f(1)", Constant("Syntax error parameter missing!")},
        {"f", Constant("Syntax error operand missing!")}, // no argument at all
        // 3 becomes the first argument: f(3,1) = 2, then "+" lacks an operand.
        {"3+f(1)", Constant("Syntax error: operand missing!")},
        {"f(1,2,3)", Constant("Syntax error: operator missing")},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(Matches(calc.Run(row.line), row.want)) << row.line;
}

TEST(UserFunctions, CallerSeesNoOwnXInside) {
    Calculator calc;
    calc.Define("f(x) = x*10");
    calc.engine.x = 5;
    EXPECT_TRUE(Matches(calc.Run("f(2)+x"), Exact(25)));
    EXPECT_EQ(calc.engine.x, 25);
}

TEST(UserFunctions, UserFunctionsComeBeforeBuiltinOnes) {
    Calculator calc;
    calc.Define("sin(x) = 2*x");
    calc.Define("#sq(x) = x*x");
    EXPECT_TRUE(Matches(calc.Run("sin(3)"), Exact(6)));
    EXPECT_TRUE(Matches(calc.Run("sq(3)"), Exact(9))); // a hidden one is called without "#"
}

TEST(UserFunctions, AssignmentInsideABodyIsStoredButNotFlagged) {
    Calculator calc;
    calc.Define("h(x) = a = x*2");
    EXPECT_TRUE(Matches(calc.Run("h(3)"), Exact(6)));
    EXPECT_FALSE(calc.engine.variableAssigned);
    ASSERT_TRUE(calc.userVar.Find("a"));
    EXPECT_EQ(calc.userVar.GetValue(), 6);
}

TEST(UserFunctions, BuiltMessagesNameEveryFunctionOnTheWay) {
    Calculator calc;
    calc.userVar.Append("big", std::numeric_limits<double>::infinity());
    calc.Define("g(x) = x + big");
    calc.Define("f(x) = g(x) * 2");
    EXPECT_TRUE(Matches(calc.Run("f(1)"),
                        Built("Error in function f : Error in function g : INF is not defined")));
    EXPECT_TRUE(Matches(calc.Run("1 + g(1)"), Built("Error in function g : INF is not defined")));
}

TEST(UserFunctions, ConstantMessagesAndPlatformErrorsPassUnchanged) {
    Calculator calc;
    calc.Define("k(x) = 1/x");
    calc.Define("m(x) = x%0");
    calc.Define("o(x) = x*1E+308");
    calc.Define("w(x) = k(x)");
    const struct {
        const char* line;
        Outcome want;
    } rows[] = {
        {"k(0)", Constant("Division by zero")},
        {"w(0)", Constant("Division by zero")},
        {"m(1)", Platform("Division by zero")},
        {"o(10)", Platform("Floating point overflow")},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(Matches(calc.Run(row.line), row.want)) << row.line;
}

TEST(UserFunctions, ElevenNestedCallsAtMost) {
    Calculator calc;
    calc.Define("g(x) = g(x)");
    EXPECT_TRUE(Matches(calc.Run("g(1)"), Constant(recursion)));

    Calculator eleven;
    DefineChain(eleven, 11, 1);
    EXPECT_TRUE(Matches(eleven.Run("f1(1)"), Exact(2)));

    Calculator twelve;
    DefineChain(twelve, 12, 1);
    EXPECT_TRUE(Matches(twelve.Run("f1(1)"), Constant(recursion)));
    EXPECT_TRUE(Matches(twelve.Run("f2(1)"), Exact(2))); // eleven of the twelve still fit
}

// Mended: depth alone let a chain of functions that each call the next
// several times run for hours; the work of one evaluation inside user
// functions (characters of the bodies and tokens evaluated) is bounded too.
TEST(UserFunctions, WorkOfOneEvaluationIsBounded) {
    Calculator calc;
    DefineChain(calc, 11, 3); // 1 + 3 + ... + 3^10 = 88573 calls
    EXPECT_TRUE(Matches(calc.Run("f1(1)"), Exact(59049 * 2.0)));
    DefineChain(calc, 11, 4); // 1398101 calls
    EXPECT_TRUE(Matches(calc.Run("f1(1)"), Constant(recursion)));
    // The count starts again with the next line.
    EXPECT_TRUE(Matches(calc.Run("f6(1)"), Exact(1024 * 2.0)));

    // Long bodies count by their length: blanks inside a number cost the
    // scan of every call although they make no token.
    Calculator padded;
    for (int k = 1; k < 6; ++k) {
        const std::string next = "g" + std::to_string(k + 1) + "(x)";
        padded.Define("g" + std::to_string(k) + "(x) = " + next + "+" + next + "+" + next + "+1" +
                      std::string(100000, ' ') + "0");
    }
    padded.Define("g6(x) = x");
    EXPECT_TRUE(Matches(padded.Run("g1(1)"), Constant(recursion)));
}
