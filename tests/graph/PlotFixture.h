#pragma once
// A plot without windows: a white picture and its canvas, an engine over empty
// user lists, the programs' number format, and the plot parameters as a
// request would set them. The standard plot is 271 x 143 pixels with x and y
// from -8 to 8, so the plot area is 256 x 128, x maps to column 16 x + 135
// and y to row 71 - 8 y, exactly: every sample and tick lies on a binary
// fraction. Every plot parameter is put back when the plot ends.
#include "engine/InToPostfix.h"
#include "platform/gui/Canvas.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QRect>

class PlotWork;

class Plot {
  public:
    explicit Plot(int width = 271, int height = 143);
    ~Plot();
    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;

    gui::TCanvas& Canvas() { return canvas_; }
    InToPostfix& Engine() { return engine_; }
    const QImage& Picture() const { return picture_; }

    // Each as a request of its own, or counted in `work`.
    void Axes();
    void Axes(PlotWork& work);
    // Draws the curve of `line`.
    void Curve(const AnsiString& line);
    void Curve(const AnsiString& line, PlotWork& work);

    gui::TColor At(int x, int y) const { return canvas_.Pixel(x, y); }
    bool White(int x, int y) const { return At(x, y) == 0xFFFFFF; }
    // Every pixel of the area is white.
    bool WhiteIn(const QRect& area) const;
    // How many pixels of the area have the colour.
    int Count(const QRect& area, gui::TColor color) const;
    // The area looks as it does after only `text` was written at (x, y) on a
    // white picture with the canvas's font and brush.
    bool ShowsText(int x, int y, const QString& text) const;

  private:
    testsupport::ProgramNumberFormat numberFormat_;
    QImage picture_;
    gui::TCanvas canvas_;
    List2<double> userVar_;
    List2<AnsiString> userFunc_;
    InToPostfix engine_{userVar_, userFunc_};
};
