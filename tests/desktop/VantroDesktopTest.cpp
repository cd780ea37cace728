// Vantro's windows under a window manager that frames them, whether the
// window manager states the frame before it shows a window, only after, or
// never. The options window's zoom scales its outer size, frame included,
// from the design, and keeps every control inside the client area; the first
// plot puts the graph window's frame at the top left corner of the screen
// with the outer size it works out, and once the user maximizes it, it fills
// the work area and stays maximized. The sizes are read back from the X
// server.
#include "graph/OptionsZoom.h"
#include "graph/PlotParameters.h"
#include "platform/gui/Button.h"
#include "tests/desktop/DesktopSession.h"
#include "tests/desktop/ServerGeometry.h"
#include "tests/desktop/WindowManagerRequests.h"
#include "tests/desktop/WithinBound.h"
#include "tests/graph/VantroFixture.h"

#include <QScreen>

#include <vector>

namespace {

// The options window's design: client area 441 x 346 at 212, 116.
constexpr QSize designClient(441, 346);
constexpr QPoint designPlace(212, 116);

enum class Click { zoomUp, zoomDown };
using Clicks = std::vector<Click>;

// The zoomed window size, truncated.
int Zoomed(int size, int level) {
    return static_cast<int>(size * level / 100.0 + size);
}

enum class FirstPlot { defaultPicture, smallPicture, smallPictureAfterShowGraph };

} // namespace

class VantroDesktopTest : public VantroTest {
    Q_OBJECT

  private slots:
    // First, while the window manager has been asked about no window of the
    // graph window's kind yet.
    void hiddenGraphWindowAsksNothing();
    void optionsWindowZoomKeepsEveryControlInside_data();
    void optionsWindowZoomKeepsEveryControlInside();
    void firstPlotPutsTheGraphWindowAtTheTopLeft_data();
    void firstPlotPutsTheGraphWindowAtTheTopLeft();
    void maximizedGraphWindowStaysMaximized();
};

void VantroDesktopTest::optionsWindowZoomKeepsEveryControlInside_data() {
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<int>("level");
    // The design before the first click; then the zoomed design.
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("design, level 1") << Clicks{} << 1 << false;
    QTest::newRow("level 11") << Clicks{Click::zoomUp} << 11 << true;
    QTest::newRow("level 1 after in and out")
        << Clicks{Click::zoomUp, Click::zoomDown} << 1 << true;
    QTest::newRow("level -9") << Clicks{Click::zoomDown} << -9 << true;
    QTest::newRow("level 21") << Clicks{Click::zoomUp, Click::zoomUp} << 21 << true;
}

void VantroDesktopTest::optionsWindowZoomKeepsEveryControlInside() {
    QFETCH(Clicks, clicks);
    QFETCH(int, level);
    QFETCH(bool, zoomed);
    TF_options& window = Options();
    for (const Click click : clicks)
        QTest::mouseClick(click == Click::zoomUp ? window.B_zoomUp : window.B_zoomDown,
                          Qt::LeftButton);
    QCOMPARE(zoomLevel, level);

    // The outer size the program works out, by the frame it knew as the
    // window was made.
    const QSize designOuter(zoomWindowWidth, zoomWindowHeight);
    const QSize outer =
        zoomed ? QSize(Zoomed(designOuter.width(), level), Zoomed(designOuter.height(), level))
               : designOuter;
    NO_MISMATCH_WITHIN_BOUND(testsupport::OuterRectMismatch(window, QRect(designPlace, outer)));
    COMPARE_WITHIN_BOUND(testsupport::ServerClientRect(window).size(), window.size());
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), testsupport::ServerFormRect(window));
    QVERIFY(testsupport::DrawnFrame(window).top() > 0); // a title bar

    const QRect client(QPoint(0, 0), testsupport::ServerClientRect(window).size());
    for (int n = 0; n < window.ComponentCount(); ++n) {
        const QWidget* control = window.Components(n);
        if (control->parentWidget() != &window || !control->isVisible()) continue;
        QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
    }

    // A window manager that states the frame before it shows a window lets
    // the program know it from the start: its design size is then the
    // design's client area with that frame.
    if (testsupport::DesktopSession::Current().StatesFramesBeforeMapping())
        QCOMPARE(designOuter, designClient.grownBy(testsupport::ServerFrame(window)));
}

