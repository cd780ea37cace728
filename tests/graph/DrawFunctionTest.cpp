// The curve, pixel by pixel, on the standard plot of the fixture: sample k of
// 0 to 256 lies at x = -8 + k / 16, column 7 + k, row 71 - 8 y, and rows
// outside the picture (143 rows) are drawn at -1 or 144 in lines mode.
#include "graph/Drawing.h"
#include "graph/PlotParameters.h"
#include "tests/graph/PlotFixture.h"
#include "tests/support/PictureTestSupport.h"

#include <QTest>

#include <limits>
#include <string>

namespace {
constexpr gui::TColor red = 0x0000FF;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The standard plot's samples of f, drawn as the curve should be: a polyline
// (without jumps) or single pixels.
QImage ExpectedCurve(const QImage& picture, double (*f)(double), bool points) {
    QImage expected = testsupport::WhitePicture(picture.size());
    gui::TCanvas canvas(expected);
    canvas.Pen.Color = red;
    for (int k = 0; k <= 256; ++k) {
        const double row = 71 - 8 * f(-8 + k / 16.0);
        const int column = 7 + k;
        if (points) {
            canvas.SetPixel(column, static_cast<int>(row), red);
            continue;
        }
        const int drawnRow = row > 143 ? 144 : row < 0 ? -1 : static_cast<int>(row);
        if (k == 0)
            canvas.MoveTo(column, drawnRow);
        else
            canvas.LineTo(column, drawnRow);
    }
    return expected;
}

QRect PictureRow(int y) {
    return QRect(0, y, 271, 1);
}

using Setup = void (*)();
} // namespace

class DrawFunctionTest : public QObject {
    Q_OBJECT

  private slots:
    void curveThroughItsSamples();
    void clampedRunAlongRowMinusOne();
    void topMarginAndRowsBetweenMinusOneAndZero();
    void noLineAcrossAPole();
    void droppedSamplesLiftThePen();
    void colourAndSecondCurve();
    void nothingDrawn();
};

void DrawFunctionTest::curveThroughItsSamples() {
    struct Row {
        const char* line;
        double (*f)(double);
        bool points;
    };
    const Row rows[] = {
        {"x^2", [](double x) { return x * x; }, false},
        {"x^3", [](double x) { return x * x * x; }, false},
        {"x^3", [](double x) { return x * x * x; }, true},
        {"x/2-1", [](double x) { return x / 2 - 1; }, false},
    };
    for (const Row& row : rows) {
        Plot plot;
        usePoints = row.points;
        plot.Curve(row.line);
        QVERIFY2(plot.Picture() == ExpectedCurve(plot.Picture(), row.f, row.points), row.line);
    }
}

// x^3: the sample at x 2.0625 lies on row 0.8, the next one above the picture,
// so a line runs from column 168 up to row -1 and the rest runs along row -1,
// outside the bitmap.
void DrawFunctionTest::clampedRunAlongRowMinusOne() {
    Plot plot;
    plot.Curve("x^3");
    QCOMPARE(plot.At(168, 0), red);
    QCOMPARE(plot.Count(PictureRow(0), red), 1);
}

void DrawFunctionTest::topMarginAndRowsBetweenMinusOneAndZero() {
    struct Row {
        const char* why;
        const char* line;
        bool points;
        int row;
        int redPixels;
    };
    const Row rows[] = {
        // Row 3, in the top margin: a line through 257 samples leaves out the
        // last one's pixel.
        {"a little above maxY, not clamped", "8.5", false, 3, 256},
        {"row -0.5 in points mode truncates to row 0", "8.9375", true, 0, 257},
        {"row -0.5 in lines mode clamps to row -1", "8.9375", false, 0, 0},
    };
    for (const Row& row : rows) {
        Plot plot;
        usePoints = row.points;
        plot.Curve(row.line);
        QVERIFY2(plot.Count(PictureRow(row.row), red) == row.redPixels, row.why);
        if (row.redPixels > 0) QVERIFY2(plot.At(7, row.row) == red, row.why);
    }
}

// Between x 1.5625 (column 160, far above) and 1.625 (column 161, far below)
// tan has a pole; the same at -pi/2 (columns 109, 110) and 3 pi/2 (210, 211).
void DrawFunctionTest::noLineAcrossAPole() {
    Plot plot;
    plot.Curve("tan(x)");
    const int poles[] = {109, 160, 210};
    for (const int column : poles)
        QVERIFY2(plot.WhiteIn(QRect(column, 10, 2, 120)), qPrintable(QString::number(column)));
    QVERIFY(plot.Count(plot.Picture().rect(), red) > 200);
}

void DrawFunctionTest::droppedSamplesLiftThePen() {
    struct Row {
        const char* why;
        const char* line;
        bool points;
        QRect blank;
        QPoint drawn;
    };
    const Row rows[] = {
        {"sqr(x): no number below 0; the curve starts with a move at x 0", "sqr(x)", false,
         QRect(0, 0, 135, 143), QPoint(135, 71)},
        // exp(1000 x) for x > 0 is beyond the picture (rows below -2^31) or
        // infinite: no pixel in points mode.
        {"points mode drops rows beyond 32 bits and infinite ones", "exp(1000*x)", true,
         QRect(0, 0, 271, 63), QPoint(135, 63)},
    };
    for (const Row& row : rows) {
        Plot plot;
        usePoints = row.points;
        plot.Curve(row.line);
        QVERIFY2(plot.WhiteIn(row.blank), row.why);
        QVERIFY2(plot.At(row.drawn.x(), row.drawn.y()) == red, row.why);
    }
}

// The curve's colour; a second curve starts with a move, never joined to the
// end of the first.
void DrawFunctionTest::colourAndSecondCurve() {
    Plot plot;
    colorIm = 0xFF0000;
    plot.Curve("2");
    plot.Curve("-2");
    QCOMPARE(plot.Count(PictureRow(55), 0xFF0000), 256);
    QCOMPARE(plot.Count(PictureRow(87), 0xFF0000), 256);
    QVERIFY(plot.WhiteIn(QRect(7, 56, 257, 31)));
}

void DrawFunctionTest::nothingDrawn() {
    struct Row {
        const char* why;
        int width;
        Setup setup;
        const char* line;
        std::string error;
    };
    const Row rows[] = {
        {"undefined name", 271, [] {}, "k*x", ""},
        {"empty expression", 271, [] {}, "", ""},
        {"syntax error", 271, [] {}, "x+", ""},
        {"zero height: every row is a division by zero", 271, [] { minY = maxY = 1; }, "x", ""},
        {"zero height, 0 / 0", 271, [] { minY = maxY = 0; }, "0", ""},
        {"reversed range", 271,
         [] {
             minX = 8;
             maxX = -8;
         },
         "x", ""},
        {"range not a number", 271, [] { minX = notANumber; }, "x", ""},
        {"zero width would never advance", 271, [] { minX = maxX = 1; }, "x", ""},
        {"narrower than 15 pixels would never end", 10, [] {}, "x", ""},
        {"15 pixels wide: the step divides by zero", 15, [] {}, "x",
         "Floating point division by zero"},
    };
    for (const Row& row : rows) {
        Plot plot(row.width);
        row.setup();
        QVERIFY2(testsupport::PlatformErrorOf([&] { plot.Curve(row.line); }) == row.error, row.why);
        QVERIFY2(plot.Picture() == testsupport::WhitePicture(plot.Picture().size()), row.why);
        QVERIFY2(plot.Engine().infix == row.line, row.why);
    }
}

QTEST_MAIN(DrawFunctionTest)
#include "DrawFunctionTest.moc"
