// The curve: one sample per column of the plot area, each converted and
// evaluated anew by the engine, drawn as single pixels or as a polyline.
#include "engine/EngineMessages.h"
#include "engine/InToPostfix.h"
#include "graph/Drawing.h"
#include "graph/PixelPositions.h"
#include "graph/PlotParameters.h"
#include "graph/PlotWork.h"
#include "platform/gui/Canvas.h"

#include <string_view>

using rtl::CheckedGreater;
using rtl::CheckedLess;

namespace {

// The polyline's state between samples.
struct Pen {
    double previousRow = -5.0; // unclamped row of the last drawn sample
    bool up = true;
};

// A row outside the picture is drawn one pixel beyond its edge; a sample whose
// row crossed the whole picture since the last one starts a new piece, so a
// pole is not joined across.
void DrawLineSample(gui::TCanvas& canvas, Pen& pen, double column, double row) {
    const double height = imHeight1;
    const bool jump = (CheckedLess(pen.previousRow, 0) && CheckedGreater(row, height)) ||
                      (CheckedGreater(pen.previousRow, height) && CheckedLess(row, 0));
    std::int32_t drawnRow;
    if (CheckedGreater(row, height))
        drawnRow = Plus(imHeight1, 1);
    else if (CheckedLess(row, 0))
        drawnRow = -1;
    else
        drawnRow = At(row);
    if (pen.up || jump)
        canvas.MoveTo(At(column), drawnRow);
    else
        canvas.LineTo(At(column), drawnRow);
    pen.up = false;
    pen.previousRow = row;
}

void DrawSample(gui::TCanvas& canvas, InToPostfix& engine, Pen& pen, double x) {
    engine.ToPostfix("");
    const double y = engine.ToResult(2);
    const double row = CalcY(y);
    const double column = CalcX(x);
    if (usePoints)
        canvas.SetPixel(At(column), At(row), colorIm);
    else
        DrawLineSample(canvas, pen, column, row);
}

} // namespace

void DrawFunction(gui::TCanvas& canvas, InToPostfix& engine, PlotWork& work) {
    engine.infix = expression;
    // Not comparable, or reversed: nothing to draw. An empty range or a picture
    // narrower than 15 pixels would never end the sampling: nothing either.
    if (!(minX <= maxX) || minX == maxX || imWidthMar < 0) return;
    const double step = rtl::CheckedDiv(rtl::CheckedSub(maxX, minX), imWidthMar);
    Pen pen;
    double x = minX;
    do {
        canvas.Pen.Color = colorIm;
        engine.x = x;
        try {
            DrawSample(canvas, engine, pen, x);
        } catch (const ConstantMessage& message) {
            // The language has no conditionals, so every sample does the same
            // work: once one is refused, all the others would be.
            if (std::string_view(message.what()) == msg::RecursionTooHigh) throw;
            pen.up = true;
        } catch (...) {
            // Whatever else failed, engine message or platform error, only
            // drops this sample.
            pen.up = true;
        }
        work.ChargeSample(engine.infix.size());
        const double next = rtl::CheckedAdd(x, step);
        // A step too small to move x would sample the same point for ever.
        if (next == x) return;
        x = next;
    } while (x <= maxX);
}
