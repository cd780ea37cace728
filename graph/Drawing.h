#pragma once
// The world-to-pixel mapping and the two drawing steps of a plot request. They
// read the plot parameters and draw on the canvas they are given.
class InToPostfix;
class PlotWork;
namespace gui {
class TCanvas;
}

// Column of a world x and row of a world y, before truncation.
double CalcX(double x);
double CalcY(double y);

// Axes, arrow heads, letters, labelled and minor ticks, grid lines and the
// origin label. Raises the platform's errors; nothing is caught here. Raises
// PlotTooLong where `work` passes its bound.
void DrawAxis(gui::TCanvas& canvas, PlotWork& work);

// The curve of `expression`, one sample per column of the plot area, evaluated
// by `engine`; a sample that fails is dropped and lifts the pen, but one that
// the engine refuses ("Recursion to high!") ends the curve with that message,
// since every other sample would be refused too. Raises PlotTooLong where `work`
// passes its bound.
void DrawFunction(gui::TCanvas& canvas, InToPostfix& engine, PlotWork& work);
