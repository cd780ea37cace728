#include "platform/rtl/CodePage1252.h"

#include <iterator>

namespace rtl {

namespace {

// The bytes 0x80 to 0x9F; the five that Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) pass through as the C1 controls of the same number,
// as Windows itself converts them. Every other byte is its own code point.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};
static_assert(std::size(kHighControls) == 0xA0 - 0x80);

char16_t ToUtf16(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char16_t{byte};
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

char ToWindows1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c < 0x100)) return static_cast<char>(c);
    for (unsigned i = 0; i < std::size(kHighControls); ++i)
        if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::u16string Windows1252ToUtf16(const AnsiString& s) {
    std::u16string result;
    result.reserve(s.size());
    for (const char c : s)
        result += ToUtf16(static_cast<unsigned char>(c));
    return result;
}

AnsiString Utf16ToWindows1252(const std::u16string& s) {
    AnsiString result;
    result.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A surrogate pair is one character outside the code page: one '?'.
        const bool pair = IsHighSurrogate(s[i]) && i + 1 < s.size() && IsLowSurrogate(s[i + 1]);
        result += pair ? '?' : ToWindows1252(s[i]);
        if (pair) ++i;
    }
    return result;
}

} // namespace rtl
