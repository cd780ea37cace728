#pragma once
// The process-wide number format. Each program sets both separators at start;
// nothing reads the C library's locale.

namespace rtl {

struct TFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
};

extern TFormatSettings FormatSettings;

} // namespace rtl
