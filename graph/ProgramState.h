#pragma once
// Vantro's program-wide state besides the plot parameters (PlotParameters.h)
// and the zoom of the options window (OptionsZoom.h): the two windows, the
// default picture size, the user lists read from the settings file and the
// engine over them.
#include "engine/InToPostfix.h"
#include "engine/List2.h"
#include "platform/rtl/AnsiString.h"

#include <cstdint>
#include <memory>

class TF_options;
class TF_graph;

// The windows; each is set while it exists.
extern TF_options* F_options;
extern TF_graph* F_graph;

// Default picture size shown in the size fields: the screen less 40 and 80.
extern std::int32_t imWidth;
extern std::int32_t imHeight;

extern std::unique_ptr<List2<double>> userVar;
extern std::unique_ptr<List2<AnsiString>> userFunc;
// The program's one engine, over *userVar and *userFunc; made by ReadInifile.
extern std::unique_ptr<InToPostfix> inoutfix;

inline constexpr char INIFILE[] = "Quelvo.ini";

// The default picture size comes from the screen, which is known only once the
// application object exists; the entry point sets it then, before the windows.
void SetDefaultPictureSize();

// Puts every global of the program back to its start value, as the program has
// them before its windows exist: empty lists, no engine, the default picture
// size, the plot parameters and the zoom state at their start.
void ResetProgramState();
