// Vantro's windows under a window manager that says it answers frame requests
// and never does: the first window shows within the bound the program waits
// for an answer; the program asks once for each kind of window (the options
// window is of fixed size, the graph window can be resized), however often
// it shows them; and both show where the program puts them, with no frame,
// since nothing frames them.
#include "platform/gui/Button.h"
#include "tests/desktop/DesktopSession.h"
#include "tests/desktop/FirstWindowClock.h"
#include "tests/desktop/ServerGeometry.h"
#include "tests/desktop/WindowManagerRequests.h"
#include "tests/desktop/WithinBound.h"
#include "tests/graph/VantroFixture.h"

#include <cstdint>
#include <memory>
#include <vector>

class VantroSilentWindowManagerTest : public VantroTest {
    Q_OBJECT

  private slots:
    // Before the first window is made.
    void initTestCase() { clock_ = std::make_unique<testsupport::FirstWindowClock>(); }
    // First, so that the program has asked nothing before.
    void asksOncePerKindOfWindow();
    void firstWindowShowsWithinTheBound();
    void windowsShowWithoutFrame();

  private:
    std::unique_ptr<testsupport::FirstWindowClock> clock_;
};

// The options window is asked about as it shows, the graph window as the
// first plot shows it; shown again, plotted again, and both made anew and
// shown as at the next start, they are framed alike.
void VantroSilentWindowManagerTest::asksOncePerKindOfWindow() {
    std::vector<std::uint32_t> asked{static_cast<std::uint32_t>(Options().winId())};
    QCOMPARE(testsupport::FrameRequestsToStandIn(), asked);
    StandardPlot(QStringLiteral("x"));
    QVERIFY(Graph().isVisible());
    asked.push_back(static_cast<std::uint32_t>(Graph().winId()));
    QCOMPARE(testsupport::FrameRequestsToStandIn(), asked);

    Graph().close();
    QTest::mouseClick(Options().B_show, Qt::LeftButton);
    QVERIFY(Graph().isVisible());
    StandardPlot(QStringLiteral("-x"));
    Restart();
    StandardPlot(QStringLiteral("x"));
    QVERIFY(Graph().isVisible());
    QCOMPARE(testsupport::FrameRequestsToStandIn(), asked);
}

void VantroSilentWindowManagerTest::firstWindowShowsWithinTheBound() {
    const QString overrun = clock_->Overrun();
    QVERIFY2(overrun.isEmpty(), qPrintable(overrun));
}

void VantroSilentWindowManagerTest::windowsShowWithoutFrame() {
    const QRect options(212, 116, 441, 346);
    COMPARE_WITHIN_BOUND(testsupport::ServerClientRect(Options()), options);
    QCOMPARE(testsupport::ServerOuterRect(Options()), options);
    QCOMPARE(testsupport::OuterRect(Options()), options);

    // A picture of 271 x 143.
    StandardPlot(QStringLiteral("x"));
    const QRect graph(0, 0, 291, 183);
    COMPARE_WITHIN_BOUND(testsupport::ServerClientRect(Graph()), graph);
    QCOMPARE(testsupport::ServerOuterRect(Graph()), graph);
    QCOMPARE(testsupport::OuterRect(Graph()), graph);
}

int main(int argc, char** argv) {
    return testsupport::RunDesktopTest<VantroSilentWindowManagerTest>(
        argc, argv, testsupport::WindowManager::silent);
}

#include "VantroSilentWindowManagerTest.moc"
