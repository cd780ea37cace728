// Quelvo's window under a window manager that says it answers frame requests
// and never does: the first window shows within the bound the program waits
// for an answer; the program asks once for its one kind of window, however
// many windows it shows; the window shows centred with no frame, since
// nothing frames it; and a frame that the window manager states late takes
// nothing off the client area.
#include "calculator/MainWindow.h"
#include "platform/gui/Button.h"
#include "tests/calculator/QuelvoFixture.h"
#include "tests/desktop/DesktopSession.h"
#include "tests/desktop/FirstWindowClock.h"
#include "tests/desktop/ServerGeometry.h"
#include "tests/desktop/WindowManagerRequests.h"
#include "tests/desktop/WithinBound.h"

#include <QScreen>

#include <memory>

namespace {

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
    // Before the first window is made.
    void initTestCase() { clock_ = std::make_unique<testsupport::FirstWindowClock>(); }
    // First, so that the program has asked nothing before.
    void asksOncePerKindOfWindow();
    void firstWindowShowsWithinTheBound();
    void windowShowsCentredWithoutFrame();
    void lateFrameTakesNothingOffTheClientArea();

  private:
    std::unique_ptr<testsupport::FirstWindowClock> clock_;
};

void QuelvoSilentWindowManagerTest::firstWindowShowsWithinTheBound() {
    const QString overrun = clock_->Overrun();
    QVERIFY2(overrun.isEmpty(), qPrintable(overrun));
}

// Shrunk and expanded, and a new window made and shown as at the next start:
// the window manager frames them all alike.
void QuelvoSilentWindowManagerTest::asksOncePerKindOfWindow() {
    const std::vector<std::uint32_t> first{static_cast<std::uint32_t>(Window().winId())};
    QCOMPARE(testsupport::FrameRequestsToStandIn(), first);
    QTest::mouseClick(Window().B_shrink, Qt::LeftButton);
    StartAgain();
    QTest::mouseClick(Window().B_shrink, Qt::LeftButton);
    QCOMPARE(testsupport::FrameRequestsToStandIn(), first);
}

void QuelvoSilentWindowManagerTest::windowShowsCentredWithoutFrame() {
    TF_Quelvo& window = Window();
    const QRect outer = Unframed(window);
    COMPARE_WITHIN_BOUND(testsupport::ServerClientRect(window), outer);
    QCOMPARE(testsupport::ServerOuterRect(window), outer);
    QCOMPARE(testsupport::OuterRect(window), outer);
}

// The form goes by the frame from then on, and the client area keeps its size.
void QuelvoSilentWindowManagerTest::lateFrameTakesNothingOffTheClientArea() {
    TF_Quelvo& window = Window();
    const QRect unframed = Unframed(window);
    COMPARE_WITHIN_BOUND(testsupport::ServerClientRect(window), unframed);
    const QMargins frame(2, 21, 3, 4);
    testsupport::StateFrame(window, frame);
    // Until the form goes by the frame and the server has what the form asked.
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window).size() - window.size(),
                         QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    testsupport::WaitUntilSettled(window);
    QCOMPARE(testsupport::ServerClientRect(window).size(), unframed.size());
}

int main(int argc, char** argv) {
    return testsupport::RunDesktopTest<QuelvoSilentWindowManagerTest>(
        argc, argv, testsupport::WindowManager::silent);
}

#include "QuelvoSilentWindowManagerTest.moc"
