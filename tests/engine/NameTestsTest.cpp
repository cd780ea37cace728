/*
 * Checks how an InToPostfix engine sorts words and characters: which words are constants, which
 * are built-in or user function names, how a function name is cut from a definition head, and
 * which character classes each byte falls in. A fixture builds one engine over an empty variable
 * list and an empty function list. Tests append to funcs and expect later lookups to see those
 * entries. Private name tests are reached through InToPostfixTestSeam. The longest test replays
 * scripts of list changes and checks that every lookup agrees with the list and leaves its cursor
 * on the entry found.
 */
#include "engine/InToPostfix.h"
#include "tests/engine/InToPostfixTestSeam.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Compares doubles by bit pattern, copied with memcpy rather than cast through a pointer, so an
// exact constant is checked with no tolerance and a miss must give +0.0 exactly.
std::uint64_t Bits(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

class NameTests : public ::testing::Test {
  protected:
    List2<double> vars;
    List2<AnsiString> funcs;
    // Must stay declared after vars and funcs: members are built in declaration order, and the
    // engine is constructed from both lists.
    InToPostfix engine{vars, funcs};
};

} // namespace

// Only the exact lowercase words count; a different case, a trailing blank, another letter or the
// empty word is not a variable and reads as +0.0.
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
        // Streaming the word into the assertion names the failing row, since all rows share one
        // loop.
        EXPECT_EQ(InToPostfixTestSeam::IsVariable(engine, c.word), c.isVariable) << c.word;
        EXPECT_EQ(Bits(InToPostfixTestSeam::Variable(engine, c.word)), c.valueBits) << c.word;
    }
}

// Built-in names match whole and case-sensitively: a prefix such as si, a longer word such as sqrt
// or modx, a trailing blank or the empty word never matches.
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

// The name is the text before the first "(", with one leading "#" dropped and blanks and control
// codes trimmed at both ends, while inner blanks stay, as in "a b".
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

// Entries are searched in list order; an empty head or one with nothing before "(" yields no name
// and is passed over, so "f" stops at "first", not "second".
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

    // The asked word is a bare name: "#g" misses although the head is "#g(x)", and so do a whole
    // head, a wrong case and an unknown name.
    for (const char* word : {"#f", "#g", "F", "f(x)", "x"}) {
        EXPECT_FALSE(InToPostfixTestSeam::IsUserFunction(engine, word)) << word;
        // A miss must also clear the cursor, so a caller cannot read the value of a stale entry.
        EXPECT_FALSE(funcs.HasCurrent()) << word;
    }
}

