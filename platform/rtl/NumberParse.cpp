/*
 * Parses decimal numbers from 8-bit and UTF-16 text under four sets of rules. The floating-point
 * readers share one path: ScanDecimal finds the extent of an unsigned number with a given point
 * character, and DecimalValue converts it with from_chars, using LeadingExponent on an
 * out-of-range result to tell overflow from underflow. atof reads a prefix with '.', while
 * StrToFloat demands the whole trimmed text with FormatSettings' separator. The integer readers
 * count digits themselves.
 */
#include "platform/rtl/NumberParse.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>

namespace rtl {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The white space of the C library's "C" locale.
template <typename Char> bool IsCSpace(Char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// True when `text` starts with `word`, letters compared without case.
bool StartsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((text[i] | 0x20) != word[i]) return false;
    return true;
}

// End of the unsigned decimal number (digits, optional point and decimals,
// optional exponent taken only when digits follow) that starts at `begin`;
// `begin` itself when no digit reads.
std::size_t ScanDecimal(std::string_view s, std::size_t begin, char point) {
    std::size_t i = begin;
    std::size_t digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        ++digits;
    // Digits are counted on both sides of the point, so 5. and .5 read but a lone point does not.
    if (i < s.size() && s[i] == point)
        for (++i; i < s.size() && IsDigit(s[i]); ++i)
            ++digits;
    if (digits == 0) return begin;
    std::size_t end = i;
    // An exponent marker with no digits after it stays outside the number: 1e and 1e+ both end
    // after the 1.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (i < s.size() && IsDigit(s[i])) {
            while (i < s.size() && IsDigit(s[i]))
                ++i;
            end = i;
        }
    }
    return end;
}

// Decimal exponent of the leading non-zero digit of a scanned number, the
// explicit exponent included; only its sign matters, so it saturates.
long long LeadingExponent(std::string_view number, char point) {
    long long exponent = 0;
    std::size_t i = 0;
    long long integerDigits = 0;
    for (; i < number.size() && IsDigit(number[i]); ++i)
        ++integerDigits;
    const std::size_t firstNonZero = number.find_first_of("123456789");
    const std::size_t pointAt = number.find(point);
    // Without a point, or with the first non-zero digit before it: 00123.4 has 5 integer digits
    // and its first non-zero digit at 2, giving exponent 2. Otherwise 0.00123 has the point at 1
    // and the digit at 4, giving -3.
    if (pointAt == std::string_view::npos || firstNonZero < pointAt) {
        exponent = integerDigits - 1 - static_cast<long long>(firstNonZero);
    } else {
        exponent = -static_cast<long long>(firstNonZero - pointAt);
    }
    const std::size_t e = number.find_first_of("eE");
    if (e != std::string_view::npos) {
        const bool negative = number[e + 1] == '-';
        long long value = 0;
        for (std::size_t k = e + 1; k < number.size(); ++k)
            if (IsDigit(number[k])) value = std::min(value * 10 + (number[k] - '0'), 1LL << 40);
        exponent += negative ? -value : value;
    }
    return exponent;
}

// The value of a scanned unsigned number, correctly rounded; beyond the range
// of a double it becomes an infinity, below it zero.
double DecimalValue(std::string_view number, char point, bool& overflow) {
    overflow = false;
    // from_chars reads '.' only; a copy is made just for another point.
    std::string replaced;
    std::string_view text = number;
    if (point != '.') {
        replaced.assign(number);
        std::replace(replaced.begin(), replaced.end(), point, '.');
        text = replaced;
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Only the sign of the leading exponent decides: 1e400 (400) becomes an infinity and sets
        // overflow, while an out-of-range value with a negative leading exponent becomes 0.
        overflow = LeadingExponent(number, point) > 0;
        return overflow ? kInf : 0.0;
    }
    return value;
}

std::string_view SkipSign(std::string_view s, std::size_t& i, bool& negative) {
    negative = false;
    // At most one sign is taken, and i is left just after it.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    return s.substr(i);
}

[[noreturn]] void NotAnInteger(const AnsiString& s) {
    // The opening quote is shared with the float message: abc gives 'abc' is not a valid integer
    // value.
    throw EConvertError(text::NotAFloatBefore + s + text::NotAnIntegerAfter);
}

[[noreturn]] void NotAFloat(const AnsiString& s) {
    throw EConvertError(text::NotAFloatBefore + s + text::NotAFloatAfter);
}

} // namespace

double atof(const AnsiString& s) {
    std::size_t i = 0;
    while (i < s.size() && IsCSpace(s[i]))
        ++i;
    bool negative = false;
    const std::string_view rest = SkipSign(s, i, negative);
    const double sign = negative ? -1.0 : 1.0;
    // Case is ignored and only the three letters are needed, so Infinity and -nan(x) also read.
    if (StartsWithNoCase(rest, "inf")) return sign * kInf;
    if (StartsWithNoCase(rest, "nan")) return sign * std::numeric_limits<double>::quiet_NaN();
    const std::size_t end = ScanDecimal(rest, 0, '.');
    // When no number reads, even after a sign, the result is positive zero.
    if (end == 0) return 0.0;
    bool overflow = false;
    // The overflow flag goes unused here: a too-large value gives a signed infinity, a too-small
    // one a signed zero.
    return sign * DecimalValue(rest.substr(0, end), '.', overflow);
}

int StrToInt(const AnsiString& s) {
    std::size_t i = 0;
    // Only spaces are skipped, and only in front; any other character, a trailing space included,
    // fails the digit test.
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    const std::string_view digits = SkipSign(s, i, negative);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) NotAnInteger(s);
    long long magnitude = 0;
    for (const char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
        // Stopping at 2^31 keeps a long digit run from overflowing long long; 2^31 itself is let
        // through so that -2147483648 passes, while 2147483648 fails just below.
        if (magnitude > 1LL + INT_MAX) NotAnInteger(s);
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) NotAnInteger(s);
    return static_cast<int>(value);
}

double StrToFloat(const AnsiString& s) {
    const char point = FormatSettings.DecimalSeparator;
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    // Spaces are trimmed at both ends and the rest must be one number with FormatSettings'
    // separator, so INF, NAN and other white space fail.
    std::size_t last = s.size();
    while (last > i && s[last - 1] == ' ')
        --last;
    bool negative = false;
    const std::string_view number = SkipSign(std::string_view(s).substr(0, last), i, negative);
    if (number.empty() || ScanDecimal(number, 0, point) != number.size()) NotAFloat(s);
    bool overflow = false;
    const double value = DecimalValue(number, point, overflow);
    // Overflow fails, but an underflowing value comes back as 0.
    if (overflow) NotAFloat(s);
    return negative ? -value : value;
}

int _wtoi(const std::u16string& s) {
    std::size_t i = 0;
    while (i < s.size() && IsCSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    long long magnitude = 0;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i)
        magnitude = std::min(magnitude * 10 + (s[i] - u'0'), 1LL + INT_MAX);
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace rtl
