#pragma once
// The line and section rules of Quelvo.ini that the calculator and the plotter
// share. What a data line means stays with each program's own reader.
#include "platform/rtl/AnsiString.h"

#include <functional>
#include <istream>

namespace settings {

enum class Section { None, Variables, Functions, Lines, Options };

// The header line that opens a section, as the writer puts it; "" for None.
const char* HeaderText(Section section);

using DataLineHandler = std::function<void(Section section, const AnsiString& line)>;

// Reads every line (any length; CR LF, LF or a lone CR ends it, the last one
// may lack it), after a UTF-8 byte-order mark at the very start, which is
// skipped. A line that is exactly one of the four headers opens its section;
// every other line goes to onLine with the section of the last header above it
// (None before the first). An exception from onLine ends the reading and
// passes on.
void ReadSections(std::istream& in, const DataLineHandler& onLine);

enum class FileReading {
    NotOpened,   // missing, unreadable, or not a regular file: nothing read
    Complete,    // read to its end
    Interrupted, // a read failed part-way: the lines before it were read
};

// Reads fileName as above when it is a regular file (links followed); a pipe,
// a device or a folder of that name is not opened, and nothing waits for it.
FileReading ReadSectionsFromFile(const char* fileName, const DataLineHandler& onLine);

// Splits a data line at its first '=' and trims both sides (codes 0 to 32);
// false when the line has no '='.
bool SplitNameValue(const AnsiString& line, AnsiString& name, AnsiString& value);

} // namespace settings
