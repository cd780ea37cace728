// The canvas: lines pixel by pixel (end pixel left out, dotted pen, clipping
// that keeps exactly the pixels of the whole line), pixels, filling and text.
#include "platform/gui/Canvas.h"
#include "tests/support/PictureTestSupport.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

#include <climits>

using gui::TCanvas;
using gui::TPenStyle;
using testsupport::WhitePicture;

namespace {
// Black and white read the same either way; the other colours here have red in the lowest byte, as
// pixelsInTheColourOrderOfTColor shows.
constexpr gui::TColor white = 0xFFFFFF;
constexpr gui::TColor black = 0x000000;

// One text row per picture row: '#' where a pixel is not white.
QStringList Drawn(const QImage& picture) {
    QStringList rows;
    for (int y = 0; y < picture.height(); ++y) {
        QString row;
        for (int x = 0; x < picture.width(); ++x)
            row += picture.pixel(x, y) == qRgb(255, 255, 255) ? '.' : '#';
        rows << row;
    }
    return rows;
}

struct Point {
    int x;
    int y;
};

// One line drawn into a new white picture.
QStringList LineDrawn(QSize size, Point from, Point to, TPenStyle style = TPenStyle::psSolid) {
    QImage picture = WhitePicture(size);
    TCanvas canvas(picture);
    canvas.Pen.Style = style;
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
    return Drawn(picture);
}
} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void linesLeaveOutTheirEndPixel();
    void polylineJoinsWithoutGaps();
    void clippedLinesKeepTheWholeLinesPixels();
    void farAwayLinesDrawTheirVisiblePart();
    void pixelsInTheColourOrderOfTColor();
    void fillRectFillsUpToRightAndBottom();
    void textOutFillsItsCellWithTheBrush();
    void textHeights();
    void textFarAwayOrOnANullPictureDrawsNothing();
};

void CanvasTest::linesLeaveOutTheirEndPixel() {
    struct Row {
        const char* why;
        Point from;
        Point to;
        TPenStyle style;
        QStringList drawn;
    };
    // All rows draw into an 8x3 picture. Shallow, (0,0) to (4,1): column 2 lies half-way at y 0.5,
    // which rounds away from the start's y of 0 to 1, giving (0,0) (1,0) (2,1) (3,1). Reversed
    // from (4,1), the same half rounds to 0, giving (4,1) (3,1) (2,0) (1,0). Dotted leftward from
    // x 7 keeps 7, 5, 3, 1.
    const Row rows[] = {
        {"horizontal", {0, 0}, {5, 0}, TPenStyle::psSolid, {"#####...", "........", "........"}},
        {"leftward", {5, 1}, {0, 1}, TPenStyle::psSolid, {"........", ".#####..", "........"}},
        {"vertical", {2, 0}, {2, 3}, TPenStyle::psSolid, {"..#.....", "..#.....", "..#....."}},
        {"no length, no pixel",
         {3, 1},
         {3, 1},
         TPenStyle::psSolid,
         {"........", "........", "........"}},
        {"diagonal", {0, 0}, {3, 3}, TPenStyle::psSolid, {"#.......", ".#......", "..#....."}},
        // The half-way point rounds away from the start, so the line and its
        // reverse differ.
        {"shallow", {0, 0}, {4, 1}, TPenStyle::psSolid, {"##......", "..##....", "........"}},
        {"shallow reversed",
         {4, 1},
         {0, 0},
         TPenStyle::psSolid,
         {".##.....", "...##...", "........"}},
        {"steep", {0, 0}, {1, 3}, TPenStyle::psSolid, {"#.......", "#.......", ".#......"}},
        {"dotted: every other pixel from the start",
         {0, 2},
         {8, 2},
         TPenStyle::psDot,
         {"........", "........", "#.#.#.#."}},
        {"dotted leftward", {7, 0}, {0, 0}, TPenStyle::psDot, {".#.#.#.#", "........", "........"}},
    };
    for (const Row& row : rows)
        QVERIFY2(LineDrawn({8, 3}, row.from, row.to, row.style) == row.drawn, row.why);
}

void CanvasTest::polylineJoinsWithoutGaps() {
    // Each LineTo starts where the last one ended and the last one left that pixel out, so every
    // corner is drawn exactly once; the final end (0,3) stays white.
    QImage picture = WhitePicture(6, 4);
    TCanvas canvas(picture);
    canvas.Pen.Color = 0x0000FF;
    canvas.MoveTo(0, 0);
    canvas.LineTo(4, 0);
    canvas.LineTo(4, 3);
    canvas.LineTo(0, 3);
    QCOMPARE(Drawn(picture), QStringList({"#####.", "....#.", "....#.", ".####."}));
    // Pixel gives back the TColor that was set, not the picture's own order of colours.
    QCOMPARE(canvas.Pixel(4, 0), gui::TColor{0x0000FF});
}

