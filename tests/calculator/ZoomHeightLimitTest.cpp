// Zoom in on a screen exactly as high as the shrunk window at one level.
#include "tests/calculator/QuelvoFixture.h"
#include "tests/calculator/ZoomLimit.h"

#include "platform/gui/Screen.h"

class ZoomHeightLimitTest : public QuelvoTest {
    Q_OBJECT

  private slots:
    void zoomInStopsWhereTheHeightMeetsTheScreen();
};

// The test is made with the recorded shrunk height, also while expanded.
void ZoomHeightLimitTest::zoomInStopsWhereTheHeightMeetsTheScreen() {
    QTest::mouseClick(Window().B_shrink, Qt::LeftButton);
    CheckZoomInStopsWhereTheWindowMeetsTheScreen(Window(), zoomWindowHeight, gui::TScreen::Height(),
                                                 zoomWindowWidth, gui::TScreen::Width());
    QVERIFY(Window().Height() > gui::TScreen::Height());
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<ZoomHeightLimitTest>(argc, argv);
}

#include "ZoomHeightLimitTest.moc"
