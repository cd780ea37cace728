// The frame of a plot, pixel by pixel, on the standard plot of the fixture:
// the y axis at column 135, the x axis at row 71, x ticks at columns
// 16 v + 135 and y ticks at rows 71 - 8 v.
#include "graph/Drawing.h"
#include "graph/PlotParameters.h"
#include "tests/graph/PlotFixture.h"

#include <QTest>

#include <limits>
#include <string>
#include <vector>

namespace {
constexpr gui::TColor black = 0x000000;
constexpr gui::TColor white = 0xFFFFFF;
constexpr gui::TColor silver = 0xC0C0C0;
constexpr gui::TColor yellow = 0x00FFFF;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

struct Check {
    int x;
    int y;
    gui::TColor color;
};

// What a row of a table changes in the standard plot.
using Setup = void (*)();

QString Failed(const char* why, const Check& check, gui::TColor found) {
    return QString("%1: (%2,%3) is %4, not %5")
        .arg(why)
        .arg(check.x)
        .arg(check.y)
        .arg(found, 6, 16, QChar('0'))
        .arg(check.color, 6, 16, QChar('0'));
}

void VerifyPixels(const Plot& plot, const char* why, const std::vector<Check>& checks) {
    for (const Check& check : checks) {
        const gui::TColor found = plot.At(check.x, check.y);
        QVERIFY2(found == check.color, qPrintable(Failed(why, check, found)));
    }
}

// A row of a table: the standard plot changed by `setup`, its frame drawn.
struct AxesRow {
    const char* why;
    Setup setup;
    std::vector<Check> checks;
    QRect blank = {}; // nothing drawn here
};

void VerifyAxes(const std::vector<AxesRow>& rows) {
    for (const AxesRow& row : rows) {
        Plot plot;
        row.setup();
        plot.Axes();
        VerifyPixels(plot, row.why, row.checks);
        QVERIFY2(row.blank.isNull() || plot.WhiteIn(row.blank), row.why);
    }
}
} // namespace

class DrawAxisTest : public QObject {
    Q_OBJECT

  private slots:
    void axesRunTheirFullLength();
    void arrowHeadsAndLetters();
    void ticks();
    void gridLines();
    void labels();
    void accumulatedTickValue();
    void axisOutsideItsRangeIsLeftOut();
    void errorsEndTheDrawing();
    void walksThatWouldNotEndDrawNoTicks();
};

// The y axis from row 0 to the bottom row, the x axis from column 1 (not 0) to
// the last column; the end pixel of a line is not drawn.
void DrawAxisTest::axesRunTheirFullLength() {
    Plot plot;
    plot.Axes();
    for (int y = 0; y < 143; ++y)
        QVERIFY2(plot.At(135, y) == black, qPrintable(QString("y axis, row %1").arg(y)));
    for (int x = 1; x < 271; ++x)
        QVERIFY2(plot.At(x, 71) == black, qPrintable(QString("x axis, column %1").arg(x)));
    QVERIFY(plot.White(0, 71));
}

void DrawAxisTest::arrowHeadsAndLetters() {
    Plot plot;
    plot.Axes();
    VerifyPixels(plot, "y arrow: (138,5) to (135,0) to (132,5)",
                 {{138, 5, black},
                  {137, 4, black},
                  {137, 3, black},
                  {136, 2, black},
                  {136, 1, black},
                  {134, 1, black},
                  {134, 2, black},
                  {133, 3, black},
                  {133, 4, black},
                  {132, 5, white},
                  {138, 4, white}});
    VerifyPixels(plot, "x arrow: (266,68) to (271,71) to (266,74)",
                 {{266, 68, black},
                  {267, 69, black},
                  {268, 69, black},
                  {269, 70, black},
                  {270, 70, black},
                  {270, 72, black},
                  {269, 72, black},
                  {268, 73, black},
                  {267, 73, black},
                  {266, 74, white},
                  {266, 69, white}});
    QVERIFY(plot.ShowsText(125, 2, "Y"));
    QVERIFY(plot.ShowsText(264, 58, "X"));
}