// Both name tests answer from indexes that the list keeps; each script builds
// them first, then changes the list, so every lookup shows whether the change
// reached them. A lookup names the value of the entry the cursor must stay on,
// or none.
TEST_F(NameTests, LookupsFollowEveryChangeOfTheList) {
    // position is read only by RenameAt and RemoveAt, name and value by Append and RenameAt;
    // Define hands name to ToPostfix as a whole definition line.
    enum class Op { Append, RenameAt, RemoveAt, RemoveAll, Define };
    struct Step {
        Op op;
        int position;
        const char* name; // for Define the whole line
        const char* value;
    };
    // FunctionName asks IsUserFunction by a bare name; Head asks List2::Find by the exact head
    // string.
    enum class By { FunctionName, Head };
    struct Lookup {
        By by;
        const char* word;
        // The value the matched entry must hold, or nullptr when the lookup must miss.
        const char* found;
    };
    struct Script {
        const char* why;
        std::vector<Step> steps;
        std::vector<Lookup> lookups;
    };
    // Each why names the rule a script checks; in the third script, renaming entry 0 to
    // "#f(x,y,z)" keeps f at the front, so f finds 3, the old head f(x) is gone, and f(x,y) still
    // finds 2.
    const Script scripts[] = {
        {"the first entry in list order wins, hidden or not",
         {{Op::Append, 0, "#f(x)", "1"},
          {Op::Append, 0, "f(x,y)", "2"},
          {Op::Append, 0, "f(x)", "3"}},
         {{By::FunctionName, "f", "1"},
          {By::FunctionName, "#f", nullptr},
          {By::Head, "f(x)", "3"},
          {By::Head, "f(x) ", nullptr}, // exact: no blank ignored
          {By::Head, "F(x)", nullptr}}},
        {"renaming in place keeps the entry's place",
         {{Op::Append, 0, "f(x)", "1"},
          {Op::Append, 0, "g(x)", "2"},
          {Op::Append, 0, "f(x,y)", "3"},
          {Op::RenameAt, 0, "h(x)", "4"}},
         {{By::FunctionName, "f", "3"},
          {By::FunctionName, "h", "4"},
          {By::Head, "f(x)", nullptr},
          {By::Head, "h(x)", "4"}}},
        {"a new head with the same function name stays the first match",
         {{Op::Append, 0, "f(x)", "1"},
          {Op::Append, 0, "f(x,y)", "2"},
          {Op::RenameAt, 0, "#f(x,y,z)", "3"}},
         {{By::FunctionName, "f", "3"},
          {By::Head, "f(x)", nullptr},
          {By::Head, "f(x,y)", "2"},
          {By::Head, "#f(x,y,z)", "3"}}},
        {"renaming an earlier entry makes it the first match",
         {{Op::Append, 0, "g(x)", "1"},
          {Op::Append, 0, "f(x)", "2"},
          {Op::RenameAt, 0, "f(x,y)", "3"}},
         {{By::FunctionName, "f", "3"}, {By::FunctionName, "g", nullptr}}},
        {"removing the first match uncovers the next",
         {{Op::Append, 0, "f(x)", "1"}, {Op::Append, 0, "f(x)", "2"}, {Op::RemoveAt, 0, "", ""}},
         {{By::FunctionName, "f", "2"}, {By::Head, "f(x)", "2"}}},
        {"removing a later duplicate keeps the first",
         {{Op::Append, 0, "f(x)", "1"},
          {Op::Append, 0, "f(x)", "2"},
          {Op::RemoveAt, 1, "", ""},
          {Op::Append, 0, "f(x)", "3"}},
         {{By::FunctionName, "f", "1"}, {By::Head, "f(x)", "1"}}},
        {"removing the only entry of a name",
         {{Op::Append, 0, "f(x)", "1"}, {Op::Append, 0, "g(x)", "2"}, {Op::RemoveAt, 1, "", ""}},
         {{By::FunctionName, "g", nullptr},
          {By::Head, "g(x)", nullptr},
          {By::FunctionName, "f", "1"}}},
        {"after emptying only what comes later is found",
         {{Op::Append, 0, "f(x)", "1"},
          {Op::Append, 0, "g(x)", "2"},
          {Op::RemoveAll, 0, "", ""},
          {Op::Append, 0, "g(x,y)", "3"}},
         {{By::FunctionName, "f", nullptr},
          {By::FunctionName, "g", "3"},
          {By::Head, "g(x)", nullptr}}},
        {"a redefinition overwrites its entry in place",
         {{Op::Define, 0, "f(x) = 1", ""},
          {Op::Define, 0, "f(x,y) = 2", ""},
          {Op::Define, 0, "f (x) = 3", ""}},
         {{By::FunctionName, "f", "3"}, {By::Head, "f(x,y)", "2"}}},
        {"a definition after a removal appends anew",
         {{Op::Define, 0, "f(x) = 1", ""},
          {Op::Define, 0, "g(x) = 2", ""},
          {Op::RemoveAt, 0, "", ""},
          {Op::Define, 0, "f(x) = 3", ""}},
         {{By::FunctionName, "f", "3"}, {By::Head, "f(x)", "3"}}},
    };
    for (const Script& script : scripts) {
        // Every script starts from an empty list, whatever the previous one left.
        funcs.RemoveAll();
        // These lookups run before any step so that both indexes already exist when the list
        // changes; an index not updated by a step would then show in the lookups below.
        InToPostfixTestSeam::IsUserFunction(engine, "f");
        funcs.Find("f(x)");
        for (const Step& step : script.steps) {
            switch (step.op) {
            case Op::Append:
                funcs.Append(step.name, step.value);
                break;
            case Op::RenameAt:
                // GoTo places the cursor; Rename replaces the head and value of that entry without
                // moving it.
                funcs.GoTo(step.position);
                funcs.Rename(step.name, step.value);
                break;
            case Op::RemoveAt:
                funcs.GoTo(step.position);
                // Remove deletes the entry under the cursor, set by the GoTo above.
                funcs.Remove();
                break;
            case Op::RemoveAll:
                funcs.RemoveAll();
                break;
            case Op::Define:
                // The definition goes through the full engine, which adds the function to funcs or
                // overwrites the entry already holding that name; its result is not checked here.
                engine.ToPostfix(step.name);
                break;
            }
        }
        for (const Lookup& lookup : script.lookups) {
            // Three things must agree: a hit or miss as expected, a current entry exactly on a
            // hit, and on a hit the expected value under the cursor.
            const bool found = lookup.by == By::FunctionName
                                   ? InToPostfixTestSeam::IsUserFunction(engine, lookup.word)
                                   : funcs.Find(lookup.word);
            EXPECT_EQ(found, lookup.found != nullptr) << script.why << ": " << lookup.word;
            EXPECT_EQ(funcs.HasCurrent(), found) << script.why << ": " << lookup.word;
            if (lookup.found != nullptr) {
                EXPECT_EQ(funcs.GetValue(), lookup.found) << script.why << ": " << lookup.word;
            }
        }
    }
}

// A lookup on an empty list must answer false rather than touch a missing entry.
TEST_F(NameTests, UserFunctionOnAnEmptyList) {
    EXPECT_FALSE(InToPostfixTestSeam::IsUserFunction(engine, "f"));
}

// In every row operand, operator and letter exclude one another, and number is true only where
// operand is: digits and "." are both, "," is an operand but not a number, and "=" and ";" are in
// no class.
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
        // CharacterClasses returns the four flags for one character, so each flag is checked
        // separately.
        const auto t = InToPostfixTestSeam::CharacterClasses(engine, c.c);
        EXPECT_EQ(t.operand, c.operand) << c.c;
        EXPECT_EQ(t.isOperator, c.isOperator) << c.c;
        EXPECT_EQ(t.letter, c.letter) << c.c;
        EXPECT_EQ(t.number, c.number) << c.c;
    }
}
