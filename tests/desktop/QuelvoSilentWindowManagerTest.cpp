// Quelvo's window under a window manager that says it answers frame requests
// and never does: the window shows, centred with no frame, since nothing frames
// it; and a frame that the window manager states late still gives the window
// the outer rectangle the program asked for.
#include "calculator/MainWindow.h"
#include "tests/calculator/QuelvoFixture.h"
#include "tests/desktop/DesktopSession.h"
#include "tests/desktop/ServerGeometry.h"
#include "tests/desktop/WindowManagerRequests.h"

#include <QScreen>

namespace {

// Long enough for a machine under heavy load.
constexpr int settleBound = 30000;

// The design's client area.
constexpr QSize designClient(600, 361);

// Centred with the design's height, before the start-up shrank it.
QPoint Centred(const TF_Quelvo& window) {
    const QRect screen = window.screen()->availableGeometry();
    return {(screen.width() - designClient.width()) / 2,
            (screen.height() - designClient.height()) / 2};
}

// Where the window lies, nothing round it: as wide as the design, as high as
// the start-up left it.
QRect Unframed(const TF_Quelvo& window) {
    return {Centred(window), QSize(designClient.width(), window.ClientHeight())};
}

} // namespace

class QuelvoSilentWindowManagerTest : public QuelvoTest {
    Q_OBJECT

  private slots:
    void windowShowsCentredWithoutFrame();
    void lateFrameKeepsTheProgramsRectangle();
};

void QuelvoSilentWindowManagerTest::windowShowsCentredWithoutFrame() {
    TF_Quelvo& window = Window();
    const QRect outer = Unframed(window);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerClientRect(window), outer, settleBound);
    QCOMPARE(testsupport::ServerOuterRect(window), outer);
    QCOMPARE(testsupport::OuterRect(window), outer);
}

void QuelvoSilentWindowManagerTest::lateFrameKeepsTheProgramsRectangle() {
    TF_Quelvo& window = Window();
    const QRect outer = Unframed(window);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerClientRect(window), outer, settleBound);
    const QMargins frame(2, 21, 3, 4);
    testsupport::StateFrame(window, frame);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerClientRect(window), outer.marginsRemoved(frame),
                              settleBound);
    QCOMPARE(testsupport::OuterRect(window), outer);
}

int main(int argc, char** argv) {
    return testsupport::RunDesktopTest<QuelvoSilentWindowManagerTest>(
        argc, argv, testsupport::WindowManager::silent);
}

#include "QuelvoSilentWindowManagerTest.moc"
