/*
 * Draws plots without windows: the constructor puts the shared plot parameters to the standard 271
 * x 143 view, the drawing methods paint onto a canvas over a white picture, and the query methods
 * read pixels back. Each drawing runs either as a request of its own with a fresh PlotWork or
 * counted into the caller's. The plot parameters are shared, so both the constructor and the
 * destructor reset them.
 */
#include "tests/graph/PlotFixture.h"

#include "graph/Drawing.h"
#include "graph/PlotParameters.h"
#include "graph/PlotWork.h"
#include "tests/support/PictureTestSupport.h"

using testsupport::WhitePicture;

// picture_ must be declared before canvas_, which is built on it.
Plot::Plot(int width, int height) : picture_(WhitePicture(width, height)), canvas_(picture_) {
    ResetPlotParameters();
    imWidth1 = width;
    imHeight1 = height;
    // Taking borderSize off gives the plot area, 256 x 128 in the standard plot.
    imWidthMar = width - borderSize;
    imHeightMar = height - borderSize;
    minX = -8;
    maxX = 8;
    minY = -8;
    maxY = 8;
    labelTicksX = 1;
    labelTicksY = 1;
    fontsize = 9;
    // In this byte order 0x0000FF is red.
    colorIm = 0x0000FF;
}

Plot::~Plot() {
    ResetPlotParameters();
}

void Plot::Axes() {
    PlotWork work(canvas_);
    Axes(work);
}

void Plot::Axes(PlotWork& work) {
    DrawAxis(canvas_, work);
}

void Plot::Curve(const AnsiString& line) {
    PlotWork work(canvas_);
    Curve(line, work);
}

void Plot::Curve(const AnsiString& line, PlotWork& work) {
    // DrawFunction reads the shared expression, so it is set first.
    expression = line;
    DrawFunction(canvas_, engine_, work);
}

bool Plot::WhiteIn(const QRect& area) const {
    // An empty area gives 0 == 0, so it counts as white.
    return Count(area, 0xFFFFFF) == area.width() * area.height();
}

int Plot::Count(const QRect& area, gui::TColor color) const {
    int count = 0;
    // QRect's bottom and right are inside the area, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (At(x, y) == color) ++count;
    return count;
}

bool Plot::ShowsText(int x, int y, const QString& text) const {
    QImage expected = WhitePicture(picture_.size());
    gui::TCanvas writer(expected);
    writer.Font = canvas_.Font;
    writer.Brush = canvas_.Brush;
    writer.TextOut(x, y, text);
    // The cell is where the reference differs from white or the brush filled.
    QImage blank = WhitePicture(picture_.size());
    gui::TCanvas cell(blank);
    cell.Font = canvas_.Font;
    // A black brush makes the whole cell non-white, background included, even where the real brush
    // is white.
    cell.Brush.Color = 0x000000;
    cell.TextOut(x, y, text);
    int cellPixels = 0;
    for (int row = 0; row < picture_.height(); ++row)
        for (int column = 0; column < picture_.width(); ++column) {
            if (blank.pixel(column, row) == qRgb(255, 255, 255)) continue;
            ++cellPixels;
            if (expected.pixel(column, row) != picture_.pixel(column, row)) return false;
        }
    // Only cell pixels are compared; empty text has no cell and gives false.
    return cellPixels > 0;
}
