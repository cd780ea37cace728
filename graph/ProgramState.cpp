/*
 * Defines the program-wide globals and puts them back to their start values; ResetProgramState
 * releases the engine before replacing the lists it was made over.
 */
#include "graph/ProgramState.h"

#include "graph/OptionsZoom.h"
#include "graph/PlotParameters.h"
#include "platform/gui/Screen.h"

TF_options* F_options = nullptr;
TF_graph* F_graph = nullptr;
std::int32_t imWidth = 0;
std::int32_t imHeight = 0;
std::unique_ptr<List2<double>> userVar = std::make_unique<List2<double>>();
std::unique_ptr<List2<AnsiString>> userFunc = std::make_unique<List2<AnsiString>>();
std::unique_ptr<InToPostfix> inoutfix;

void SetDefaultPictureSize() {
    // E.g. a 1920 by 1080 screen gives a default picture of 1880 by 1000.
    imWidth = gui::TScreen::Width() - 40;
    imHeight = gui::TScreen::Height() - 80;
}

void ResetProgramState() {
    // Released first, before the lists it was made from are replaced below.
    inoutfix.reset();
    userVar = std::make_unique<List2<double>>();
    userFunc = std::make_unique<List2<AnsiString>>();
    SetDefaultPictureSize();
    ResetPlotParameters();
    ResetZoomState();
}