void DrawAxisTest::ticks() {
    VerifyAxes({
        {"labelled y tick at 1: columns t(AX - 2) to t(AX + 3) - 1",
         [] {},
         {{133, 63, black}, {137, 63, black}, {132, 63, white}, {138, 63, white}}},
        {"labelled y ticks up to both ends of the range",
         [] {},
         {{133, 7, black}, {133, 135, black}}},
        {"labelled x tick at -1: rows t(AY - 2) to t(AY + 3) - 1",
         [] {},
         {{119, 69, black}, {119, 73, black}, {119, 68, white}, {119, 74, white}}},
        {"labelled x ticks up to both ends of the range",
         [] {},
         {{7, 69, black}, {263, 69, black}}},
        // AX = 135.64 and AY = 70.76; the tick at y 1.03 lies on row 62.76 and
        // the one at x -0.96 on column 119.64.
        {"positions truncated, never rounded",
         [] {
             origX = 0.04;
             origY = 0.03;
         },
         {{133, 62, black},
          {137, 62, black},
          {138, 62, white},
          {133, 63, white},
          {119, 68, black},
          {119, 72, black},
          {119, 73, white},
          {120, 69, white}}},
        {"minor ticks at -0.5: columns t(AX - 1) to t(AX + 2) - 1, rows t(AY - 1) to t(AY + 2) - 1",
         [] {
             ticksX = 0.5;
             ticksY = 0.5;
         },
         {{134, 75, black},
          {136, 75, black},
          {133, 75, white},
          {137, 75, white},
          {127, 70, black},
          {127, 72, black},
          {127, 69, white},
          {127, 73, white}}},
        {"no minor ticks for a spacing of 0 or below",
         [] {
             ticksX = -0.5;
             ticksY = 0;
         },
         {{134, 75, white}, {127, 70, white}}},
    });
}

// Grid lines every 3: vertical at columns 39, 87, 183 and 231 from row 7 up to
// row 134, horizontal at rows 23, 47, 95 and 119 from column 7 up to column
// 262, dotted from their start.
void DrawAxisTest::gridLines() {
    Plot plot;
    ::gridLines = true;
    labelTicksX = 3;
    labelTicksY = 3;
    plot.Axes();
    VerifyPixels(plot, "horizontal",
                 {{7, 47, silver},
                  {9, 47, silver},
                  {261, 47, silver},
                  {6, 47, white},
                  {8, 47, white},
                  {263, 47, white}});
    VerifyPixels(plot, "vertical",
                 {{183, 7, silver},
                  {183, 9, silver},
                  {183, 133, silver},
                  {183, 6, white},
                  {183, 8, white},
                  {183, 135, white}});
    VerifyPixels(plot, "the tick drawn over its grid line", {{183, 69, black}, {133, 47, black}});
    QCOMPARE(plot.Canvas().Pen.Color, black);
    QVERIFY(plot.Canvas().Pen.Style == gui::TPenStyle::psSolid);
    QCOMPARE(plot.Canvas().Font.Name, QString("Arial"));
    QCOMPARE(plot.Canvas().Font.Height, 9);
}

// Every text is written on the canvas brush; the brush here is yellow so that
// its cells show.
void DrawAxisTest::labels() {
    struct Text {
        int x;
        int y;
        const char* text;
    };
    struct Row {
        const char* why;
        Setup setup;
        std::vector<Text> texts;
    };
    const Row rows[] = {
        {"origin (0,0) and labels at the ends of both axes",
         [] {},
         {{140, 61, "(0,0)"}, {139, 7, "8"}, {139, 135, "-8"}, {151, 75, "1"}, {7, 75, "-8"}}},
        {"origin label with decimals: at (t(AX + 5), t(AY - 10))",
         [] {
             origX = 1.5;
             origY = -2.25;
         },
         {{164, 79, "(1.5,-2.25)"}}},
        {"at most two decimals", [] { origX = 1.0 / 3; }, {{145, 61, "(0.33,0)"}}},
    };
    for (const Row& row : rows) {
        Plot plot;
        row.setup();
        plot.Canvas().Brush.Color = yellow;
        plot.Axes();
        for (const Text& text : row.texts)
            QVERIFY2(plot.ShowsText(text.x, text.y, text.text), qPrintable(QString(row.why)));
    }
}

// Spacing 0.1 from 0 with a maximum of 1 on a plot area 1890 pixels wide: the
// tenth value is the accumulated 0.9999999999999999, on column 1896.9999999999998
// (1 would be on 1897), labelled 1; the walk then passes 1.
void DrawAxisTest::accumulatedTickValue() {
    Plot plot(1905, 143);
    minX = 0;
    maxX = 1;
    labelTicksX = 0.1;
    plot.Axes();
    VerifyPixels(plot, "tick", {{1896, 69, black}, {1897, 69, white}, {1895, 69, white}});
    QVERIFY(plot.ShowsText(1896, 75, "1"));
}

