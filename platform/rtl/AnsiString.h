#pragma once
// 8-bit text in Windows-1252, the system code page of both programs. Callers
// speak of 1-based positions where the texts they mirror do; these helpers
// take and give such positions and say so.
#include <string>

using AnsiString = std::string;

namespace rtl {

// Removes every leading and trailing byte of code 0 to 32; bytes from 128 up stay.
AnsiString Trim(const AnsiString& s);

// 1-based position of the first occurrence of sub in s; 0 when absent or sub is empty.
int Pos(const AnsiString& sub, const AnsiString& s);

// count bytes from the 1-based position start, clipped to the text.
AnsiString SubString(const AnsiString& s, int start, int count);

// Replaces the first occurrence of from (no flags: once, case-sensitive).
AnsiString StringReplace(const AnsiString& s, const AnsiString& from, const AnsiString& to);

// Decimal text of an integer as "%i" writes it.
AnsiString IntToStr(long long value);

} // namespace rtl
