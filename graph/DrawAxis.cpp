// The frame of a plot: the axes through the origin point with arrow heads and
// letters, labelled ticks with grid lines, minor ticks, and the origin label.
// Later items paint over earlier ones. Nothing here is caught: an error ends
// the drawing and what was drawn stays.
#include "graph/Drawing.h"
#include "graph/PixelPositions.h"
#include "graph/PlotParameters.h"
#include "graph/PlotWork.h"
#include "graph/TickWalk.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/TextConversion.h"
#include "platform/rtl/FloatFormat.h"

namespace {

constexpr gui::TColor black = 0x000000;
constexpr gui::TColor silver = 0xC0C0C0;

QString Label(double value) {
    return gui::ToUnicode(rtl::FormatFloat("#0.##", value));
}

void Line(gui::TCanvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1,
          std::int32_t y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

// Silver and dotted; the pen is black and solid again afterwards.
void GridLine(gui::TCanvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1,
              std::int32_t y1) {
    canvas.Pen.Color = silver;
    canvas.Pen.Style = gui::TPenStyle::psDot;
    Line(canvas, x0, y0, x1, y1);
    canvas.Pen.Color = black;
    canvas.Pen.Style = gui::TPenStyle::psSolid;
}

// The walks of one axis: labelled upward and downward, then, only for a minor
// spacing above 0, minor upward and downward.
struct AxisWalks {
    double origin;
    double min;
    double max;
    double labelSpacing;
    double minorSpacing;
    std::int64_t pixels; // along the axis: no walk places more ticks
};

// Every tick is counted against the request's bound as it is drawn.
void Walk(const AxisWalks& axis, double spacing, PlotWork& work,
          const std::function<void(double)>& tick) {
    const auto counted = [&](double v) {
        tick(v);
        work.Check();
    };
    WalkTicks({axis.origin, spacing, axis.max, WalkDirection::Upward}, axis.pixels, counted);
    WalkTicks({axis.origin, spacing, axis.min, WalkDirection::Downward}, axis.pixels, counted);
}

void WalkAxis(const AxisWalks& axis, PlotWork& work,
              const std::function<void(double)>& labelledTick,
              const std::function<void(double)>& minorTick) {
    Walk(axis, axis.labelSpacing, work, labelledTick);
    if (rtl::CheckedGreater(axis.minorSpacing, 0)) Walk(axis, axis.minorSpacing, work, minorTick);
}

void DrawYAxis(gui::TCanvas& canvas, PlotWork& work, double ax) {
    const std::int32_t bottom = Plus(borderSize, imHeightMar);
    Line(canvas, At(ax), 0, At(ax), bottom);
    canvas.MoveTo(At(ax, 3), 5);
    canvas.LineTo(At(ax), 0);
    canvas.LineTo(At(ax, -3), 5);
    canvas.TextOut(At(ax, -10), 2, "Y");
    work.Check();
    WalkAxis(
        {origY, minY, maxY, labelTicksY, ticksY, std::int64_t{borderSize} + imHeightMar}, work,
        [&](double v) {
            const std::int32_t row = At(CalcY(v));
            if (gridLines) GridLine(canvas, borderSize_2, row, Plus(borderSize_2, imWidthMar), row);
            Line(canvas, At(ax, -2), row, At(ax, 3), row);
            canvas.TextOut(At(ax, 4), row, Label(v));
        },
        [&](double v) {
            const std::int32_t row = At(CalcY(v));
            Line(canvas, At(ax, -1), row, At(ax, 2), row);
        });
}

void DrawXAxis(gui::TCanvas& canvas, PlotWork& work, double ay) {
    const std::int32_t right = Plus(borderSize, imWidthMar);
    Line(canvas, 1, At(ay), right, At(ay));
    canvas.MoveTo(Plus(right, -5), At(ay, -3));
    canvas.LineTo(right, At(ay));
    canvas.LineTo(Plus(right, -5), At(ay, 3));
    canvas.TextOut(Plus(right, -7), At(ay, -13), "X");
    work.Check();
    WalkAxis(
        {origX, minX, maxX, labelTicksX, ticksX, std::int64_t{borderSize} + imWidthMar}, work,
        [&](double v) {
            const std::int32_t column = At(CalcX(v));
            if (gridLines)
                GridLine(canvas, column, borderSize_2, column, Plus(borderSize_2, imHeightMar));
            Line(canvas, column, At(ay, -2), column, At(ay, 3));
            canvas.TextOut(column, At(ay, 4), Label(v));
        },
        [&](double v) {
            const std::int32_t column = At(CalcX(v));
            Line(canvas, column, At(ay, -1), column, At(ay, 2));
        });
}

} // namespace

void DrawAxis(gui::TCanvas& canvas, PlotWork& work) {
    canvas.Font.Name = "Arial";
    canvas.Font.Height = At(fontsize);
    canvas.Pen.Color = black;
    // An origin outside its range, or not a number, leaves that axis out.
    const bool yAxis = minX <= origX && origX <= maxX;
    const bool xAxis = minY <= origY && origY <= maxY;
    double ax = 0;
    double ay = 0;
    if (yAxis) {
        ax = CalcX(origX);
        DrawYAxis(canvas, work, ax);
    }
    if (xAxis) {
        ay = CalcY(origY);
        DrawXAxis(canvas, work, ay);
    }
    if (yAxis && xAxis) {
        canvas.TextOut(At(ax, 5), At(ay, -10), "(" + Label(origX) + "," + Label(origY) + ")");
        work.Check();
    }
}