// A line drawn into a small picture has exactly the pixels that the same line
// has inside that area when drawn whole into a picture large enough to hold it.
void CanvasTest::clippedLinesKeepTheWholeLinesPixels() {
    constexpr int width = 40;
    constexpr int height = 30;
    constexpr int reach = 300; // ends lie up to this far outside the small picture
    // A fixed seed draws the same 2000 lines on every run, so a failure can be repeated.
    QRandomGenerator random(20261214);
    // bounded excludes its upper end, so every end lies within [-reach, width + reach) and,
    // shifted by reach, inside the 340x330 whole picture, which is therefore never clipped.
    QImage whole = WhitePicture(width + 2 * reach, height + 2 * reach);
    QImage clipped = WhitePicture(width, height);
    for (int line = 0; line < 2000; ++line) {
        const int x0 = random.bounded(-reach, width + reach);
        const int y0 = random.bounded(-reach, height + reach);
        const int x1 = random.bounded(-reach, width + reach);
        const int y1 = random.bounded(-reach, height + reach);
        // Odd lines are dotted, which checks that clipping keeps the dots in step with the true
        // start even when that start lies outside.
        const TPenStyle style = line % 2 == 0 ? TPenStyle::psSolid : TPenStyle::psDot;
        whole.fill(Qt::white);
        clipped.fill(Qt::white);
        TCanvas wholeCanvas(whole);
        TCanvas clippedCanvas(clipped);
        wholeCanvas.Pen.Style = style;
        clippedCanvas.Pen.Style = style;
        wholeCanvas.MoveTo(x0 + reach, y0 + reach);
        wholeCanvas.LineTo(x1 + reach, y1 + reach);
        clippedCanvas.MoveTo(x0, y0);
        clippedCanvas.LineTo(x1, y1);
        const QImage expected = whole.copy(reach, reach, width, height);
        // The message names the line's ends so the case can be drawn again by hand.
        if (clipped != expected)
            QFAIL(qPrintable(QString("line (%1,%2)-(%3,%4)").arg(x0).arg(y0).arg(x1).arg(y1)));
    }
}

// Ends two billion pixels away: the visible part is the ideal line's pixels,
// a half rounding away from the start.
void CanvasTest::farAwayLinesDrawTheirVisiblePart() {
    struct Row {
        const char* why;
        Point from;
        Point to;
        QStringList drawn;
    };
    // The picture is 6x4. INT_MIN to INT_MAX spans 2^32 − 1 in each direction, more than an int
    // holds, with slope exactly 1.
    const Row rows[] = {
        {"horizontal", {-2000000000, 1}, {2000000000, 1}, {"......", "######", "......", "......"}},
        {"vertical", {4, 2000000000}, {4, -2000000000}, {"....#.", "....#.", "....#.", "....#."}},
        {"diagonal",
         {INT_MIN, INT_MIN},
         {INT_MAX, INT_MAX},
         {"#.....", ".#....", "..#...", "...#.."}},
        // Slope 1/2 through (2, 1): rows 1 + floor((x - 1) / 2).
        {"slope one half",
         {-1999999998, -999999999},
         {2000000002, 1000000001},
         {"#.....", ".##...", "...##.", ".....#"}},
        {"passes by",
         {-2000000000, -5},
         {2000000000, -4},
         {"......", "......", "......", "......"}},
    };
    for (const Row& row : rows)
        QVERIFY2(LineDrawn({6, 4}, row.from, row.to) == row.drawn, row.why);
}

