/*
 * Turns a result into text: an angle split into degrees, minutes and seconds by repeated
 * truncation, and a FormatFloat pattern with a bounded run of decimal places.
 */
#include "engine/ResultText.h"

#include "engine/TokenCharacters.h"
#include "platform/rtl/CheckedMath.h"

#include <algorithm>
#include <cstdint>

namespace {
// Lifts minutes such as 19.999999999999996 to 20; pulls negative ones toward zero.
constexpr double minuteNudge = 0.00000001;
// Longer than any pattern FormatFloat accepts.
constexpr int decimalsBeyondAnyPattern = 256;
} // namespace

AnsiString DegreesMinutesSecondsText(double value) {
    AnsiString text;
    const std::int32_t degrees = rtl::TruncToInt32(value);
    if (degrees != 0) text += rtl::IntToStr(degrees) + token::degree;
    // For 12.5: degrees 12, minutes 30.00000001, whole minutes 30, seconds truncate to 0, giving
    // 12° followed by 30'.
    const double minutes = (value - degrees) * 60.0 + minuteNudge;
    const std::int32_t wholeMinutes = rtl::TruncToInt32(minutes);
    text += rtl::IntToStr(wholeMinutes) + '\'';
    const std::int32_t seconds = rtl::TruncToInt32((minutes - wholeMinutes) * 60.0);
    if (seconds != 0) text += rtl::IntToStr(seconds) + '"';
    return text;
}

AnsiString DecimalsPattern(const AnsiString& integerPart, int decimals) {
    AnsiString pattern = integerPart;
    // Clamping before the cast keeps a negative count from turning into a huge size_t.
    pattern.append(static_cast<std::size_t>(std::clamp(decimals, 0, decimalsBeyondAnyPattern)),
                   '#');
    return pattern;
}
