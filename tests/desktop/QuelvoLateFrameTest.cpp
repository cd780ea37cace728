// Quelvo's first window under a window manager that leaves the frame request
// unanswered and states the frame only once it has mapped the window, as
// fluxbox does: the frame that comes late takes nothing off the client area
// that the program sets, at the start (600 x 65 at zoom 0) and after.
#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "tests/calculator/QuelvoFixture.h"
#include "tests/desktop/DesktopSession.h"
#include "tests/desktop/ServerGeometry.h"
#include "tests/desktop/StandInWindowManager.h"
#include "tests/desktop/WithinBound.h"

namespace {

const QMargins lateFrame(static_cast<int>(testsupport::standin::lateFrame[0]),
                         static_cast<int>(testsupport::standin::lateFrame[2]),
                         static_cast<int>(testsupport::standin::lateFrame[1]),
                         static_cast<int>(testsupport::standin::lateFrame[3]));

} // namespace

class QuelvoLateFrameTest : public QuelvoTest {
    Q_OBJECT

  private slots:
    // One test, so that its window is the program's first: later windows
    // are made knowing the frame.
    void lateFrameTakesNothingOffTheClientArea();
};

// The client area is as wide as the design (zoomed) and ends 3 pixels below
// the lowest visible control: the result field at 38 with height 24, zoomed,
// or the status line at 341 with height 20.
void QuelvoLateFrameTest::lateFrameTakesNothingOffTheClientArea() {
    TF_Quelvo& window = Window();
    COMPARE_WITHIN_BOUND(testsupport::ServerFrame(window), lateFrame);
    // Until the form goes by the frame and the server has what the form asked.
    testsupport::WaitUntilSettled(window);
    QCOMPARE(testsupport::ServerClientRect(window).size(), QSize(600, 38 + 24 + 3));
    QCOMPARE(testsupport::OuterRect(window).size(), QSize(600, 65).grownBy(lateFrame));

    QTest::mouseClick(window.B_zoomUp, Qt::LeftButton);
    QCOMPARE(zoomLevel, 10);
    testsupport::WaitUntilSettled(window);
    QCOMPARE(testsupport::ServerClientRect(window).size(), QSize(660, 41 + 26 + 3));

    QTest::mouseClick(window.B_shrink, Qt::LeftButton);
    testsupport::WaitUntilSettled(window);
    QCOMPARE(testsupport::ServerClientRect(window).size(), QSize(660, 375 + 22 + 3));
}

int main(int argc, char** argv) {
    return testsupport::RunDesktopTest<QuelvoLateFrameTest>(
        argc, argv, testsupport::WindowManager::lateFraming);
}

#include "QuelvoLateFrameTest.moc"
