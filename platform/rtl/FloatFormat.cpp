/*
 * Turns doubles into text in two ways: a general form with a bounded count of significant digits,
 * and pattern formatting with sections. Both start from ToDecimalDigits, which yields the value's
 * significant digits and decimal exponent. The general form lays these out with FixedText or
 * ScientificText. The pattern path splits the pattern into sections, picks one by the value's
 * sign, scans it into a SectionLayout, rounds the digits to its decimal count and renders it.
 * Separators are read from FormatSettings at each call.
 */
#include "platform/rtl/FloatFormat.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace rtl {

namespace {

// The most significant digits a double needs to be read back exactly; FloatToStrF clamps its
// precision to this.
constexpr int kMaxSignificant = 17;
constexpr std::size_t kMaxPatternLength = 224;
// From here on FormatFloat gives up on the pattern: the fixed form would show
// digits the double does not hold.
constexpr double kPatternLimit = 1E17;
// Precision of the general form that FormatFloat falls back to for infinities, huge values and an
// empty first section.
constexpr int kLargeValuePrecision = 15;

// A finite non-negative magnitude as significant digits d1 d2 ... dn (no
// trailing zeros, empty for zero) standing for d1.d2...dn x 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// Correctly rounded to `significant` digits; std::to_chars ignores the locale.
DecimalDigits ToDecimalDigits(double magnitude, int significant) {
    DecimalDigits result;
    if (magnitude == 0.0) return result;
    char buffer[64];
    // Precision significant - 1 asks for that many digits after the point in scientific form, so
    // 1234.5 at 17 digits comes out as 1.2345000000000000e+03.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                   std::chars_format::scientific, significant - 1)
                         .ptr;
    // d.ddde+x or de+x: the digits are the first character and those after the point.
    const char* p = std::find(buffer, end, 'e');
    // The first digit; with precision 0 the text looks like 5e+00 and has no point, which the
    // length test below detects.
    result.digits.assign(buffer, 1);
    if (p - buffer > 2) result.digits.append(buffer + 2, static_cast<std::size_t>(p - buffer - 2));
    // A '+' is skipped because from_chars takes no plus sign, while a '-' is kept for it: e+03
    // gives 3, e-05 gives -5.
    std::from_chars(p + (*(p + 1) == '+' ? 2 : 1), end, result.exponent);
    // Trailing zeros go, so 1234.5 ends as digits 12345 with exponent 3.
    while (!result.digits.empty() && result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

AnsiString Infinity(double value) {
    return value < 0 ? "-INF" : "INF";
}

AnsiString ScientificText(const DecimalDigits& d, int exponentDigits) {
    AnsiString text(1, d.digits[0]);
    if (d.digits.size() > 1) {
        text += FormatSettings.DecimalSeparator;
        text.append(d.digits, 1, AnsiString::npos);
    }
    text += 'E';
    // Only a negative exponent gets a sign, and the exponent is zero-padded to exponentDigits:
    // digits 15, exponent -5 and exponentDigits 2 give 1.5E-05.
    if (d.exponent < 0) text += '-';
    const AnsiString exponent = std::to_string(std::abs(d.exponent));
    if (static_cast<int>(exponent.size()) < exponentDigits)
        text.append(static_cast<std::size_t>(exponentDigits) - exponent.size(), '0');
    return text + exponent;
}

AnsiString FixedText(const DecimalDigits& d) {
    const int count = static_cast<int>(d.digits.size());
    // Below 1 the leading zeros come from the exponent: digits 15 with exponent -3 give 0.0015.
    if (d.exponent < 0) {
        AnsiString text = "0";
        text += FormatSettings.DecimalSeparator;
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text += d.digits;
        return text;
    }
    const int integerDigits = d.exponent + 1;
    // Every digit lies before the point; zeros fill up to the units: digits 12 with exponent 4
    // give 12000.
    if (count <= integerDigits) {
        return d.digits + AnsiString(static_cast<std::size_t>(integerDigits - count), '0');
    }
    // Otherwise the point splits the digits: 12345 with exponent 1 gives 12.345.
    AnsiString text = d.digits.substr(0, static_cast<std::size_t>(integerDigits));
    text += FormatSettings.DecimalSeparator;
    text.append(d.digits, static_cast<std::size_t>(integerDigits), AnsiString::npos);
    return text;
}

// ---- Pattern formatting -------------------------------------------------------

bool IsQuote(char c) {
    return c == '\'' || c == '"';
}

// The pattern's sections (positive;negative;zero), quoted text kept whole.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    // A ';' inside single or double quotes does not split, and an unclosed quote runs to the end
    // of the pattern. The result always has at least one element, possibly empty.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (IsQuote(c)) {
            quote = c;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

// What a section asks for, read once before writing.
struct SectionLayout {
    int integerPlaceholders = 0;
    int minIntegerDigits = 0; // placeholders from the first '0' on
    int decimals = 0;         // placeholders after the point
    int minDecimals = 0;      // up to the last '0' after the point
    bool grouping = false;
};

SectionLayout ScanSection(std::string_view section) {
    SectionLayout layout;
    bool afterPoint = false;
    int firstZero = -1;
    char quote = 0;
    for (const char c : section) {
        if (quote) {
            if (c == quote) quote = 0;
        } else if (IsQuote(c)) {
            quote = c;
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',') {
            // A comma anywhere before the point turns on grouping for the whole integer part; a
            // comma after the point is ignored.
            if (!afterPoint) layout.grouping = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++layout.decimals;
                if (c == '0') layout.minDecimals = layout.decimals;
            } else {
                if (c == '0' && firstZero < 0) firstZero = layout.integerPlaceholders;
                ++layout.integerPlaceholders;
            }
        }
    }
    // Example: #,##0.0# has four integer placeholders with the first 0 last, so one integer digit
    // is forced; it has two decimals, one of them forced, and grouping.
    if (firstZero >= 0) layout.minIntegerDigits = layout.integerPlaceholders - firstZero;
    return layout;
}

// The value rounded half away from zero to `decimals` decimals, split into its
// integer digits (no leading zeros) and exactly `decimals` decimal digits.
struct RoundedParts {
    std::string integer;
    std::string fraction;
    bool IsZero() const {
        return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

RoundedParts RoundToDecimals(DecimalDigits d, int decimals) {
    // kept is how many leading digits survive: digits 12345 with exponent 1 (12.345) and 2
    // decimals give 4, and the fifth digit, 5, rounds up to 1235, so integer 12 and fraction 35.
    const int kept = d.exponent + 1 + decimals;
    if (kept < static_cast<int>(d.digits.size())) {
        // When kept is negative, the value lies wholly below half the last decimal place and
        // becomes zero. When kept is 0, the first digit decides: 0.006 to 2 decimals rounds up to
        // 0.01.
        const bool up = kept >= 0 && d.digits[static_cast<std::size_t>(kept)] >= '5';
        d.digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
        if (up) {
            int i = kept - 1;
            // Carry: 9s turn to 0s, and if every kept digit was 9 a leading 1 is added and the
            // exponent grows, so 0.9996 to 3 decimals becomes 1.000.
            for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
                d.digits[static_cast<std::size_t>(i)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<std::size_t>(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    RoundedParts parts;
    if (d.digits.empty()) {
        parts.fraction.assign(static_cast<std::size_t>(decimals), '0');
        return parts;
    }
    if (d.exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(d.exponent) + 1;
        parts.integer = d.digits.substr(0, integerDigits);
        parts.integer.resize(integerDigits, '0');
        if (d.digits.size() > integerDigits) parts.fraction = d.digits.substr(integerDigits);
    } else {
        parts.fraction.assign(static_cast<std::size_t>(-d.exponent - 1), '0');
        parts.fraction += d.digits;
    }
    // This only pads, since rounding leaves no more than `decimals` digits after the point.
    parts.fraction.resize(static_cast<std::size_t>(decimals), '0');
    return parts;
}

// Writes the section with the rounded digits: integer placeholders take the
// digits aligned from the right (the first one also takes any surplus), decimal
// placeholders take the decimals from the left.
AnsiString RenderSection(std::string_view section, const SectionLayout& layout,
                         const RoundedParts& parts, bool minus) {
    std::string integer = parts.integer;
    if (static_cast<int>(integer.size()) < layout.minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(layout.minIntegerDigits) - integer.size(), '0');
    // Decimals are written up to the last non-zero one but never fewer than minDecimals: fraction
    // 50 under #.## writes 5, under 0.00 writes 50.
    std::size_t decimalsWritten = parts.fraction.find_last_not_of('0') + 1; // npos + 1 == 0
    decimalsWritten = std::max(decimalsWritten, static_cast<std::size_t>(layout.minDecimals));

    const int digitCount = static_cast<int>(integer.size());
    AnsiString out;
    // The sign precedes everything, including literal text at the start of the section.
    if (minus) out += '-';
    int nextDigit = 0; // index into integer
    int placeholdersLeft = layout.integerPlaceholders;
    std::size_t nextDecimal = 0; // index into fraction
    bool afterPoint = false;
    auto writeIntegerDigitsDownTo = [&](int position) {
        // position counts from the right, 0 being the units digit
        for (; nextDigit < digitCount && digitCount - 1 - nextDigit >= position; ++nextDigit) {
            out += integer[static_cast<std::size_t>(nextDigit)];
            const int right = digitCount - 1 - nextDigit;
            if (layout.grouping && right > 0 && right % 3 == 0)
                out += FormatSettings.ThousandSeparator;
        }
    };
    char quote = 0;
    for (const char c : section) {
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else {
                out += c;
            }
        } else if (IsQuote(c)) {
            quote = c;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                // A decimal placeholder past decimalsWritten writes nothing but still uses up a
                // position.
                if (nextDecimal < decimalsWritten) out += parts.fraction[nextDecimal];
                ++nextDecimal;
            } else {
                // The first integer placeholder leaves placeholdersLeft at n-1 and so takes every
                // digit from that place up: 1234567 under #,##0 writes 1,234, at the first # and
                // then 5, 6 and 7 at the next three.
                --placeholdersLeft;
                writeIntegerDigitsDownTo(placeholdersLeft);
            }
        } else if (c == '.' && !afterPoint) {
            // Digits not yet written go before the point, all of them when there is no integer
            // placeholder; the separator appears only when some decimal is written.
            writeIntegerDigitsDownTo(0);
            if (decimalsWritten > 0) out += FormatSettings.DecimalSeparator;
            afterPoint = true;
        } else if (c != ',' && c != '.') {
            out += c;
        }
    }
    // Without a point, any digits still left, all of them when the section has no placeholders, go
    // at the end.
    if (!afterPoint) writeIntegerDigitsDownTo(0);
    return out;
}

} // namespace

AnsiString FloatToStrF(double value, TFloatFormat, int precision, int digits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return Infinity(value);
    // Zero keeps its sign: -0.0 gives -0.
    if (value == 0.0) return std::signbit(value) ? "-0" : "0";
    const int significant = std::clamp(precision, 1, kMaxSignificant);
    const DecimalDigits d = ToDecimalDigits(std::fabs(value), significant);
    // The test uses the exponent after rounding, so 0.00001 (digits 1, exponent -5) gives 1E-5
    // with digits 0, and a value that rounds up to 1E17 is written in scientific form.
    const bool fixed = d.exponent >= -4 && d.exponent < 17;
    AnsiString text = fixed ? FixedText(d) : ScientificText(d, digits);
    if (value < 0) text.insert(text.begin(), '-');
    return text;
}

AnsiString FormatFloat(const AnsiString& pattern, double value) {
    if (pattern.size() > kMaxPatternLength) throw EConvertError(text::FormatTooLong);
    if (std::isnan(value)) throw EInvalidOp();
    const std::vector<std::string_view> sections = SplitSections(pattern);
    // Infinities, magnitudes of 1E17 and above and an empty first section all fall back to the
    // general form with 15 digits, whatever the pattern asks.
    if (!std::isfinite(value) || std::fabs(value) >= kPatternLimit || sections[0].empty())
        return FloatToStrF(value, TFloatFormat::ffGeneral, kLargeValuePrecision, 0);

    // Rounding to the section's decimals starts from all 17 significant digits.
    const DecimalDigits d = ToDecimalDigits(std::fabs(value), kMaxSignificant);
    auto sectionAt = [&](std::size_t index) {
        // A missing or empty section falls back to the first one.
        return index < sections.size() && !sections[index].empty() ? sections[index] : sections[0];
    };
    // A negative value under its own second section gets no automatic minus, since that section
    // writes its own sign text; when it falls back to the first section the minus is added. The
    // test compares positions in the pattern, not texts.
    const bool negativeSection = value < 0 && sectionAt(1).data() != sections[0].data();
    std::string_view section = value < 0 ? sectionAt(1) : value > 0 ? sections[0] : sectionAt(2);
    SectionLayout layout = ScanSection(section);
    RoundedParts parts = RoundToDecimals(d, layout.decimals);
    bool minus = value < 0 && !negativeSection;
    // Example: -0.004 under 0.00 rounds to zero and is written with the zero section, here the
    // first, as 0.00 without a minus; 0 under #,##0;(#,##0);Zero gives Zero.
    if (parts.IsZero()) {
        // What rounds to zero is written as zero, without a sign.
        section = sectionAt(2);
        layout = ScanSection(section);
        parts = RoundToDecimals(DecimalDigits(), layout.decimals);
        minus = false;
    }
    return RenderSection(section, layout, parts, minus);
}

} // namespace rtl
