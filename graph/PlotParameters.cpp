/*
 * Defines the plot parameters with their start values, and ResetPlotParameters, which restores
 * those values one by one.
 */
#include "graph/PlotParameters.h"

namespace {
constexpr std::int32_t startBorderSize = 15;
} // namespace

// Everything else starts at zero, false or empty.
std::int32_t windowWidth1;
std::int32_t windowHeight1;
std::int32_t imWidth1;
std::int32_t imHeight1;
double origX;
double origY;
double minX;
double maxX;
double minY;
double maxY;
double labelTicksX;
double labelTicksY;
double ticksX;
double ticksY;
double fontsize;
bool gridLines;
AnsiString expression;
bool usePoints;
gui::TColor colorIm;
std::int32_t imWidthMar;
std::int32_t imHeightMar;
std::int32_t borderSize = startBorderSize;
// Integer half of the border: 15 / 2 gives 7, so the plot area is inset by 7 pixels at the left
// and at the top.
std::int32_t borderSize_2 = startBorderSize / 2;
bool firstGraphDone;

void ResetPlotParameters() {
    windowWidth1 = 0;
    windowHeight1 = 0;
    imWidth1 = 0;
    imHeight1 = 0;
    origX = 0;
    origY = 0;
    minX = 0;
    maxX = 0;
    minY = 0;
    maxY = 0;
    labelTicksX = 0;
    labelTicksY = 0;
    ticksX = 0;
    ticksY = 0;
    fontsize = 0;
    gridLines = false;
    expression.clear();
    usePoints = false;
    colorIm = 0;
    imWidthMar = 0;
    imHeightMar = 0;
    // borderSize comes first because the next line derives the half from it.
    borderSize = startBorderSize;
    borderSize_2 = borderSize / 2;
    firstGraphDone = false;
}
