#pragma once
// The plot parameters: what a plot request fills from the options window and
// the drawing reads. They keep their values between requests.
#include "platform/gui/Canvas.h"
#include "platform/rtl/AnsiString.h"

#include <cstdint>

// Set once, at the first drawing.
extern std::int32_t windowWidth1;
extern std::int32_t windowHeight1;
// Set by every request; the picture keeps the size of the first drawing.
extern std::int32_t imWidth1;
extern std::int32_t imHeight1;
extern double origX;
extern double origY;
extern double minX;
extern double maxX;
extern double minY;
extern double maxY;
extern double labelTicksX;
extern double labelTicksY;
extern double ticksX;
extern double ticksY;
extern double fontsize;
extern bool gridLines;
extern AnsiString expression;
extern bool usePoints;
extern gui::TColor colorIm;
// The plot area: set once, at the first drawing.
extern std::int32_t imWidthMar;
extern std::int32_t imHeightMar;
// Left and top margin of the plot area: borderSize / 2.
extern std::int32_t borderSize_2;
// Total horizontal and total vertical margin around the plot area.
extern std::int32_t borderSize;
// A plot was requested; saving the picture is refused before.
extern bool firstGraphDone;

// Puts every plot parameter back to its start value.
void ResetPlotParameters();