void VantroDesktopTest::firstPlotPutsTheGraphWindowAtTheTopLeft_data() {
    QTest::addColumn<FirstPlot>("plot");
    QTest::addColumn<QSize>("outer");
    // The screen is 1024 x 768: the default picture is 984 x 688, and its
    // window 1004 x 728, which is also the most the screen allows.
    QTest::newRow("default picture") << FirstPlot::defaultPicture << QSize(1004, 728);
    // A picture of 271 x 143.
    QTest::newRow("small picture") << FirstPlot::smallPicture << QSize(291, 183);
    QTest::newRow("small picture, window shown before")
        << FirstPlot::smallPictureAfterShowGraph << QSize(291, 183);
}

void VantroDesktopTest::firstPlotPutsTheGraphWindowAtTheTopLeft() {
    QFETCH(FirstPlot, plot);
    QFETCH(QSize, outer);
    TF_graph& window = Graph();
    if (plot == FirstPlot::smallPictureAfterShowGraph) {
        QTest::mouseClick(Options().B_show, Qt::LeftButton);
        VERIFY_WITHIN_BOUND(testsupport::DrawnFrame(window).top() > 0);
        testsupport::WaitUntilSettled(window);
    }
    if (plot == FirstPlot::defaultPicture)
        CalcGraph();
    else
        StandardPlot(QStringLiteral("x"));
    QCOMPARE(QSize(windowWidth1, windowHeight1), outer);
    NO_MISMATCH_WITHIN_BOUND(testsupport::OuterRectMismatch(window, QRect(QPoint(0, 0), outer)));
    QVERIFY(testsupport::DrawnFrame(window).top() > 0); // a title bar
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), testsupport::ServerFormRect(window));
}

// The maximized window's frame may differ from the one the first plot sized
// the window by (openbox leaves out the borders); the window fills the work
// area with it, stays so, and reports that.
void VantroDesktopTest::maximizedGraphWindowStaysMaximized() {
    if (!testsupport::DesktopSession::Current().TakesRequests())
        QSKIP("Only the user maximizes a window under this window manager.");
    TF_graph& window = Graph();
    StandardPlot(QStringLiteral("x"));
    NO_MISMATCH_WITHIN_BOUND(testsupport::OuterRectMismatch(window, QRect(0, 0, 291, 183)));
    testsupport::Maximize(window);
    const QRect workArea = window.screen()->availableGeometry();
    VERIFY_WITHIN_BOUND(testsupport::ServerSaysMaximized(window));
    COMPARE_WITHIN_BOUND(testsupport::ServerOuterRect(window), workArea);
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), workArea);
    testsupport::WaitUntilSettled(window);
    QCOMPARE(testsupport::ServerOuterRect(window), workArea);
    QCOMPARE(testsupport::OuterRect(window), workArea);
    QVERIFY(testsupport::ServerSaysMaximized(window));
    VERIFY_WITHIN_BOUND(window.isMaximized()); // Qt hears of the state by its own event
}

// Asking the window manager about a window needs its native window; the graph
// window, placed and sized but never shown, has none.
void VantroDesktopTest::hiddenGraphWindowAsksNothing() {
    QVERIFY(Options().isVisible());
    QVERIFY(!Graph().isVisible());
    QVERIFY(!Graph().testAttribute(Qt::WA_WState_Created));
}

int main(int argc, char** argv) {
    return testsupport::RunDesktopTest<VantroDesktopTest>(argc, argv);
}

#include "VantroDesktopTest.moc"
