#pragma once
// Quelvo.ini as the calculator writes and reads it: user variables, user
// functions, history lines and the zoom level. No Qt, so the fuzz target and
// the benches use exactly what the window uses.
#include "engine/List2.h"
#include "platform/rtl/AnsiString.h"

#include <cstdint>
#include <functional>
#include <istream>

// The lists the file is written from and read into. Walking them moves their
// cursors.
struct SettingsLists {
    List2<double>& userVar;
    List2<AnsiString>& userFunc;
    List2<std::int16_t>& lines;
    // Raised by 1 for each history line read.
    std::int32_t& linesPos;
};

// What a settings file holds, in lists of its own: for readers apart from the
// window, whose lists are the program's globals.
struct SettingsContents {
    List2<double> userVar;
    List2<AnsiString> userFunc;
    List2<std::int16_t> lines;
    std::int32_t linesPos = 0;
    std::int32_t zoomLevel = 0;

    SettingsLists Lists() { return {userVar, userFunc, lines, linesPos}; }
};

// The highest zoom level the reader passes on. Only a hand-edited file goes
// beyond it: at 1000 the window is 11 times its design size, wider than any
// screen the zoom buttons stop at. Zoom's products of a recorded size and the
// level stay far inside 32 bits, and the window stays small enough to draw: at
// 100 000 the toolkit fails to paint it and crashes.
inline constexpr std::int32_t maxZoomLevel = 1000;

// Called with each zoom level as soon as its line is read: 0 or more, at most
// maxZoomLevel.
using ZoomLevelHandler = std::function<void(std::int32_t level)>;

// Appends what the file holds to the lists. A zoom value that is not an
// integer raises EConvertError and ends the reading there; what was read
// before stays. False when a line that holds more than blanks was passed
// over, so that saving the lists would lose it: a line above the first header,
// or one without '=' in "[Variables]", "[Functions]" or "[Options]", or in
// "[Options]" one with a key other than zoom. A header written otherwise, such
// as "[variables]", is one of these lines.
bool ReadSettings(std::istream& in, SettingsLists& lists, const ZoomLevelHandler& onZoom);

struct SettingsFileReading {
    bool opened = false; // a regular file that could be opened for reading
    // Read to its end with no line passed over: the lists and the zoom level
    // hold all it held.
    bool complete = false;
    // A regular file of that name, whether it could be opened or not.
    bool exists = false;
};
// The same from a file, which is read only when it is a regular file (links
// followed): anything else is taken as missing, at once.
SettingsFileReading ReadSettingsFile(const char* fileName, SettingsLists& lists,
                                     const ZoomLevelHandler& onZoom);

// The whole file: sections, CR LF line ends, values in the general format
// with precision 18 under the process-wide number format.
AnsiString SettingsText(SettingsLists& lists, std::int32_t zoomLevel);
