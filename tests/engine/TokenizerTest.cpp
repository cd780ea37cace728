/*
 * Checks how InToPostfix cuts an infix line into numbers, names and one-character operators.
 * Blanks are dropped inside numbers, exponents are read only as a capital E followed by a sign,
 * and unit characters stay in a number until a letter follows. A ";" after a token ends the scan.
 * Where a number runs straight into a name or "(", a "*" is inserted both into the tokens and into
 * the engine's infix line, so tokenizing the rewritten line gives the same tokens again.
 */
#include "engine/InToPostfix.h"
#include "tests/engine/InToPostfixTestSeam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tokens = std::vector<std::string>;

// A line and the tokens it must give, in order.
struct TokenCase {
    const char* line;
    Tokens tokens;
};

// A fresh engine per case keeps one case's rewritten line and scan position from reaching the
// next; the lists are shared but never filled.
template <std::size_t N> void ExpectTokens(const TokenCase (&cases)[N]) {
    List2<double> vars;
    List2<AnsiString> funcs;
    for (const TokenCase& c : cases) {
        InToPostfix engine(vars, funcs);
        EXPECT_EQ(InToPostfixTestSeam::Tokens(engine, c.line), c.tokens) << "line: " << c.line;
    }
}

} // namespace

// Only the space counts as a blank, so "2 3" gives the single number 23 while a tab stays inside
// "a\tb". "#" and "=" are name characters, so "#f=x" is one token.
TEST(Tokenizer, CutsNumbersNamesAndOperators) {
    const TokenCase cases[] = {
        {"", {}},
        {"   ", {}},
        {".", {"."}},
        {"1.2.3", {"1.2.3"}}, // the form of a number is not checked here
        {"1 000", {"1000"}},  // blanks inside a number are dropped
        {"2 3", {"23"}},
        {"1 + 2", {"1", "+", "2"}},
        {"2,5", {"2", ",", "5"}},
        {"sin x", {"sin", "x"}},
        {"sinx", {"sinx"}},
        {"x\xB2", {"x", "\xB2"}},
        {"3!", {"3", "!"}},
        {"2\xE0"
         "3",
         {"2", "\xE0", "3"}},
        {"max(2,3)", {"max", "(", "2", ",", "3", ")"}},
        {"(2)(3)", {"(", "2", ")", "(", "3", ")"}},
        {"x(2)", {"x", "(", "2", ")"}},
        {"a_1.5", {"a_1.5"}},
        {"#f=x", {"#f=x"}},        // "#" and "=" belong to a name
        {"a\tb c", {"a\tb", "c"}}, // only the space is a blank
        {"\xE9t\xE9+1", {"\xE9t\xE9", "+", "1"}},
        {"|x|", {"|", "x", "|"}},
        {"2%3^4/5", {"2", "%", "3", "^", "4", "/", "5"}},
    };
    ExpectTokens(cases);
}

// The exponent is taken only as E directly followed by + or -, even with no digits after it, so
// "1E+" stays whole; otherwise E starts a name, and 1E3 becomes 1, *, E3.
TEST(Tokenizer, ReadsExponentsOnlyAsCapitalEWithSign) {
    const TokenCase cases[] = {
        {"1E+3", {"1E+3"}},          {"1.5E-3", {"1.5E-3"}},
        {"1E3", {"1", "*", "E3"}},   {"1e+3", {"1", "*", "e", "+", "3"}},
        {"1E", {"1", "*", "E"}}, // an "E" at the end has no sign after it
        {"2E+x", {"2E+", "*", "x"}}, {"1E+", {"1E+"}},
        {"aE+1", {"aE", "+", "1"}}, // in a name the sign ends the name
    };
    ExpectTokens(cases);
}

