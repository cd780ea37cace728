#pragma once
// Quelvo's program-wide state: the globals that every part of the window unit
// reads and writes. The lists and the engine are made at static initialization,
// in the order userVar, userFunc, inoutfix, lines, and freed by FormDestroy.
#include "engine/InToPostfix.h"
#include "engine/List2.h"
#include "platform/rtl/AnsiString.h"

#include <cstdint>
#include <memory>

class TF_Quelvo;

// The main window; set while it exists.
extern TF_Quelvo* F_Quelvo;

// Value of the last successful calculation.
extern double result;
extern std::unique_ptr<List2<double>> userVar;
extern std::unique_ptr<List2<AnsiString>> userFunc;
// The program's one engine, over *userVar and *userFunc.
extern std::unique_ptr<InToPostfix> inoutfix;
// History of expression lines: text, value always 0.
extern std::unique_ptr<List2<std::int16_t>> lines;
// 1-based number of the active history line.
extern std::int32_t linesPos;
// Window height beyond the bottom edge of its lowest visible control; set at start-up.
extern std::int32_t MARGIN;
// The zoom: recorded once at the first activation, and the level in percent
// added to every recorded size.
struct ZoomRecord {
    std::int32_t fontSize; // points
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
};
inline constexpr int zoomRecords = 40;
extern bool zoomSaved;
extern std::int32_t zoomLevel;
// Record n belongs to the window's component number n.
extern ZoomRecord zoomControlValues[zoomRecords];
// The window's outer size when recorded (shrunk).
extern std::int32_t zoomWindowWidth;
extern std::int32_t zoomWindowHeight;
// How results are written: ' ' grouped thousands, '.' plain, ',' decimal comma.
extern char separator;

inline constexpr char INIFILE[] = "Quelvo.ini";
// The examples shown in the status line (Windows-1252: 0xB2 is the ²).
inline constexpr char STATUSTEXT[] = "            Function example:  SinAtan(x) = x/sqr(1+x\xB2)"
                                     "                                            "
                                     "Variable example:  var = |ln e -3|+int(17.5/3!)";
inline constexpr char CREATION[] = "Quelvo - calculator for typed formulas";

// Puts every global back to its start value, with new empty lists and engine,
// as static initialization leaves them.
void ResetProgramState();
