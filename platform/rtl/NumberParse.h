#pragma once
// Reading numbers from text; '.' is the decimal point whatever the locale.
#include "platform/rtl/AnsiString.h"

#include <string>

namespace rtl {

// The longest prefix (after leading white space) that reads as a decimal number,
// exponent, INF or NAN included; 0 when there is none. Out-of-range values give
// an infinity or zero of the right sign.
double atof(const AnsiString& s);

// Whole-text conversions; both throw EConvertError with the platform's text.
int StrToInt(const AnsiString& s);
double StrToFloat(const AnsiString& s);

// Leading white space, an optional sign and the decimal digits up to the first
// other character; 0 when there are none. Saturates instead of overflowing.
int _wtoi(const std::u16string& s);

} // namespace rtl
