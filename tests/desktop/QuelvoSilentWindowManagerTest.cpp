// Quelvo's window under a window manager that says it answers frame requests
// and never does: the window shows, centred with no frame, since nothing frames
// it; and a frame that the window manager states late keeps the client area
// the program set, and the outer rectangle where the program put it.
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
    void lateFrameKeepsTheClientArea();
};

void QuelvoSilentWindowManagerTest::windowShowsCentredWithoutFrame() {
    TF_Quelvo& window = Window();
    const QRect outer = Unframed(window);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerClientRect(window), outer, settleBound);
    QCOMPARE(testsupport::ServerOuterRect(window), outer);
    QCOMPARE(testsupport::OuterRect(window), outer);
}

// The start-up worked out the shrunk height from no frame at all; a frame
// that cut it would hide the result field.
void QuelvoSilentWindowManagerTest::lateFrameKeepsTheClientArea() {
    TF_Quelvo& window = Window();
    const QRect unframed = Unframed(window);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerClientRect(window), unframed, settleBound);
    const QMargins frame(2, 21, 3, 4);
    testsupport::StateFrame(window, frame);
    const QRect client = unframed.translated(frame.left(), frame.top());
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerClientRect(window), client, settleBound);
    QCOMPARE(client.size(), QSize(600, 65));
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::OuterRect(window), client.marginsAdded(frame),
                              settleBound);
}

int main(int argc, char** argv) {
    return testsupport::RunDesktopTest<QuelvoSilentWindowManagerTest>(
        argc, argv, testsupport::WindowManager::silent);
}

#include "QuelvoSilentWindowManagerTest.moc"
