#include "engine/EngineMessages.h"
#include "engine/InToPostfix.h"
#include "tests/engine/InToPostfixTestSeam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

struct QueueCase {
    const char* line;
    Tokens queue;
};

// The message a conversion raises, or the empty text when it raises none.
std::string ConversionMessage(InToPostfix& engine, const char* line) {
    try {
        engine.ToPostfix(line);
    } catch (const ConstantMessage& m) {
        return m.what();
    }
    return "";
}

std::vector<std::pair<std::string, std::string>> Entries(List2<AnsiString>& list) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0;; ++i) {
        list.GoTo(i);
        if (!list.HasCurrent()) break;
        entries.emplace_back(list.GetName(), list.GetValue());
    }
    return entries;
}

class Conversion : public ::testing::Test {
  protected:
    template <std::size_t N> void ExpectQueues(const QueueCase (&cases)[N]) {
        for (const QueueCase& c : cases) {
            ASSERT_EQ(ConversionMessage(engine, c.line), "") << "line: " << c.line;
            EXPECT_FALSE(engine.functionDefined) << "line: " << c.line;
            EXPECT_EQ(InToPostfixTestSeam::Queue(engine), c.queue) << "line: " << c.line;
        }
    }

    List2<double> vars;
    List2<AnsiString> funcs;
    InToPostfix engine{vars, funcs};
};

} // namespace

TEST_F(Conversion, OrdersOperatorsByPrecedenceLeftToRight) {
    const QueueCase cases[] = {
        {"2+3*4", {"2", "3", "4", "*", "+"}},
        {"2^3^2", {"2", "3", "^", "2", "^"}}, // left-associative: (2^3)^2
        {"2-3-4", {"2", "3", "-", "4", "-"}},
        {"8/2/2", {"8", "2", "/", "2", "/"}},
        {"7%3*2", {"7", "3", "%", "2", "*"}},
        {"2*(3+4)", {"2", "3", "4", "+", "*"}},
        {"2^3\xB2", {"2", "3", "\xB2", "^"}}, // the power 2 binds tighter than ^
        {"2\xB3+1", {"2", "\xB3", "1", "+"}},
        {"3!", {"3", "fact"}},
        {"2^3!", {"2", "3", "fact", "^"}}, // "!" applies to the operand just completed
        {"(2+3)!", {"2", "3", "+", "fact"}},
        {"2 3", {"23"}},
    };
    ExpectQueues(cases);
}

TEST_F(Conversion, TakesSignsAsUnaryOnlyAfterAnOpeningToken) {
    const QueueCase cases[] = {
        {"-2^2", {"2", "\xE0", "2", "^"}}, // unary minus binds tighter than ^
        {"-2\xB2", {"2", "\xB2", "\xE0"}}, // ...but looser than the power 2
        {"-(2+3)", {"2", "3", "+", "\xE0"}},
        {"2+(-(3))", {"2", "3", "\xE0", "+"}},
        {"-3!", {"3", "fact", "\xE0"}},
        {"+5", {"5"}},
        {"2+(+5)", {"2", "5", "+"}},
        {"max(1,-2)", {"1", "2", "\xE0", "max"}},
        {"sin -30", {"30", "\xE0", "sin"}}, // a sign after a function name keeps it pending
        {"sin +30", {"30", "sin"}},
        {"--2", {"\xE0", "2", "-"}}, // after "-" the next sign subtracts
        // After an infix operator the sign is subtraction; the evaluation rejects it.
        {"2*-3", {"2", "*", "3", "-"}},
        {"2\xE0"
         "3",
         {"2", "3", "\xE0"}}, // a typed unary-minus byte is an operator
    };
    ExpectQueues(cases);
}

TEST_F(Conversion, ConvertsAbsoluteValueBars) {
    const QueueCase cases[] = {
        {"|-3|+1", {"3", "\xE0", "abs", "1", "+"}},
        {"|2-5|-1", {"2", "5", "-", "abs", "1", "-"}}, // after a closing bar "-" subtracts
        {"|2|+|3|", {"2", "abs", "3", "abs", "+"}},
        {"|2", {"2", "|"}},          // a bar left open leaves as "|"
        {"(|2)", {"2", "|"}},        // ")" moves the open bar off the stack
        {"|(2|", {"2", "(", "abs"}}, // a closing bar moves an open "(" off the stack
        {"||", {"abs"}},
    };
    ExpectQueues(cases);
}

TEST_F(Conversion, AppliesFunctionsToTheNextOperand) {
    funcs.Append("_f(x)", "x");
    const QueueCase cases[] = {
        {"sin x^2", {"x", "sin", "2", "^"}},
        {"sin(30)\xB2", {"30", "\xB2", "sin"}}, // the name stays on the stack after ")"
        {"sin(30)^2", {"30", "sin", "2", "^"}},
        {"2*sin 30+1", {"2", "30", "sin", "*", "1", "+"}},
        {"max(1+2,3)", {"1", "2", "+", "3", "max"}},
        {"sin(1,2)", {"1", "2", "sin"}},    // the argument count is not checked
        {"_f(2)+1", {"2", "1", "+", "_f"}}, // a name not starting with a letter ranks 0
        {"2sin 30", {"2", "30", "sin", "*"}},
    };
    ExpectQueues(cases);
}

