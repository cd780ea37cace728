// The picture control: its bitmap is made white at the first use of the canvas
// and keeps that size, sizes are bounded, a click fires on release, and the
// control shows what was drawn.
#include "platform/gui/Image.h"

#include "tests/support/TestSupport.h"
#include "tests/support/WindowTestSupport.h"

#include <QTest>

#include <string>

using gui::TImage;

namespace {
// Each pixel is compared with pure white, returning false at the first other one; a null picture
// has no pixels and passes.
bool AllWhite(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}
} // namespace

class ImageTest : public QObject {
    Q_OBJECT

  private slots:
    void pictureIsMadeAtTheFirstUseOfTheCanvas();
    void sizeBelowOneGivesAnEmptyPicture();
    void sidesAboveTheBoundAreRefused();
    void clickFiresOnRelease();
    void showsItsPicture();
};

// The picture stays null after SetBounds until Canvas() is first called. After that, a later
// SetBounds to 50x40 keeps both the same canvas object and the 30x20 size.
void ImageTest::pictureIsMadeAtTheFirstUseOfTheCanvas() {
    TImage image(nullptr);
    image.SetBounds(1, 2, 30, 20);
    QVERIFY(image.Picture().isNull());
    gui::TCanvas& canvas = image.Canvas();
    QCOMPARE(image.Picture().size(), QSize(30, 20));
    QVERIFY(AllWhite(image.Picture()));
    image.SetBounds(0, 0, 50, 40);
    QCOMPARE(&image.Canvas(), &canvas);
    QCOMPARE(image.Picture().size(), QSize(30, 20));
    // The colour is given as 0xBBGGRR: 0x0000FF reads back as red qRgb(255,0,0). (29,19) is the
    // last pixel of a 30x20 picture.
    canvas.SetPixel(29, 19, 0x0000FF);
    QCOMPARE(image.Picture().pixel(29, 19), qRgb(255, 0, 0));
}

// A side of zero or less gives a null picture: drawing through the canvas changes nothing, and
// Pixel answers gui::InvalidColor.
void ImageTest::sizeBelowOneGivesAnEmptyPicture() {
    const QSize sizes[] = {{0, 10}, {10, 0}, {-5, -5}};
    for (const QSize& size : sizes) {
        TImage image(nullptr);
        image.SetBounds(0, 0, size.width(), size.height());
        gui::TCanvas& canvas = image.Canvas();
        canvas.MoveTo(0, 0);
        canvas.LineTo(10, 10);
        canvas.FillRect({0, 0, 10, 10});
        canvas.TextOut(0, 0, "text");
        QVERIFY(image.Picture().isNull());
        QCOMPARE(canvas.Pixel(0, 0), gui::InvalidColor);
    }
}

// Each row starts from 100x50. A refused side leaves that size and the exact error text. 8192 is
// the largest allowed side, and 8193 is refused.
void ImageTest::sidesAboveTheBoundAreRefused() {
    struct Row {
        const char* why;
        void (*resize)(TImage&);
        std::string error;
        QSize after;
    };
    const Row rows[] = {
        {"width",
         [](TImage& image) { image.SetWidth(20000); },
         "Picture size 20000 x 50 is too large: at most 8192 pixels a side",
         {100, 50}},
        {"height",
         [](TImage& image) { image.SetHeight(8193); },
         "Picture size 100 x 8193 is too large: at most 8192 pixels a side",
         {100, 50}},
        {"bounds",
         [](TImage& image) { image.SetBounds(0, 0, 8193, 7); },
         "Picture size 8193 x 7 is too large: at most 8192 pixels a side",
         {100, 50}},
        {"the bound itself",
         [](TImage& image) { image.SetBounds(0, 0, 8192, 8192); },
         "",
         {8192, 8192}},
    };
    for (const Row& row : rows) {
        TImage image(nullptr);
        image.SetBounds(0, 0, 100, 50);
        // PlatformErrorOf runs the resize and returns its error text, or an empty string when none
        // is raised.
        QCOMPARE(testsupport::PlatformErrorOf([&] { row.resize(image); }), row.error);
        QVERIFY2(image.size() == row.after, row.why);
    }
}

void ImageTest::clickFiresOnRelease() {
    TImage image(nullptr);
    image.SetBounds(0, 0, 40, 30);
    int clicks = 0;
    image.OnClick = [&](gui::TObject* sender) {
        QCOMPARE(sender, &image);
        ++clicks;
    };
    image.show();
    // Mouse events are sent only after the window is exposed, so they reach a shown widget.
    QVERIFY(QTest::qWaitForWindowExposed(&image, testsupport::windowWaitMs));
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(5, 5));
    // A press alone must not fire OnClick; only the release that follows counts.
    QCOMPARE(clicks, 0);
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicks, 1);
}

void ImageTest::showsItsPicture() {
    TImage image(nullptr);
    image.SetBounds(0, 0, 40, 30);
    gui::TCanvas& canvas = image.Canvas();
    // In 0xBBGGRR order, 0xFF0000 is blue, so the line shows as qRgb(0,0,255).
    canvas.Pen.Color = 0xFF0000;
    canvas.MoveTo(0, 3);
    canvas.LineTo(40, 3);
    // Widening after drawing keeps the 40x30 picture, so pixel (10,3) still shows the line and
    // (10,4) stays white.
    image.SetBounds(0, 0, 60, 30);
    const QImage shown = image.grab().toImage();
    QCOMPARE(shown.pixel(10, 3), qRgb(0, 0, 255));
    QCOMPARE(shown.pixel(10, 4), qRgb(255, 255, 255));
}

QTEST_MAIN(ImageTest)
#include "ImageTest.moc"
