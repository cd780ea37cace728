/*
 * Implements the 1-based string helpers on std::string, translating each 1-based position to the
 * 0-based offsets of substr, find and replace.
 */
#include "platform/rtl/AnsiString.h"

namespace rtl {

namespace {
bool IsTrimmed(unsigned char c) {
    return c <= 32;
}
} // namespace

AnsiString Trim(const AnsiString& s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    // On a text made only of such bytes begin reaches end, so the second loop does nothing and the
    // result is empty.
    while (begin < end && IsTrimmed(static_cast<unsigned char>(s[begin])))
        ++begin;
    while (end > begin && IsTrimmed(static_cast<unsigned char>(s[end - 1])))
        --end;
    return s.substr(begin, end - begin);
}

int Pos(const AnsiString& sub, const AnsiString& s) {
    if (sub.empty()) return 0;
    const std::size_t at = s.find(sub);
    // A match at offset 0 gives 1, which leaves 0 free to mean absent.
    return at == AnsiString::npos ? 0 : static_cast<int>(at) + 1;
}

AnsiString SubString(const AnsiString& s, int start, int count) {
    // A start before 1 uses up part of count: start 0 with count 3 keeps 2 bytes from the first.
    if (start < 1) {
        count += start - 1;
        start = 1;
    }
    if (count <= 0 || static_cast<std::size_t>(start) > s.size()) return AnsiString();
    return s.substr(static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(count));
}

AnsiString StringReplace(const AnsiString& s, const AnsiString& from, const AnsiString& to) {
    // An empty from never matches, so the text comes back unchanged.
    const std::size_t at = from.empty() ? AnsiString::npos : s.find(from);
    if (at == AnsiString::npos) return s;
    AnsiString result = s;
    result.replace(at, from.size(), to);
    return result;
}

AnsiString IntToStr(long long value) {
    return std::to_string(value);
}

} // namespace rtl