void DrawAxisTest::axisOutsideItsRangeIsLeftOut() {
    VerifyAxes({
        {"origin x outside: x axis only, no horizontal grid lines",
         [] {
             origX = -9;
             ::gridLines = true;
         },
         {{1, 71, black}, {135, 3, white}, {9, 63, white}, {151, 9, silver}}},
        {"origin y outside: y axis only, no vertical grid lines",
         [] {
             origY = 9;
             ::gridLines = true;
         },
         {{1, 71, white}, {135, 3, black}, {9, 63, silver}, {151, 9, white}}},
        {"origin y not a number: y axis only",
         [] { origY = notANumber; },
         {{1, 71, white}, {135, 3, black}}},
    });
    Plot plot;
    origX = notANumber;
    origY = notANumber;
    plot.Axes();
    QVERIFY(plot.WhiteIn(plot.Picture().rect()));
}

// Nothing is caught: the error ends the drawing and what was drawn stays.
void DrawAxisTest::errorsEndTheDrawing() {
    struct Row {
        const char* why;
        Setup setup;
        std::string error;
        std::vector<Check> drawnBefore;
    };
    const Row rows[] = {
        {"zero width, origin on it: the y axis column is 0 / 0",
         [] { minX = maxX = 0; },
         "Invalid floating point operation",
         {}},
        {"zero width, origin beside it: the x axis stands, its first tick at the origin fails",
         [] {
             minX = maxX = 1;
             labelTicksX = 0;
         },
         "Floating point division by zero",
         {{20, 71, black}}},
        {"zero height, origin on it: the y axis stands, its first tick fails",
         [] {
             minY = maxY = 0;
             labelTicksY = 0;
         },
         "Invalid floating point operation",
         {{135, 20, black}}},
        {"zero height, origin beside it",
         [] {
             minY = maxY = 1;
             labelTicksY = 0;
         },
         "Floating point division by zero",
         {{135, 20, black}}},
        {"font size not a number",
         [] { fontsize = notANumber; },
         "Invalid floating point operation",
         {}},
        {"font size beyond 32 bits",
         [] { fontsize = 3e9; },
         "Invalid floating point operation",
         {}},
        {"font size below 32 bits",
         [] { fontsize = -2147483649.0; },
         "Invalid floating point operation",
         {}},
    };
    for (const Row& row : rows) {
        Plot plot;
        row.setup();
        QCOMPARE(testsupport::PlatformErrorOf([&] { plot.Axes(); }), row.error);
        if (row.drawnBefore.empty()) QVERIFY2(plot.WhiteIn(plot.Picture().rect()), row.why);
        VerifyPixels(plot, row.why, row.drawnBefore);
    }
}

// Such a walk would never end or take an unbounded time; it draws nothing and
// the other walks go on.
void DrawAxisTest::walksThatWouldNotEndDrawNoTicks() {
    VerifyAxes({
        {"tiny labelled x spacing",
         [] {
             labelTicksX = 1e-300;
             ticksX = 0.5;
         },
         {{119, 69, white}, {127, 70, black}, {133, 63, black}}},
        {"negative labelled y spacing",
         [] { labelTicksY = -1; },
         {{133, 63, white}, {133, 79, white}, {119, 69, black}}},
        {"more labelled x ticks than the axis has pixels",
         [] { labelTicksX = 1e-4; },
         {{119, 69, white}, {133, 63, black}}},
        {"tiny minor y spacing", [] { ticksY = 1e-300; }, {{134, 75, white}, {133, 63, black}}},
        {"origin far away: a billion ticks to the range",
         [] { origY = 1e9; },
         {{133, 63, white}, {135, 20, black}}},
        // 0.5 added to 1e16 gives 1e16 again.
        {"too small to move the values",
         [] {
             minY = 1e16;
             maxY = 1e16 + 4;
             origY = 1e16;
             labelTicksY = 0.5;
             labelTicksX = 100;
         },
         {{135, 135, black}},
         QRect(139, 136, 40, 7)},
    });
}

QTEST_MAIN(DrawAxisTest)
#include "DrawAxisTest.moc"
