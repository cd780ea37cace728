#include "engine/InToPostfix.h"
#include "tests/engine/InToPostfixTestSeam.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

std::uint64_t Bits(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

class NameTests : public ::testing::Test {
  protected:
    List2<double> vars;
    List2<AnsiString> funcs;
    InToPostfix engine{vars, funcs};
};

} // namespace

TEST_F(NameTests, KnowsOnlyPiAndEAsConstants) {
    struct Case {
        const char* word;
        bool isVariable;
        std::uint64_t valueBits;
    };
    const Case cases[] = {
        {"pi", true, 0x400921FB54442D18}, // the double nearest to pi
        {"e", true, 0x4005BF0A8B145769},  // the double nearest to Euler's number
        {"PI", false, 0},
        {"E", false, 0},
        {"pi ", false, 0},
        {"x", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InToPostfixTestSeam::IsVariable(engine, c.word), c.isVariable) << c.word;
        EXPECT_EQ(Bits(InToPostfixTestSeam::Variable(engine, c.word)), c.valueBits) << c.word;
    }
}

TEST_F(NameTests, KnowsTheBuiltInFunctionsByExactName) {
    const struct {
        const char* word;
        bool isFunction;
    } cases[] = {
        {"sin", true},   {"sqr", true}, {"fact", true}, {"mod", true},
        {"cur", true},   {"ln", true},  {"Sin", false}, {"sqrt", false},
        {"sin ", false}, {"", false},   {"si", false},  {"modx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InToPostfixTestSeam::IsFunction(engine, c.word), c.isFunction) << c.word;
}

TEST_F(NameTests, FunctionNameIsTheHeadBeforeItsParenthesis) {
    const struct {
        const char* head;
        const char* name;
    } cases[] = {
        {"f(x,y)", "f"},   {"#f(x)", "f"},
        {" f (x)", "f"},   {"# f\t(x)", "f"}, // trimmed of every code up to 32
        {"##f(x)", "#f"},                     // only one leading "#" marks a hidden function
        {"f(x)(y)", "f"},                     // up to the first "("
        {"a b(x)", "a b"}, {"(x)", ""},
        {"#(x)", ""},      {"f", ""}, // no "(": no name
        {"#", ""},         {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InToPostfixTestSeam::FunctionName(engine, c.head), c.name) << c.head;
}

TEST_F(NameTests, UserFunctionMatchesTheFirstEntryByName) {
    funcs.Append("", "empty head");
    funcs.Append("(x)", "no name");
    funcs.Append("f(x)", "first");
    funcs.Append("f(x,y)", "second");
    funcs.Append("#g(x)", "hidden");

    EXPECT_TRUE(InToPostfixTestSeam::IsUserFunction(engine, "f"));
    EXPECT_EQ(funcs.GetValue(), "first"); // the cursor stays on the match
    EXPECT_TRUE(InToPostfixTestSeam::IsUserFunction(engine, "g"));
    EXPECT_EQ(funcs.GetValue(), "hidden");

    for (const char* word : {"#f", "#g", "F", "f(x)", "x"}) {
        EXPECT_FALSE(InToPostfixTestSeam::IsUserFunction(engine, word)) << word;
        EXPECT_FALSE(funcs.HasCurrent()) << word;
    }
}

TEST_F(NameTests, UserFunctionOnAnEmptyList) {
    EXPECT_FALSE(InToPostfixTestSeam::IsUserFunction(engine, "f"));
}

TEST_F(NameTests, CharacterTestsSeparateTheClasses) {
    struct Case {
        char c;
        bool operand, isOperator, letter, number;
    };
    const Case cases[] = {
        {'7', true, false, false, true},      {'.', true, false, false, true},
        {',', true, false, false, false},     {'(', false, true, false, false},
        {'|', false, true, false, false},     {'\xB2', false, true, false, false},
        {'\xB3', false, true, false, false},  {'\xE0', false, true, false, false},
        {'=', false, false, false, false},    {';', false, false, false, false},
        {'Z', false, false, true, false},     {'a', false, false, true, false},
        {'\xE9', false, false, false, false}, // letters are ASCII only
        {'\xB0', false, false, false, false},
    };
    for (const Case& c : cases) {
        const auto t = InToPostfixTestSeam::CharacterClasses(engine, c.c);
        EXPECT_EQ(t.operand, c.operand) << c.c;
        EXPECT_EQ(t.isOperator, c.isOperator) << c.c;
        EXPECT_EQ(t.letter, c.letter) << c.c;
        EXPECT_EQ(t.number, c.number) << c.c;
    }
}