TEST_F(Conversion, ResolvesNamesWhileConverting) {
    vars.Append("a", -5);
    vars.Append("b", 0.1);
    vars.Append("big", 1e20);
    vars.Append("pi", 7);
    vars.Append("x", 7);
    vars.Append("sin", 2);
    funcs.Append("#sq(x)", "x*x");
    const QueueCase cases[] = {
        {"pi", {"3.1415926535897931"}}, // 17 digits read back exactly
        {"e", {"2.7182818284590451"}},
        {"2pi", {"2", "3.1415926535897931", "*"}},
        {"x+y*z", {"x", "y", "z", "*", "+"}}, // x hides the user variable x
        {"2*a", {"2", "-5", "*"}},
        {"b", {"0.10000000000000001"}},
        {"big", {"1E20"}},
        {"sin 3", {"2", "3"}},  // a user variable hides the function
        {"sq(3)", {"3", "sq"}}, // a hidden function is called without its "#"
        {"2x", {"2", "x", "*"}},
    };
    ExpectQueues(cases);
}

TEST_F(Conversion, ConvertsOnlyTheRightSideUpToAComment) {
    const QueueCase cases[] = {
        {"a = 2+3", {"2", "3", "+"}},
        {"a = -5", {"5", "\xE0"}},
        {"a = (2+3)", {"2", "3", "+"}}, // "(" after "=": no definition
        {"(2+3)", {"2", "3", "+"}},
        {"a =", {}},
        {"=5", {"5"}},
        {"3 ; 4", {"3"}},
        {";note", {}},
        {"", {}},
        {"  \t ", {}},
    };
    ExpectQueues(cases);
}

TEST_F(Conversion, RaisesItsMessages) {
    funcs.Append("#sq(x)", "x*x");
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"2)", msg::CloseWithoutOpen},
        {"(2+3))", msg::CloseWithoutOpen},
        {")", msg::CloseWithoutOpen},
        {"|2)", msg::CloseWithoutOpen}, // the open bar is moved out, then the stack runs empty
        {"(2", msg::OpenWithoutClose},
        {"((2)", msg::OpenWithoutClose},
        {"sin(", msg::OpenWithoutClose},
        {"1,2", msg::CommaWithoutFunction},
        {"|2,3|", msg::CommaWithoutFunction},
        {"(|2)|", msg::AbsBarMissing},
        {"foo+1", msg::UnknownSymbol},
        {"Sin(1)", msg::UnknownSymbol},
        {"PI", msg::UnknownSymbol},
        {"2E3", msg::UnknownSymbol},    // 2*E3, and E3 is no name
        {"#sq(3)", msg::UnknownSymbol}, // a hidden function is called without its "#"
        {"f(y) = y", msg::ParameterListAllowed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConversionMessage(engine, c.line), c.message) << "line: " << c.line;
        EXPECT_FALSE(engine.functionDefined) << "line: " << c.line;
    }
    EXPECT_EQ(std::string(msg::CloseWithoutOpen), "Use of ) without (");
    EXPECT_EQ(std::string(msg::OpenWithoutClose), "Use of ( without )");
    EXPECT_EQ(std::string(msg::CommaWithoutFunction), "Function needed with ,");
    EXPECT_EQ(std::string(msg::AbsBarMissing), "| symbol missing for abs()");
    EXPECT_EQ(std::string(msg::UnknownSymbol), "Syntax error: unknown symbol");
    EXPECT_EQ(std::string(msg::ParameterListAllowed), "Only (x) (x,y) or (x,y,z) allowed");
}

TEST_F(Conversion, StartsAfreshAfterAFailure) {
    EXPECT_EQ(ConversionMessage(engine, "1+(2"), msg::OpenWithoutClose);
    engine.ToPostfix("3");
    EXPECT_EQ(InToPostfixTestSeam::Queue(engine), Tokens{"3"});
}

TEST_F(Conversion, ClearsTheFlagsItOwns) {
    engine.ToPostfix("f(x) = x");
    EXPECT_TRUE(engine.functionDefined);
    engine.variableAssigned = true;
    engine.ToPostfix("1");
    EXPECT_FALSE(engine.functionDefined);
    EXPECT_FALSE(engine.variableAssigned);
}

