// Quelvo's window under a window manager that frames it: shrunk, expanded and
// zoomed, the window is as high as its lowest visible control plus 3 pixels,
// its outer size is the design's with the frame, and its title bar stays on
// the screen; when the window manager's theme changes the frame, the window
// keeps the outer rectangle that the program gave it, or stays where the user
// moved it. The sizes are read back from the X server.
#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Panel.h"
#include "tests/calculator/QuelvoFixture.h"
#include "tests/desktop/DesktopSession.h"
#include "tests/desktop/ServerGeometry.h"
#include "tests/desktop/WindowManagerRequests.h"

#include <QScreen>

#include <vector>

namespace {

// Long enough for a window manager on a machine under heavy load.
constexpr int settleBound = 30000;

// The design: client area 600 x 361, the result field at 38 with height 24,
// the status line at 341 with height 20.
constexpr QSize designClient(600, 361);

enum class Click { shrink, zoomUp };
using Clicks = std::vector<Click>;

int Scaled(int value, int level) {
    return value * level / 100 + value;
}

} // namespace

class QuelvoDesktopTest : public QuelvoTest {
    Q_OBJECT

  private slots:
    void windowStartsInTheMiddleOfTheScreen();
    void windowEndsBelowItsLowestVisibleControl_data();
    void windowEndsBelowItsLowestVisibleControl();
    void frameChangeKeepsTheWindowWhereItIs_data();
    void frameChangeKeepsTheWindowWhereItIs();
    void placementReachesTheServerWhateverQtBelieves();
};

// Placed with its expanded design height, before the start-up shrank it.
void QuelvoDesktopTest::windowStartsInTheMiddleOfTheScreen() {
    const QMargins frame = testsupport::ServerFrame(Window());
    const QSize outer = designClient.grownBy(frame);
    const QRect screen = Window().screen()->availableGeometry();
    const QPoint middle((screen.width() - outer.width()) / 2,
                        (screen.height() - outer.height()) / 2);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerOuterRect(Window()).topLeft(), middle,
                              settleBound);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::OuterRect(Window()).topLeft(), middle, settleBound);
}

void QuelvoDesktopTest::windowEndsBelowItsLowestVisibleControl_data() {
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("shrunk at start") << Clicks{} << 0 << false;
    QTest::newRow("expanded") << Clicks{Click::shrink} << 0 << true;
    QTest::newRow("zoomed to 10") << Clicks{Click::zoomUp} << 10 << false;
    QTest::newRow("zoomed to 20") << Clicks{Click::zoomUp, Click::zoomUp} << 20 << false;
    QTest::newRow("expanded, zoomed to 20")
        << Clicks{Click::shrink, Click::zoomUp, Click::zoomUp} << 20 << true;
}

void QuelvoDesktopTest::windowEndsBelowItsLowestVisibleControl() {
    QFETCH(Clicks, clicks);
    QFETCH(int, level);
    QFETCH(bool, expanded);
    TF_Quelvo& window = Window();
    for (const Click click : clicks)
        QTest::mouseClick(click == Click::shrink ? window.B_shrink : window.B_zoomUp,
                          Qt::LeftButton);
    QCOMPARE(zoomLevel, level);

    const QMargins frame = testsupport::ServerFrame(window);
    QVERIFY(frame.top() > 0); // openbox draws a title bar
    const QSize designOuter = designClient.grownBy(frame);
    QCOMPARE(MARGIN, designOuter.height() + 3 - designClient.height());
    QCOMPARE(zoomWindowWidth, designOuter.width());

    const int lowestBottom =
        expanded ? Scaled(341, level) + Scaled(20, level) : Scaled(38, level) + Scaled(24, level);
    const QWidget* lowest = expanded ? static_cast<QWidget*>(window.StatusPanel) : window.E_result;
    QCOMPARE(lowest->geometry().bottom() + 1, lowestBottom);
    const QSize outer(designOuter.width() * (100 + level) / 100, lowestBottom + MARGIN);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerOuterRect(window).size(), outer, settleBound);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerClientRect(window).height(), lowestBottom + 3,
                              settleBound);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::OuterRect(window).size(), outer, settleBound);
    const QRect onScreen = testsupport::ServerOuterRect(window);
    QVERIFY(onScreen.top() >= 0 && onScreen.left() >= 0);
}

void QuelvoDesktopTest::frameChangeKeepsTheWindowWhereItIs_data() {
    QTest::addColumn<QPoint>("moveBy");
    QTest::newRow("where the program put it") << QPoint();
    QTest::newRow("moved by the user") << QPoint(100, 150);
}

// The program's rectangle is kept whole; a window the user moved keeps its
// client area where it is, as the window manager leaves it, and reports the
// new frame round it.
void QuelvoDesktopTest::frameChangeKeepsTheWindowWhereItIs() {
    QFETCH(QPoint, moveBy);
    TF_Quelvo& window = Window();
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::OuterRect(window), testsupport::ServerOuterRect(window),
                              settleBound);
    const QRect placed = testsupport::OuterRect(window);
    if (!moveBy.isNull()) {
        testsupport::MoveByWindowManager(window,
                                         testsupport::ServerClientRect(window).topLeft() + moveBy);
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerOuterRect(window), placed.translated(moveBy),
                                  settleBound);
        QTRY_COMPARE_WITH_TIMEOUT(testsupport::OuterRect(window), placed.translated(moveBy),
                                  settleBound);
    }
    const QMargins frame = testsupport::ServerFrame(window);
    const QRect client = testsupport::ServerClientRect(window);

    testsupport::DesktopSession::Current().ChangeTheme();
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::ServerFrame(window) != frame, settleBound);
    const QMargins changed = testsupport::ServerFrame(window);
    const QRect expected = moveBy.isNull() ? placed : client.marginsAdded(changed);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::OuterRect(window), expected, settleBound);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerOuterRect(window), expected, settleBound);
    if (!moveBy.isNull()) QCOMPARE(testsupport::ServerClientRect(window), client);
}

// Qt believes a window is where it asked for it until the X server reports
// otherwise, and sends no move to where it believes the window is; when the
// window manager has just moved the window, the program's placement must
// still reach the server.
void QuelvoDesktopTest::placementReachesTheServerWhateverQtBelieves() {
    TF_Quelvo& window = Window();
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::OuterRect(window), testsupport::ServerOuterRect(window),
                              settleBound);
    const QRect placed = testsupport::OuterRect(window);
    // No event is handled in between, so Qt has not heard of the move yet.
    testsupport::MoveByWindowManager(window, testsupport::ServerClientRect(window).topLeft() +
                                                 QPoint(100, 150));
    window.PlaceAt(placed.left(), placed.top());
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ServerOuterRect(window), placed, settleBound);
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::OuterRect(window), placed, settleBound);
}

int main(int argc, char** argv) {
    return testsupport::RunDesktopTest<QuelvoDesktopTest>(argc, argv);
}

#include "QuelvoDesktopTest.moc"