// "2s" keeps its unit, but "2ms" and "2sin 30" split at the first unit letter because a letter
// follows it; a blank before a unit is dropped as in a number, while "2m x" ends the number before
// x.
TEST(Tokenizer, KeepsUnitCharactersInNumbersUnlessALetterFollows) {
    const TokenCase cases[] = {
        {"45\xB0"
         "30'15\"",
         {"45\xB0"
          "30'15\""}},
        {"1h30m", {"1h30m"}},
        {"1h30m+1", {"1h30m", "+", "1"}},
        {"2s", {"2s"}},
        {"2sin 30", {"2", "*", "sin", "30"}},
        {"2ms", {"2", "*", "ms"}},
        {"30 d", {"30d"}},
        {"2m x", {"2m", "*", "x"}},
        {"2\xB0x", {"2", "*", "\xB0x"}},
        {"2\xB0", {"2\xB0"}},
    };
    ExpectTokens(cases);
}

// A ";" that opens a token starts a name, so ";note" and ";x" stay tokens; a ";" after a token,
// with or without a blank, ends the line there.
TEST(Tokenizer, EndsTheScanAtAComment) {
    const TokenCase cases[] = {
        {"2+3;note", {"2", "+", "3"}},
        {"2+3 ; note", {"2", "+", "3"}},
        {";", {";"}},
        {";note", {";note"}},
        {"2+;x", {"2", "+", ";x"}}, // ";" opening a token starts a name
        {"a;b", {"a"}},
        {"2 ;", {"2"}},
    };
    ExpectTokens(cases);
}

// For "2+3;note", 8 characters long, the position becomes 9; "2x;note" is rewritten to "2*x;note",
// also 8 long, so it too ends at 9.
TEST(Tokenizer, CommentMovesThePositionPastTheEnd) {
    const struct {
        const char* line;
        std::int32_t pos;
    } cases[] = {
        {"2+3;note", 9},
        // Past the end of the rewritten line, 2*x;note.
        {"2x;note", 9},
    };
    List2<double> vars;
    List2<AnsiString> funcs;
    for (const auto& c : cases) {
        InToPostfix engine(vars, funcs);
        // Only the side effect on the scan position matters here; the tokens are discarded.
        InToPostfixTestSeam::Tokens(engine, c.line);
        EXPECT_EQ(InToPostfixTestSeam::InfixPos(engine), c.pos) << "line: " << c.line;
    }
}

TEST(Tokenizer, InsertsImplicitMultiplicationIntoTheLine) {
    struct Case {
        const char* line;
        Tokens tokens;
        const char* rewritten;
    };
    const Case cases[] = {
        {"2x", {"2", "*", "x"}, "2*x"},
        {"2 x", {"2", "*", "x"}, "2 *x"}, // the "*" goes where the name begins
        {"3(4)", {"3", "*", "(", "4", ")"}, "3*(4)"},
        {"2pi", {"2", "*", "pi"}, "2*pi"},
        {"2e", {"2", "*", "e"}, "2*e"},
        {"12abc", {"12", "*", "abc"}, "12*abc"},
        {"2\t3", {"2", "*", "\t3"}, "2*\t3"}, // a tab is an ordinary character
        {"2x3y", {"2", "*", "x3y"}, "2*x3y"},
        {"2#", {"2", "*", "#"}, "2*#"},
        {"2*x", {"2", "*", "x"}, "2*x"},
    };
    List2<double> vars;
    List2<AnsiString> funcs;
    for (const Case& c : cases) {
        InToPostfix engine(vars, funcs);
        EXPECT_EQ(InToPostfixTestSeam::Tokens(engine, c.line), c.tokens) << "line: " << c.line;
        // The "*" goes in just before the name or "(", so a blank after the number stays in front
        // of it, as in "2 *x".
        EXPECT_EQ(engine.infix, c.rewritten) << "line: " << c.line;
    }
}

TEST(Tokenizer, RewrittenLineGivesTheSameTokensAgain) {
    List2<double> vars;
    List2<AnsiString> funcs;
    InToPostfix engine(vars, funcs);
    // Both "2x" and "3(" need a "*", so the first pass rewrites the line twice.
    const Tokens first = InToPostfixTestSeam::Tokens(engine, "2x+3(x)");
    const AnsiString rewritten = engine.infix;
    // The rewritten line already holds both "*", so a second pass inserts nothing and leaves infix
    // as it was.
    EXPECT_EQ(InToPostfixTestSeam::Tokens(engine, rewritten), first);
    EXPECT_EQ(engine.infix, rewritten);
}
