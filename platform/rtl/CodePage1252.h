#pragma once
// Conversions between 8-bit Windows-1252 text and UTF-16, full table (0x80-0x9F
// included). A character that Windows-1252 cannot hold becomes '?'.
#include "platform/rtl/AnsiString.h"

#include <string>

namespace rtl {

std::u16string Windows1252ToUtf16(const AnsiString& s);
AnsiString Utf16ToWindows1252(const std::u16string& s);

} // namespace rtl
