// A window's placement as the frame becomes known: a size asked while the
// frame was only guessed keeps its client area once the window manager states
// the real frame, one asked by a stated frame keeps its outer size; the asked
// position becomes a client position only with a stated frame; and once the
// window lies elsewhere than the program put it, a new frame leaves it alone.
#include "platform/gui/WindowPlacement.h"

#include <QTest>

using gui::WindowPlacement;
using Outcome = WindowPlacement::Outcome;

namespace {
const QMargins fluxboxFrame(1, 20, 1, 1);
const QMargins openboxFrame(1, 23, 1, 5);
} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void frameStatedLateKeepsWhatWasAsked_data();
    void frameStatedLateKeepsWhatWasAsked();
    void positionWaitsForAStatedFrame();
    void windowPlacedElsewhereIsLeftAlone_data();
    void windowPlacedElsewhereIsLeftAlone();
};

void WindowPlacementTest::frameStatedLateKeepsWhatWasAsked_data() {
    QTest::addColumn<QMargins>("goneBy");
    QTest::addColumn<bool>("stated");
    QTest::addColumn<QSize>("clientAfterwards");
    // The shrunk calculator: 600 x 65 worked out with no frame at all.
    QTest::newRow("guessed none") << QMargins() << false << QSize(600, 65);
    QTest::newRow("guessed another kind's frame") << openboxFrame << false << QSize(598, 37);
    // Asked by a frame the window manager stated, the outer size is the
    // program's: a new theme's frame comes out of the client area.
    QTest::newRow("stated, then changed") << openboxFrame << true << QSize(598, 44);
}

void WindowPlacementTest::frameStatedLateKeepsWhatWasAsked() {
    QFETCH(QMargins, goneBy);
    QFETCH(bool, stated);
    QFETCH(QSize, clientAfterwards);
    WindowPlacement placement;
    placement.GoBy(goneBy, stated);
    const QSize client = placement.AskOuterSize(QSize(600, 65));
    QCOMPARE(client, QSize(600, 65).shrunkBy(goneBy));
    QCOMPARE(placement.StateFrame(fluxboxFrame, false, {QRect(QPoint(10, 10), client)}),
             Outcome::reapply);
    QCOMPARE(placement.AskedClientSize(), std::optional<QSize>(clientAfterwards));
}

void WindowPlacementTest::positionWaitsForAStatedFrame() {
    WindowPlacement placement;
    placement.AskPosition(QPoint(0, 0));
    placement.GoBy(fluxboxFrame, false);
    QCOMPARE(placement.AskedClientPosition(), std::nullopt);
    placement.GoBy(openboxFrame, true);
    QCOMPARE(placement.AskedClientPosition(), std::optional<QPoint>(QPoint(1, 23)));
    // A frame stated for the window itself is not overruled by its kind's.
    placement.StateFrame(fluxboxFrame, false, {QRect(1, 23, 100, 100)});
    placement.GoBy(openboxFrame, true);
    QCOMPARE(placement.AskedClientPosition(), std::optional<QPoint>(QPoint(1, 20)));
}

void WindowPlacementTest::windowPlacedElsewhereIsLeftAlone_data() {
    QTest::addColumn<bool>("frameStatedBefore");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<bool>("managedState");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("where the program put it, by the old frame")
        << false << QRect(10, 10, 600, 65) << false << Outcome::reapply;
    QTest::newRow("where the program put it, by the new frame")
        << false << QRect(11, 30, 600, 65) << false << Outcome::reapply;
    // fluxbox frames a fixed-size window placed by north-west gravity a pixel
    // above the asked point.
    QTest::newRow("framed by gravity a pixel off")
        << false << QRect(11, 29, 600, 65) << false << Outcome::reapply;
    QTest::newRow("a pixel off a frame stated before")
        << true << QRect(11, 29, 600, 65) << false << Outcome::leaveAlone;
    QTest::newRow("moved by the user")
        << false << QRect(110, 160, 600, 65) << false << Outcome::leaveAlone;
    QTest::newRow("resized by the user")
        << false << QRect(10, 10, 700, 65) << false << Outcome::leaveAlone;
    QTest::newRow("maximized") << false << QRect(10, 10, 600, 65) << true << Outcome::leaveAlone;
}

void WindowPlacementTest::windowPlacedElsewhereIsLeftAlone() {
    QFETCH(bool, frameStatedBefore);
    QFETCH(QRect, client);
    QFETCH(bool, managedState);
    QFETCH(Outcome, outcome);
    WindowPlacement placement;
    placement.GoBy(QMargins(), frameStatedBefore);
    placement.AskPosition(QPoint(10, 10));
    placement.AskClientSize(QSize(600, 65));
    QCOMPARE(placement.StateFrame(fluxboxFrame, managedState, {client}), outcome);
    QCOMPARE(placement.AskedPosition().has_value(), outcome == Outcome::reapply);
    // The same frame again changes nothing.
    QCOMPARE(placement.StateFrame(fluxboxFrame, false, {client}), Outcome::unchanged);
}

QTEST_APPLESS_MAIN(WindowPlacementTest)

#include "WindowPlacementTest.moc"