TEST_F(Conversion, ConvertsTheGivenTextOrTheStoredLine) {
    engine.ToPostfix("  2x+1 ");
    EXPECT_EQ(engine.infix, "2*x+1"); // trimmed, with the implicit "*"
    EXPECT_EQ(InToPostfixTestSeam::Queue(engine), (Tokens{"2", "x", "*", "1", "+"}));

    engine.infix = " 3(4) ";
    engine.ToPostfix("");
    EXPECT_EQ(engine.infix, "3*(4)");
    EXPECT_EQ(InToPostfixTestSeam::Queue(engine), (Tokens{"3", "4", "*"}));

    // The graph program converts the rewritten line again for every sample.
    engine.ToPostfix("");
    EXPECT_EQ(engine.infix, "3*(4)");
    EXPECT_EQ(InToPostfixTestSeam::Queue(engine), (Tokens{"3", "4", "*"}));
}

// Each implicit "*" goes into the line where the scan found it, and only the
// scanned part gets them: a refusal or a comment ends the scan.
TEST_F(Conversion, LeavesTheImplicitProductsInTheLine) {
    const struct {
        const char* line;
        const char* rewritten;
        const char* message;
    } cases[] = {
        {"2x+3(4)-5 pi", "2*x+3*(4)-5 *pi", ""},
        {"a = 2x", "a = 2*x", ""},
        {"2x+foo+3y", "2*x+foo+3y", msg::UnknownSymbol},
        {"(2x+3y", "(2*x+3*y", msg::OpenWithoutClose},
        {"2x;3y", "2*x;3y", ""},
        {"2x", "2*x", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConversionMessage(engine, c.line), c.message) << "line: " << c.line;
        EXPECT_EQ(engine.infix, c.rewritten) << "line: " << c.line;
    }
}

// A long line checks that every "*" lands at its own place however many
// come before it (a mended fault: each was inserted into the middle of the
// line, which took seconds on a line of a million characters).
TEST_F(Conversion, LongLineWithImplicitProductsGivesTheQueueOfTheExplicitOne) {
    const struct {
        const char* implied;
        const char* rewritten;
    } terms[] = {
        {"2x", "2*x"},       {"3(x-1)", "3*(x-1)"}, {"4 pi", "4 *pi"}, {"5sin x", "5*sin x"},
        {"1E+2x", "1E+2*x"}, {"2m x", "2m *x"},     {"7", "7"},
    };
    std::string implied = "1";
    std::string rewritten = "1";
    for (int n = 0; n < 3000; ++n) {
        for (const auto& term : terms) {
            implied += std::string("+") + term.implied;
            rewritten += std::string("+") + term.rewritten;
        }
    }
    engine.ToPostfix(rewritten);
    const Tokens explicitQueue = InToPostfixTestSeam::Queue(engine);
    engine.ToPostfix(implied);
    EXPECT_EQ(InToPostfixTestSeam::Queue(engine), explicitQueue);
    EXPECT_EQ(engine.infix, rewritten);
}

TEST_F(Conversion, StoresDefinitionsWithoutConverting) {
    const struct {
        const char* line;
        const char* head;
        const char* body;
    } cases[] = {
        {"f (x, y) = x + y", "f(x,y)", "x + y"},
        {"#sq(x) = x*x", "#sq(x)", "x*x"},              // a hidden function keeps its "#"
        {"g(x,y,z)= x ; note", "g(x,y,z)", "x ; note"}, // the body is stored as text
        {"h\t(x) = 1", "h\t(x)", "1"},                  // only blanks leave the head
        {"2(x) = ((", "2(x)", "(("},                    // neither name nor body is checked
        {"k(x) =", "k(x)", ""},
        {"m(x)=a=1", "m(x)", "a=1"},
    };
    for (const auto& c : cases) {
        funcs.RemoveAll();
        engine.ToPostfix(c.line);
        EXPECT_TRUE(engine.functionDefined) << c.line;
        EXPECT_TRUE(InToPostfixTestSeam::Queue(engine).empty()) << c.line;
        using Entry = std::pair<std::string, std::string>;
        EXPECT_EQ(Entries(funcs), (std::vector<Entry>{{c.head, c.body}})) << c.line;
    }
}

TEST_F(Conversion, RedefinitionReplacesTheBodyInPlace) {
    funcs.Append("g(x)", "1");
    funcs.Append("f(x)", "x");
    funcs.Append("h(x)", "2");
    engine.ToPostfix("f( x ) = 2*x");
    engine.ToPostfix("f(x,y) = x-y"); // another parameter list is another entry
    using Entry = std::pair<std::string, std::string>;
    EXPECT_EQ(
        Entries(funcs),
        (std::vector<Entry>{{"g(x)", "1"}, {"f(x)", "2*x"}, {"h(x)", "2"}, {"f(x,y)", "x-y"}}));
}

TEST_F(Conversion, RejectedDefinitionStoresNothing) {
    funcs.Append("f(x)", "x");
    EXPECT_EQ(ConversionMessage(engine, "f(y) = y"), msg::ParameterListAllowed);
    EXPECT_EQ(ConversionMessage(engine, "f(x, y, w) = y"), msg::ParameterListAllowed);
    EXPECT_FALSE(engine.functionDefined);
    using Entry = std::pair<std::string, std::string>;
    EXPECT_EQ(Entries(funcs), (std::vector<Entry>{{"f(x)", "x"}}));
}
