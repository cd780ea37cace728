#pragma once
// Writing a result for a person: the engine's ResultString and the
// calculator's result field share these.
#include "platform/rtl/AnsiString.h"

// Degrees, minutes and seconds, each truncated toward zero, without blanks:
// the degrees and their mark left out when 0, the minutes always written, the
// seconds left out when 0; each written part carries its own sign (-0.5 gives
// -29'-59"). A NaN, an infinity or a part outside 32 bits raises EInvalidOp.
AnsiString DegreesMinutesSecondsText(double value);

// integerPart followed by one '#' per decimal (none for 0 or less). A pattern
// that long could never be formatted, so the count stops growing past any
// pattern FormatFloat accepts: a huge count costs no memory and still raises
// "Format string too long".
AnsiString DecimalsPattern(const AnsiString& integerPart, int decimals);
