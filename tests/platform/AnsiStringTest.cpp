/*
 * Checks the rtl string helpers on small tables: Trim, the one-based Pos, the clipping SubString,
 * the single-match StringReplace and IntToStr.
 */
#include "platform/rtl/AnsiString.h"

#include <gtest/gtest.h>

TEST(AnsiString, TrimRemovesCodesUpTo32AtBothEnds) {
    // Every code from 0 to 32 goes at either end; inside the text it stays.
    for (int code = 0; code <= 32; ++code) {
        // With code 9 the input is "\ta\tb\t", and only the two outer tabs go, leaving "a\tb".
        const AnsiString c(1, static_cast<char>(code));
        EXPECT_EQ(rtl::Trim(c + "a" + c + "b" + c), "a" + c + "b") << code;
    }
    struct Case {
        AnsiString text;
        AnsiString trimmed;
    };
    const Case cases[] = {
        {"", ""},
        {" \t\r\n", ""},
        {"\x21", "\x21"},           // 33 is the first code kept
        {"\xA0x\xA0", "\xA0x\xA0"}, // the no-break space is above 127: kept
        {"\x80\xFF", "\x80\xFF"},
        {"\x7F", "\x7F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::Trim(c.text), c.trimmed) << c.text;
}

// Positions count from 1 and 0 means not found; an empty pattern also gives 0 rather than 1.
TEST(AnsiString, PosCountsFromOne) {
    struct Case {
        const char* sub;
        const char* text;
        int pos;
    };
    const Case cases[] = {
        {"=", "a=b=c", 2}, {"a", "a", 1}, {"x", "abc", 0}, {"", "abc", 0}, {"abcd", "abc", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::Pos(c.sub, c.text), c.pos) << c.sub << c.text;
}

// Start and count describe a window over positions 1 to 5, and only the overlap comes back. Start
// 0 with count 2 covers positions 0 and 1, so only "a"; start 4 with count 5 runs past the end and
// gives "de".
TEST(AnsiString, SubStringClipsToTheText) {
    struct Case {
        int start;
        int count;
        const char* part;
    };
    const Case cases[] = {
        {1, 3, "abc"}, {2, 2, "bc"}, {4, 5, "de"}, {6, 1, ""},       {5, 0, ""},
        {0, 2, "a"},   {-1, 3, "a"}, {3, -1, ""},  {1, 99, "abcde"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::SubString("abcde", c.start, c.count), c.part) << c.start << "," << c.count;
}

// The search stops after one match: in "aaa" the pattern "aa" matches at position 1, and the
// trailing "a" is kept to give "ba".
TEST(AnsiString, StringReplaceReplacesTheFirstOccurrenceOnly) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    const Case cases[] = {
        {"1.234.5", ".", ",", "1,234.5"}, // the first only
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},  // an empty pattern replaces nothing
        {"Abc", "a", "x", "Abc"}, // case-sensitive
        {"aaa", "aa", "b", "ba"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::StringReplace(c.text, c.from, c.to), c.result) << c.text;
}

TEST(AnsiString, IntToStrWritesPlainDecimal) {
    EXPECT_EQ(rtl::IntToStr(0), "0");
    EXPECT_EQ(rtl::IntToStr(-2147483648LL), "-2147483648");
    EXPECT_EQ(rtl::IntToStr(42), "42");
}
