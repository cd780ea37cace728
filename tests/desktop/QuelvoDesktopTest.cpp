// Quelvo's window under a window manager that frames it, whether the window
// manager states the frame before it shows the window, only after, or never:
// the window starts in the middle of the screen; shrunk, expanded and zoomed,
// its client area is as high as its lowest visible control plus 3 pixels and
// as wide as the zoomed design, its frame and title bar lie on the screen,
// and the form says where the frame is; when the window manager's theme
// changes the frame, the window keeps the outer rectangle that the program
// gave it, or stays where the user moved it. The sizes are read back from
// the X server.
#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Panel.h"
#include "tests/calculator/QuelvoFixture.h"
#include "tests/desktop/DesktopSession.h"
#include "tests/desktop/ServerGeometry.h"
#include "tests/desktop/WindowManagerRequests.h"
#include "tests/desktop/WithinBound.h"

#include <QScreen>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <vector>

namespace {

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
    // First, so that its window is the program's first: the one that a
    // window manager which states frames only on mapped windows shows before
    // the program has learnt any.
    void firstWindowStartsInTheMiddleOfTheScreen();
    void windowEndsBelowItsLowestVisibleControl_data();
    void windowEndsBelowItsLowestVisibleControl();
    void frameChangeKeepsTheWindowWhereItIs_data();
    void frameChangeKeepsTheWindowWhereItIs();
    void placementReachesTheServerWhateverQtBelieves();
};

// Centred with its expanded design height and the frame that the program
// knows as it shows the window (none where the window manager states it only
// later, or never), before the start-up shrank it to its result field; a
// frame that comes later takes nothing off the client area.
void QuelvoDesktopTest::firstWindowStartsInTheMiddleOfTheScreen() {
    TF_Quelvo& window = Window();
    // Until the frame has come, wherever it comes, and the form has taken it.
    testsupport::WaitUntilSettled(window);
    COMPARE_WITHIN_BOUND(testsupport::ServerClientRect(window).size(), QSize(600, 38 + 24 + 3));

    // Centred by the frame where the window manager answered in time, which on
    // a loaded machine it may not have done; else as if there were none.
    const QMargins answered = testsupport::DesktopSession::Current().StatesFramesBeforeMapping()
                                  ? testsupport::ServerFrame(window)
                                  : QMargins();
    const QRect screen = window.screen()->availableGeometry();
    const auto middle = [&screen](const QMargins& frame) {
        const QSize outer = designClient.grownBy(frame);
        return QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
    };
    // fluxbox's toolbar may settle its height, and so the work area, a pixel
    // or two after the window was centred in it.
    constexpr int workAreaSettling = 2;
    const auto offCentre = [&] {
        const QPoint corner = testsupport::ServerOuterRect(window).topLeft();
        int off = INT_MAX;
        for (const QMargins& frame : {answered, QMargins()}) {
            const QPoint by = corner - middle(frame);
            off = std::min(off, std::max(std::abs(by.x()), std::abs(by.y())));
        }
        return off;
    };
    VERIFY_WITHIN_BOUND(offCentre() <= workAreaSettling);
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), testsupport::ServerFormRect(window));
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

    const int lowestBottom =
        expanded ? Scaled(341, level) + Scaled(20, level) : Scaled(38, level) + Scaled(24, level);
    const QWidget* lowest = expanded ? static_cast<QWidget*>(window.StatusPanel) : window.E_result;
    QCOMPARE(lowest->geometry().bottom() + 1, lowestBottom);
    COMPARE_WITHIN_BOUND(testsupport::ServerClientRect(window).size(),
                         QSize(Scaled(designClient.width(), level), lowestBottom + 3));
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), testsupport::ServerFormRect(window));
    QVERIFY(testsupport::DrawnFrame(window).top() > 0); // a title bar
    const QRect onScreen = testsupport::ServerOuterRect(window);
    QVERIFY(onScreen.top() >= 0 && onScreen.left() >= 0);

    // A window manager that states the frame before it shows a window lets
    // the program know it from the start: the program's figures are then the
    // design's with that frame.
    if (!testsupport::DesktopSession::Current().StatesFramesBeforeMapping()) return;
    const QSize designOuter = designClient.grownBy(testsupport::ServerFrame(window));
    QCOMPARE(MARGIN, designOuter.height() + 3 - designClient.height());
    QCOMPARE(zoomWindowWidth, designOuter.width());
    QCOMPARE(onScreen.size(),
             QSize(designOuter.width() * (100 + level) / 100, lowestBottom + MARGIN));
}

void QuelvoDesktopTest::frameChangeKeepsTheWindowWhereItIs_data() {
    QTest::addColumn<QPoint>("moveBy");
    QTest::newRow("where the program put it") << QPoint();
    QTest::newRow("moved by the user") << QPoint(100, 150);
}

// A window the user moved stays there, and the form says so. When the frame
// changes, the program's rectangle is kept whole; a window the user moved
// keeps its client area where it is, as the window manager leaves it, and
// reports the new frame round it.
void QuelvoDesktopTest::frameChangeKeepsTheWindowWhereItIs() {
    QFETCH(QPoint, moveBy);
    testsupport::DesktopSession& desktop = testsupport::DesktopSession::Current();
    if (!moveBy.isNull() && !desktop.TakesRequests())
        QSKIP("Only the user's pointer moves a window under this window manager.");
    TF_Quelvo& window = Window();
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), testsupport::ServerFormRect(window));
    const QRect placed = testsupport::OuterRect(window);
    if (!moveBy.isNull()) {
        testsupport::MoveByWindowManager(window,
                                         testsupport::ServerClientRect(window).topLeft() + moveBy);
        COMPARE_WITHIN_BOUND(testsupport::ServerFormRect(window), placed.translated(moveBy));
        COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), placed.translated(moveBy));
    }
    if (!desktop.ChangesTheme()) QSKIP("The window manager changes no frame while it runs.");
    const QMargins frame = testsupport::ServerFrame(window);
    const QRect client = testsupport::ServerClientRect(window);

    desktop.ChangeTheme();
    VERIFY_WITHIN_BOUND(testsupport::ServerFrame(window) != frame);
    const QMargins changed = testsupport::ServerFrame(window);
    const QRect expected = moveBy.isNull() ? placed : client.marginsAdded(changed);
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), expected);
    COMPARE_WITHIN_BOUND(testsupport::ServerOuterRect(window), expected);
    if (!moveBy.isNull()) QCOMPARE(testsupport::ServerClientRect(window), client);
}

// Qt believes a window is where it asked for it until the X server reports
// otherwise, and sends no move to where it believes the window is; when the
// window manager has just moved the window, the program's placement must
// still reach the server.
void QuelvoDesktopTest::placementReachesTheServerWhateverQtBelieves() {
    if (!testsupport::DesktopSession::Current().TakesRequests())
        QSKIP("Only the user's pointer moves a window under this window manager.");
    TF_Quelvo& window = Window();
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), testsupport::ServerFormRect(window));
    const QRect placed = testsupport::OuterRect(window);
    // No event is handled in between, so Qt has not heard of the move yet.
    testsupport::MoveByWindowManager(window, testsupport::ServerClientRect(window).topLeft() +
                                                 QPoint(100, 150));
    window.PlaceAt(placed.left(), placed.top());
    COMPARE_WITHIN_BOUND(testsupport::ServerFormRect(window), placed);
    COMPARE_WITHIN_BOUND(testsupport::OuterRect(window), placed);
}

int main(int argc, char** argv) {
    return testsupport::RunDesktopTest<QuelvoDesktopTest>(argc, argv);
}

#include "QuelvoDesktopTest.moc"
