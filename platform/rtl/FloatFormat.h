#pragma once
// Writing doubles as text under the process-wide FormatSettings.
#include "platform/rtl/AnsiString.h"

namespace rtl {

enum class TFloatFormat { ffGeneral };

// General format: at most min(precision, 17) significant digits, trailing zeros
// dropped; fixed notation from 0.0001 up to below 1E17, otherwise scientific
// (1E20, 1.5E-5) with at least `digits` exponent digits; INF, -INF, NAN.
AnsiString FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// Pattern formatting with the placeholders 0 # , . and the section separator ;
// Throws EInvalidOp for a NaN and EConvertError "Format string too long" for a
// pattern of more than 224 characters.
AnsiString FormatFloat(const AnsiString& pattern, double value);

} // namespace rtl
