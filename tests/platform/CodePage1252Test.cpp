/*
 * Checks conversion between Windows-1252 bytes and UTF-16. Every byte maps to one UTF-16 unit and
 * back, and text the code page cannot hold turns into '?'.
 */
#include "platform/rtl/CodePage1252.h"

#include <gtest/gtest.h>

#include <string>

TEST(CodePage1252, EveryByteRoundTrips) {
    for (int byte = 0; byte < 256; ++byte) {
        const AnsiString text(1, static_cast<char>(byte));
        const std::u16string wide = rtl::Windows1252ToUtf16(text);
        ASSERT_EQ(wide.size(), 1u) << byte;
        EXPECT_EQ(rtl::Utf16ToWindows1252(wide), text) << byte;
    }
}

TEST(CodePage1252, BytesMapToTheirCharacters) {
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    // The undefined bytes, such as 0x81 and 0x8D, map to the C1 control with the same number,
    // which is what lets all 256 bytes round-trip.
    const Case cases[] = {
        {0x41, u'A'},      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8A, u'\u0160'},
        {0x8D, u'\u008D'}, {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x96, u'\u2013'},
        {0x99, u'\u2122'}, {0x9D, u'\u009D'}, {0x9F, u'\u0178'}, {0xA0, u'\u00A0'},
        {0xB0, u'\u00B0'}, {0xB2, u'\u00B2'}, {0xE0, u'\u00E0'}, {0xFF, u'\u00FF'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rtl::Windows1252ToUtf16(AnsiString(1, static_cast<char>(c.byte))),
                  std::u16string(1, c.character))
            << int{c.byte};
    }
}

TEST(CodePage1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Case {
        const char* name;
        std::u16string text;
        AnsiString bytes;
    };
    // A surrogate pair stands for one character and so becomes one '?', while each lone surrogate
    // gives its own. C1 controls whose byte is taken by another character, such as U+0080, have no
    // byte.
    const Case cases[] = {
        {"CJK", u"a\u4E2Db", "a?b"},
        {"surrogate pair is one character", u"x\U0001F600y", "x?y"},
        {"lone high surrogate", std::u16string(1, char16_t(0xD800)) + u"z", "?z"},
        {"lone low surrogate", std::u16string(1, char16_t(0xDC00)), "?"},
        // C1 controls other than the five undefined bytes have no byte
        {"U+0080", u"\u0080", "?"},
        {"U+009F", u"\u009F", "?"},
        {"U+0100", u"\u0100", "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtl::Utf16ToWindows1252(c.text), c.bytes) << c.name;
}
