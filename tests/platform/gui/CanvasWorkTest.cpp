// What the canvas counts of its drawing, for a caller that bounds it: only
// what lies inside the picture, so far-away drawing costs and counts nothing.
#include "platform/gui/Canvas.h"
#include "tests/support/PictureTestSupport.h"

#include <QTest>

#include <functional>
#include <iterator>

class CanvasWorkTest : public QObject {
    Q_OBJECT

  private slots:
    void countsWhatLiesInsideThePicture();
};

void CanvasWorkTest::countsWhatLiesInsideThePicture() {
    // Each case pairs a drawing with the five counts expected from it, listed in the order
    // strokes, strokePixels, filledPixels, texts, textPixels.
    struct Case {
        const char* what;
        std::function<void(gui::TCanvas&)> draw;
        gui::TCanvasWork expected;
    };
    // Each call to line gives a drawing of one MoveTo and LineTo, which the cases expect to count
    // as exactly one stroke.
    const auto line = [](int x0, int y0, int x1, int y1) {
        return [=](gui::TCanvas& canvas) {
            canvas.MoveTo(x0, y0);
            canvas.LineTo(x1, y1);
        };
    };
    // A 20-pixel font writing "WWW" at (5,5) gives a cell wider and higher than the 5 pixels left,
    // so only 5 x 5 = 25 text pixels count.
    const auto text = [](int x, int y) {
        return [=](gui::TCanvas& canvas) {
            canvas.Font.Height = 20;
            canvas.TextOut(x, y, QStringLiteral("WWW"));
        };
    };
    // Worked numbers: line(0,0,10,0) covers x 0..9 without its end pixel, giving 10; FillRect
    // {-5,-5,5,5} keeps 5 x 5 = 25 inside. Drawing far outside still counts its stroke or text,
    // but no pixels.
    const Case cases[] = {
        {"a line leaves out its end pixel", line(0, 0, 10, 0), {1, 10, 0, 0, 0}},
        {"a line far outside", line(-1000, -1000, -500, -2000), {1, 0, 0, 0, 0}},
        {"a line across", line(-5, 5, 15, 5), {1, 10, 0, 0, 0}},
        {"a point inside", [](gui::TCanvas& c) { c.SetPixel(3, 3, 0); }, {1, 1, 0, 0, 0}},
        {"a point outside", [](gui::TCanvas& c) { c.SetPixel(30, 3, 0); }, {1, 0, 0, 0, 0}},
        {"a rectangle over the corner",
         [](gui::TCanvas& c) {
             c.FillRect({-5, -5, 5, 5});
         },
         {0, 0, 25, 0, 0}},
        // The cell is wider and higher than the five pixels left of the picture.
        {"a text over the corner", text(5, 5), {0, 0, 25, 1, 25}},
        {"a text far outside", text(-1000, -1000), {0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh white 10x10 picture, so one case's counts never add to another's.
        QImage picture = testsupport::WhitePicture(10, 10);
        gui::TCanvas canvas(picture);
        canvas.Font.Name = QStringLiteral("Arial");
        c.draw(canvas);
        const gui::TCanvasWork& work = canvas.Work();
        // Copying the fields into matching arrays lets one std::equal check all five, with the
        // case's description naming a failure.
        const std::int64_t counted[] = {work.strokes, work.strokePixels, work.filledPixels,
                                        work.texts, work.textPixels};
        const std::int64_t expected[] = {c.expected.strokes, c.expected.strokePixels,
                                         c.expected.filledPixels, c.expected.texts,
                                         c.expected.textPixels};
        QVERIFY2(std::equal(std::begin(counted), std::end(counted), std::begin(expected)), c.what);
    }
}

QTEST_MAIN(CanvasWorkTest)
#include "CanvasWorkTest.moc"
