// Zoom of the options window: the levels the two buttons reach, the two
// rounding rules (controls in integers, the window in floating point), and
// the refusal once the window is not smaller than the screen (1024 x 765).
#include "tests/graph/VantroFixture.h"

#include "graph/OptionsZoom.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"

#include <vector>

namespace {

struct Zoomed {
    int level;
    QSize window;          // outer size
    QRect calcButton;      // B_calc, design 188, 313, 75, 25
    QRect expressionField; // E_expression, design 104, 16, 321, 21
    int fontSize;          // design 8 points
};

} // namespace

class OptionsZoomTest : public VantroTest {
    Q_OBJECT

  private slots:
    void baselineIsTheDesign();
    void buttonsStepTheLevel();
    void zoomInIsRefusedOnceTheWindowIsNotSmallerThanTheScreen();
    void labelsKeepTheirRecordedSizeOverTheirText();

  private:
    void Click(gui::TButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void Expect(const Zoomed& expected);
};

void OptionsZoomTest::Expect(const Zoomed& expected) {
    QCOMPARE(zoomLevel, expected.level);
    QCOMPARE(Options().Width(), expected.window.width());
    QCOMPARE(Options().Height(), expected.window.height());
    QCOMPARE(Options().B_calc->geometry(), expected.calcButton);
    QCOMPARE(Options().E_expression->geometry(), expected.expressionField);
    QCOMPARE(Options().B_calc->FontSize(), expected.fontSize);
    QCOMPARE(Options().Label3->FontSize(), expected.fontSize);
}

// Recorded in the constructor, before the window was shown, and not applied:
// level 1 shows the design layout until a button is clicked.
void OptionsZoomTest::baselineIsTheDesign() {
    QVERIFY(zoomSaved);
    QCOMPARE(zoomLevel, 1);
    QCOMPARE(zoomWindowWidth, 441);
    QCOMPARE(zoomWindowHeight, 346);
    const int calc = 29;
    const std::vector<int> record(std::begin(zoomControlValues[calc]),
                                  std::end(zoomControlValues[calc]));
    QCOMPARE(record, std::vector<int>({8, 188, 313, 75, 25}));
    QCOMPARE(Options().B_calc->geometry(), QRect(188, 313, 75, 25));
    QCOMPARE(Options().ClientWidth(), 441);
}

void OptionsZoomTest::buttonsStepTheLevel() {
    struct Step {
        const char* why;
        bool up;
        Zoomed expected;
    };
    const Step steps[] = {
        {"in from the start", true, {11, {489, 384}, {208, 347, 83, 27}, {115, 17, 356, 23}, 8}},
        {"out again", false, {1, {445, 349}, {189, 316, 75, 25}, {105, 16, 324, 21}, 8}},
        // Controls: -1692 / 100 truncates to -16, so 188 gives 172 and 75 gives
        // 69; the window: 441 - 39.69 = 401.31 gives 401 where the control
        // rule would give 402, and 346 - 31.14 gives 314, not 315.
        {"out to -9", false, {-9, {401, 314}, {172, 285, 69, 23}, {95, 15, 293, 20}, 8}},
        {"out at -9 does nothing",
         false,
         {-9, {401, 314}, {172, 285, 69, 23}, {95, 15, 293, 20}, 8}},
        {"in from -9 comes back to 1",
         true,
         {1, {445, 349}, {189, 316, 75, 25}, {105, 16, 324, 21}, 8}},
        {"in", true, {11, {489, 384}, {208, 347, 83, 27}, {115, 17, 356, 23}, 8}},
        {"in: the font grows from 21",
         true,
         {21, {533, 418}, {227, 378, 90, 30}, {125, 19, 388, 25}, 9}},
    };
    for (const Step& step : steps) {
        Click(step.up ? Options().B_zoomUp : Options().B_zoomDown);
        qInfo("%s", step.why);
        Expect(step.expected);
    }
}

// The test is made at the level before the step: at 121 the zoomed height
// 764.66 is just below the screen's 765, so the step to 131 is made although
// it makes the window 799 high; at 131 every click is refused.
void OptionsZoomTest::zoomInIsRefusedOnceTheWindowIsNotSmallerThanTheScreen() {
    for (int click = 0; click < 12; ++click)
        Click(Options().B_zoomUp);
    QCOMPARE(zoomLevel, 121);
    QCOMPARE(Options().Height(), 764);
    Click(Options().B_zoomUp);
    QCOMPARE(zoomLevel, 131);
    QCOMPARE(Options().Height(), 799);
    QCOMPARE(Options().Width(), 1018);
    Click(Options().B_zoomUp);
    Click(Options().B_zoomUp);
    QCOMPARE(zoomLevel, 131);
    Click(Options().B_zoomDown);
    QCOMPARE(zoomLevel, 121);
}

void OptionsZoomTest::labelsKeepTheirRecordedSizeOverTheirText() {
    const QRect designed = Options().Label17->geometry();
    Click(Options().B_zoomUp);
    Click(Options().B_zoomUp);
    const QRect zoomed = Options().Label17->geometry();
    QCOMPARE(zoomed.left(), designed.left() * 21 / 100 + designed.left());
    QCOMPARE(zoomed.width(), designed.width() * 21 / 100 + designed.width());
    QCOMPARE(Options().Label17->FontSize(), 9);
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<OptionsZoomTest>(argc, argv);
}

#include "OptionsZoomTest.moc"
