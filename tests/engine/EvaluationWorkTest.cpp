// The count of evaluation work that a caller bounding many evaluations reads:
// a token counts its length, a user-function call ten more and its body's
// length, at every depth, and a refused evaluation counts what it did.
#include "engine/EvaluationWork.h"
#include "tests/engine/EngineOutcome.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine_test;

namespace {

std::int64_t WorkOf(Calculator& calc, const std::string& line) {
    const std::int64_t before = EvaluationWorkDone();
    calc.Run(line);
    return EvaluationWorkDone() - before;
}

} // namespace

TEST(EvaluationWork, CountsTokensCallsAndBodies) {
    Calculator calc;
    calc.Run("a = 1.5");
    calc.Define("f(x) = x*2");
    calc.Define("g(x) = f(x)+f(x)");
    const struct {
        const char* line;
        std::int64_t work;
    } rows[] = {
        {"x", 1},
        {"2+3", 3},
        {"a*a", 7}, // a variable enters as its value's text, 1.5
        {"sin(x)", 4},
        // x f; then the call: 10, the body "x*2", its tokens x 2 *.
        {"f(x)", 2 + 10 + 3 + 3},
        // x g; the call of g: 10, the body of 9, its tokens x f x f +; two calls of f.
        {"g(x)", 2 + 10 + 9 + 5 + 2 * 16},
        {"1+", 2}, // fails at the operator, after counting it
    };
    for (const auto& row : rows)
        EXPECT_EQ(WorkOf(calc, row.line), row.work) << row.line;
}

// A refusal by the engine's own bound comes after millions of units of work,
// and they are counted.
TEST(EvaluationWork, RefusedEvaluationCountsItsWork) {
    Calculator calc;
    for (int k = 1; k <= 10; ++k) {
        const std::string next = "r" + std::to_string(k + 1) + "(x)";
        calc.Define("r" + std::to_string(k) + "(x) = " + next + "+" + next + "+" + next + "+" +
                    next);
    }
    calc.Define("r11(x) = x");
    const std::int64_t before = EvaluationWorkDone();
    EXPECT_TRUE(Matches(calc.Run("r1(x)"), Constant("Recursion to high!")));
    EXPECT_GT(EvaluationWorkDone() - before, 4000000);
}