void CanvasTest::pixelsInTheColourOrderOfTColor() {
    QImage picture = WhitePicture(3, 2);
    TCanvas canvas(picture);
    canvas.SetPixel(0, 0, 0x0000FF);
    canvas.SetPixel(1, 0, 0xFF0000);
    // Both points lie outside the 3x2 picture and are ignored rather than wrapped or clamped.
    canvas.SetPixel(-1, 0, black);
    canvas.SetPixel(3, 1, black);
    // TColor 0x0000FF lands in the picture as pure red, so red is TColor's lowest byte and blue
    // its highest.
    QCOMPARE(picture.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(picture.pixel(1, 0), qRgb(0, 0, 255));
    QCOMPARE(canvas.Pixel(0, 0), gui::TColor{0x0000FF});
    QCOMPARE(canvas.Pixel(2, 1), white);
    // Any point outside the picture, on either side, reads as InvalidColor.
    QCOMPARE(canvas.Pixel(-1, 0), gui::InvalidColor);
    QCOMPARE(canvas.Pixel(0, 2), gui::InvalidColor);
    QCOMPARE(Drawn(picture), QStringList({"##.", "..."}));
}

void CanvasTest::fillRectFillsUpToRightAndBottom() {
    struct Row {
        const char* why;
        gui::TRect rect;
        QStringList drawn;
    };
    // A rect is {left, top, right, bottom}, with right and bottom left out: {1, 1, 3, 2} fills
    // only columns 1 and 2 of row 1. Equal left and right fill nothing, and a reversed rect is not
    // swapped round.
    const Row rows[] = {
        {"inside", {1, 1, 3, 2}, {".....", ".##..", "....."}},
        {"clipped", {-5, -5, 2, 1}, {"##...", ".....", "....."}},
        {"whole and beyond", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {"#####", "#####", "#####"}},
        {"empty", {3, 1, 3, 2}, {".....", ".....", "....."}},
        {"upside down", {3, 2, 1, 1}, {".....", ".....", "....."}},
    };
    for (const Row& row : rows) {
        QImage picture = WhitePicture(5, 3);
        TCanvas canvas(picture);
        canvas.Brush.Color = 0x00FFFF;
        canvas.FillRect(row.rect);
        QVERIFY2(Drawn(picture) == row.drawn, row.why);
        // The colour is checked only for rows whose corner was meant to be filled.
        if (row.drawn[0][0] == '#') QCOMPARE(canvas.Pixel(0, 0), gui::TColor{0x00FFFF});
    }
}

// The cell is the brush's colour wherever the text leaves it; the text is
// black; nothing outside the cell changes.
void CanvasTest::textOutFillsItsCellWithTheBrush() {
    QImage picture = WhitePicture(60, 30);
    TCanvas canvas(picture);
    canvas.Font.Name = "Arial";
    canvas.Font.Height = 12;
    canvas.Brush.Color = 0x00FFFF;
    canvas.TextOut(5, 4, "(0,0)");
    int brush = 0;
    int text = 0;
    int darkest = 255;
    int right = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const gui::TColor pixel = canvas.Pixel(x, y);
            // The cell runs 12 rows, the font's height, down from y 4; it has no right bound
            // because its width follows the text.
            const bool inCell = y >= 4 && y < 16 && x >= 5;
            if (!inCell) {
                QVERIFY2(pixel == white, qPrintable(QString("(%1,%2)").arg(x).arg(y)));
            } else if (pixel == 0x00FFFF) {
                ++brush;
            } else if (pixel != white) {
                ++text;
                darkest = std::min(darkest, qGray(picture.pixel(x, y)));
            }
            // The rightmost non-white pixel, brush or text, measures how wide the cell became.
            if (pixel != white) right = std::max(right, x);
        }
    // The brush covers more of the cell than the glyphs, the glyphs are more than a few stray
    // pixels, at least one is near black, and the cell ends between x 15 and 40.
    QVERIFY(brush > text);
    QVERIFY(text > 10);
    QVERIFY(darkest < 64);
    QVERIFY(right > 15 && right < 40);
}

// A positive height is the cell's, a negative one the em's (its cell a little
// taller), 0 the default; absurd heights are bounded.
void CanvasTest::textHeights() {
    struct Row {
        const char* why;
        int height;
        int firstCellRow; // drawn rows of the cell: [first, last]
        int lastCellRow;
    };
    // Column 0 lies in the cell's brush, so its non-white rows measure the cell: 9 gives rows 0 to
    // 8, an em of 9 gives 10 rows, the default em of 11 gives 12, and both huge heights fill all
    // 40 rows of the picture.
    const Row rows[] = {
        {"cell of 9", 9, 0, 8},
        {"cell of 1", 1, 0, 0},
        {"em of 9", -9, 0, 9},
        {"default em of 11", 0, 0, 11},
        {"huge, bounded", INT_MAX, 0, 39},
        {"huge em, bounded", INT_MIN, 0, 39},
    };
    for (const Row& row : rows) {
        QImage picture = WhitePicture(40, 40);
        TCanvas canvas(picture);
        canvas.Font.Name = "Arial";
        canvas.Font.Height = row.height;
        canvas.Brush.Color = 0x00FF00;
        canvas.TextOut(0, 0, "H");
        int first = -1;
        int last = -1;
        for (int y = 0; y < picture.height(); ++y)
            if (canvas.Pixel(0, y) != white) {
                if (first < 0) first = y;
                last = y;
            }
        QVERIFY2(first == row.firstCellRow && last == row.lastCellRow,
                 qPrintable(QString("%1: rows %2 to %3").arg(row.why).arg(first).arg(last)));
    }
}

void CanvasTest::textFarAwayOrOnANullPictureDrawsNothing() {
    // Positions at the ends of int must not overflow into the picture; at x −2000 the five digits
    // end long before column 0.
    const Point points[] = {{INT_MIN, 0}, {0, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}, {-2000, 5}};
    for (const Point& point : points) {
        QImage picture = WhitePicture(20, 20);
        TCanvas canvas(picture);
        canvas.Font.Height = 12;
        // A black brush would show any pixel of the cell that reached the picture.
        canvas.Brush.Color = black;
        canvas.TextOut(point.x, point.y, "12345");
        QCOMPARE(Drawn(picture), Drawn(WhitePicture(20, 20)));
    }
    QImage none;
    // On a null picture every drawing call does nothing, and reading a pixel gives InvalidColor.
    TCanvas canvas(none);
    canvas.TextOut(0, 0, "text");
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 5);
    canvas.SetPixel(0, 0, black);
    canvas.FillRect({0, 0, 5, 5});
    QCOMPARE(canvas.Pixel(0, 0), gui::InvalidColor);
    QVERIFY(none.isNull());
}

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
