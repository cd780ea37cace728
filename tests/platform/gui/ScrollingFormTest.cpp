// A scrolling form: what its scroll bars cover (Range), how far they are
// scrolled (Position, kept within what the range and the window allow) and
// whether they show (Visible).
#include "platform/gui/ScrollingForm.h"
#include "tests/support/WindowTestSupport.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

class ScrollingFormTest : public QObject {
    Q_OBJECT

  private slots:
    void positionStaysWithinTheRange();
    void barsShowOnlyWhenTheRangeExceedsTheWindowAndVisible();
    void controlsLieOnTheScrolledArea();
};

namespace {
// BarOf returns the Qt scroll bar behind the form's bar wrapper, so a test checks what is really
// shown, not what the wrapper reports.
QScrollBar* BarOf(gui::TScrollingForm& form, Qt::Orientation orientation) {
    auto* area = form.findChild<QScrollArea*>();
    return orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
}
} // namespace

void ScrollingFormTest::positionStaysWithinTheRange() {
    gui::TScrollingForm form;
    form.SetClientSize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, testsupport::windowWaitMs));
    struct Case {
        const char* name;
        int range;
        int position;
        int expected;
    };
    // Negative positions go to 0. A range of 50 within the 200-wide window leaves nothing to
    // scroll, so it gives 0. A negative range reads back as Range 0.
    const Case cases[] = {
        {"inside", 1000, 300, 300},
        {"negative shows the start", 1000, -10, 0},
        {"range smaller than the window", 50, 30, 0},
        {"negative range", -5, 30, 0},
    };
    // Both bars get the same range and position, but only the horizontal Range is compared with
    // max(range, 0).
    for (const Case& c : cases) {
        form.HorzScrollBar.SetRange(c.range);
        form.HorzScrollBar.SetPosition(c.position);
        form.VertScrollBar.SetRange(c.range);
        form.VertScrollBar.SetPosition(c.position);
        QVERIFY2(form.HorzScrollBar.Position() == c.expected, c.name);
        QVERIFY2(form.VertScrollBar.Position() == c.expected, c.name);
        QVERIFY2(form.HorzScrollBar.Range() == std::max(c.range, 0), c.name);
    }
    // At most the range less what the window shows.
    form.HorzScrollBar.SetRange(1000);
    form.HorzScrollBar.SetPosition(5000);
    // The upper bound is the range less the viewport's own width, read from Qt rather than assumed
    // to be the 200 asked.
    const int shown = form.findChild<QScrollArea*>()->viewport()->width();
    QCOMPARE(form.HorzScrollBar.Position(), 1000 - shown);
}

void ScrollingFormTest::barsShowOnlyWhenTheRangeExceedsTheWindowAndVisible() {
    gui::TScrollingForm form;
    form.SetClientSize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, testsupport::windowWaitMs));
    // Visible reports the wrapper's flag, true before any range is set.
    QVERIFY(form.HorzScrollBar.Visible());
    // 150 fits within the 200-pixel width, so the horizontal bar stays hidden. 500 exceeds the
    // 100-pixel height, so the vertical bar shows once Qt lays it out, hence the waiting check.
    form.HorzScrollBar.SetRange(150);
    form.VertScrollBar.SetRange(500);
    QTRY_VERIFY_WITH_TIMEOUT(BarOf(form, Qt::Vertical)->isVisible(), testsupport::windowWaitMs);
    QVERIFY(!BarOf(form, Qt::Horizontal)->isVisible());
    // SetVisible(false) hides the vertical bar even though its range still exceeds the window.
    form.VertScrollBar.SetVisible(false);
    QVERIFY(!form.VertScrollBar.Visible());
    QTRY_VERIFY_WITH_TIMEOUT(!BarOf(form, Qt::Vertical)->isVisible(), testsupport::windowWaitMs);
}

void ScrollingFormTest::controlsLieOnTheScrolledArea() {
    gui::TScrollingForm form;
    form.SetClientSize(200, 100);
    // A control parented to ScrolledArea moves with scrolling: at position 5, its x of 10 lands at
    // 5 in the form, and y stays 20.
    auto* control = new QWidget(form.ScrolledArea());
    control->setGeometry(10, 20, 30, 40);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, testsupport::windowWaitMs));
    form.HorzScrollBar.SetRange(1000);
    form.HorzScrollBar.SetPosition(5);
    QCOMPARE(control->mapTo(&form, QPoint(0, 0)), QPoint(5, 20));
}

QTEST_MAIN(ScrollingFormTest)
#include "ScrollingFormTest.moc"
