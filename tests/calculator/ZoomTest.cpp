// Zoom and shrink: the scaling of every control and of the window's width, the
// limits of the buttons, and the heights of the shrunk and expanded window.
#include "tests/calculator/QuelvoFixture.h"
#include "tests/calculator/ZoomLimit.h"

#include "calculator/ProgramState.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"
#include "platform/gui/Screen.h"

#include <QApplication>
#include <QRect>

#include <vector>

namespace {

// A control's place and size within its parent, and its font's point size, taken as one snapshot
// so that two states of the window can be compared control by control.
struct Layout {
    QRect geometry;
    int points;
};

// Entries follow the window's component index n, so two snapshots compare by index only while the
// set and order of components stay the same between them.
std::vector<Layout> Components(const TF_Quelvo& window) {
    std::vector<Layout> all;
    for (int n = 0; n < window.ComponentCount(); ++n) {
        const QWidget* component = window.Components(n);
        all.push_back({component->geometry(), component->font().pointSize()});
    }
    return all;
}

// The integer form of ZoomedSize: the share is cut down before the value is added, so 537 at 15
// gives 8055 / 100 = 80 and then 617, and 40 gives 48 at 20 and 60 at 50.
int Scaled(int value, int level) {
    return value * level / 100 + value;
}

} // namespace

class ZoomTest : public QuelvoTest {
    Q_OBJECT

  private:
    // Each click must step, or the level is out of the screen's reach.
    void ZoomTo(int level) {
        // The direction is chosen anew at each click. The loop ends once the level is reached, or
        // once a click leaves the level unchanged, so a refused step cannot make it loop forever.
        for (int before = -1; zoomLevel != level && zoomLevel != before;) {
            before = zoomLevel;
            QTest::mouseClick(zoomLevel < level ? Window().B_zoomUp : Window().B_zoomDown,
                              Qt::LeftButton);
        }
        QCOMPARE(zoomLevel, level);
    }
    // MARGIN is added as it stands, unscaled by the zoom level.
    int BottomPlusMargin(const QWidget* control) const {
        return control->y() + control->height() + MARGIN;
    }
    // The width follows the recorded width at the level, cut to an int, while the height follows
    // the lowest control shown: E_result when shrunk, StatusPanel when expanded.
    void CheckWindowSize(bool expanded) {
        QCOMPARE(Window().Width(), static_cast<int>(ZoomedSize(zoomWindowWidth, zoomLevel)));
        QCOMPARE(Window().Height(),
                 BottomPlusMargin(expanded ? static_cast<QWidget*>(Window().StatusPanel)
                                           : Window().E_result));
    }

  private slots:
    void designSizesAtALevel_data();
    void designSizesAtALevel();
    void everyComponentScalesFromTheRecordedLayout();
    void zoomInStopsWhereTheWidthMeetsTheScreen();
    void zoomOutFromALevelOfTheFile_data();
    void zoomOutFromALevelOfTheFile();
    void shrinkAndExpandAtAZoom();
    void listRowsGrowWithTheirFont();
};

// Each row gives a control's object name with the geometry and point size it must have at the
// row's level; GroupBox1's x of 48 at 20 and 60 at 50 both come from 40.
void ZoomTest::designSizesAtALevel_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("points");
    // Sizes of the design: 75 becomes 82 at 10 while 13 becomes 14 and 8 stays.
    QTest::newRow("button at 10") << 10 << "B_calculate" << QRect(44, 44, 82, 23) << 8;
    QTest::newRow("input line at 10") << 10 << "E_infix" << QRect(44, 8, 590, 27) << 11;
    QTest::newRow("button at 20") << 20 << "B_calculate" << QRect(48, 48, 90, 25) << 9;
    QTest::newRow("input line at 20") << 20 << "E_infix" << QRect(48, 9, 644, 30) << 12;
    QTest::newRow("list at 20") << 20 << "LB_values" << QRect(451, 134, 241, 270) << 10;
    QTest::newRow("combo box at 20") << 20 << "CB_fraction" << QRect(643, 84, 49, 25) << 9;
    QTest::newRow("bitmap button at 20") << 20 << "B_up" << QRect(692, 9, 19, 14) << 9;
    QTest::newRow("check box at 20") << 20 << "CB_variables" << QRect(451, 114, 16, 20) << 9;
    QTest::newRow("panel at 20") << 20 << "StatusPanel" << QRect(0, 409, 720, 24) << 9;
    // Scaled inside its group box, whose own font stays as designed.
    QTest::newRow("radio button at 20") << 20 << "RB_deg" << QRect(19, 9, 49, 20) << 9;
    QTest::newRow("group box at 20") << 20 << "GroupBox1" << QRect(48, 76, 282, 33) << 8;
    QTest::newRow("group box at 50") << 50 << "GroupBox1" << QRect(60, 96, 352, 42) << 8;
}

void ZoomTest::designSizesAtALevel() {
    QFETCH(int, level);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, points);
    ZoomTo(level);
    // findChild searches the whole tree, so RB_deg is found inside its group box, and its geometry
    // is relative to that box.
    const auto* control = Window().findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->font().pointSize(), points);
    CheckWindowSize(false);
}

// Labels size themselves to their text; zoom still sets the recorded values.
// Back at 0 every control has its recorded layout again.
void ZoomTest::everyComponentScalesFromTheRecordedLayout() {
    // Taken before any zoom, as the reference for every comparison below.
    const std::vector<Layout> recorded = Components(Window());
    ZoomTo(30);
    const std::vector<Layout> zoomed = Components(Window());
    for (std::size_t n = 0; n < recorded.size(); ++n) {
        const QRect& r = recorded[n].geometry;
        const QString name = Window().Components(static_cast<int>(n))->objectName();
        QCOMPARE(zoomed[n].geometry, QRect(Scaled(r.x(), 30), Scaled(r.y(), 30),
                                           Scaled(r.width(), 30), Scaled(r.height(), 30)));
        // GroupBox1 is the one component whose font is compared with its recorded size, not the
        // scaled one.
        const bool groupBox = name == QStringLiteral("GroupBox1");
        QCOMPARE(zoomed[n].points, groupBox ? recorded[n].points : Scaled(recorded[n].points, 30));
    }
    // Equality after going back shows that each level is computed from the recorded values, since
    // the cut-down values at 30 could not be scaled back exactly.
    ZoomTo(0);
    const std::vector<Layout> back = Components(Window());
    for (std::size_t n = 0; n < recorded.size(); ++n) {
        QCOMPARE(back[n].geometry, recorded[n].geometry);
        QCOMPARE(back[n].points, recorded[n].points);
    }
    CheckWindowSize(false);
}

// Here the screen's width is the side that must be met, and the height at the same level must stay
// below the screen's height.
void ZoomTest::zoomInStopsWhereTheWidthMeetsTheScreen() {
    CheckZoomInStopsWhereTheWindowMeetsTheScreen(Window(), zoomWindowWidth, gui::TScreen::Width(),
                                                 zoomWindowHeight, gui::TScreen::Height());
    CheckWindowSize(false);
}

// Each list entry is the level expected after one more click on zoom down, starting from the level
// written in the settings file.
void ZoomTest::zoomOutFromALevelOfTheFile_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("1 stays") << 1 << QList<int>{1, 1};
    QTest::newRow("5 to 0") << 5 << QList<int>{0, 0};
    QTest::newRow("15 to 5 to 0") << 15 << QList<int>{5, 0, 0};
}

void ZoomTest::zoomOutFromALevelOfTheFile() {
    QFETCH(int, level);
    QFETCH(QList<int>, steps);
    // The program is started again so that it reads the level from the file; 537 is E_infix's
    // recorded width, which gives 590 at 10.
    WriteInifile("[Options]\r\nzoom=" + QByteArray::number(level) + "\r\n");
    StartAgain();
    QCOMPARE(zoomLevel, level);
    QCOMPARE(Window().E_infix->width(), Scaled(537, level));
    CheckWindowSize(false);
    for (int expected : steps) {
        QTest::mouseClick(Window().B_zoomDown, Qt::LeftButton);
        QCOMPARE(zoomLevel, expected);
        QCOMPARE(Window().E_infix->width(), Scaled(537, expected));
    }
}

// Zoom keeps the state it finds; shrink and expand use the zoomed controls
// and the unscaled MARGIN.
void ZoomTest::shrinkAndExpandAtAZoom() {
    // Kept so that the last check shows zooming never changed MARGIN.
    const int margin = MARGIN;
    ZoomTo(20);
    // Shrunk at 20: E_result's bottom is 45 + 28, then the margin.
    QCOMPARE(Window().Height(), 45 + 28 + margin);
    QTest::mouseClick(Window().B_shrink, Qt::LeftButton);
    QCOMPARE(Window().B_shrink->Caption(), QStringLiteral("-"));
    // Expanded at 20: StatusPanel's bottom is 409 + 24, as in the design row for the panel at 20.
    QCOMPARE(Window().Height(), 409 + 24 + margin);
    QCOMPARE(QApplication::focusWidget(), Window().E_infix);
    // Zooming while expanded must keep the window expanded.
    ZoomTo(30);
    CheckWindowSize(true);
    ZoomTo(20);
    QCOMPARE(Window().Height(), 409 + 24 + margin);
    QTest::mouseClick(Window().B_shrink, Qt::LeftButton);
    QCOMPARE(Window().B_shrink->Caption(), QStringLiteral("+"));
    QCOMPARE(Window().Height(), 45 + 28 + margin);
    QCOMPARE(MARGIN, margin);
}

// The rows keep their design height of 15 pixels until the zoomed font needs
// more; a row shorter than its font would cut the text.
void ZoomTest::listRowsGrowWithTheirFont() {
    // Two entries, so that two rows exist and their distance can be measured.
    userFunc->Append("f(x)", "x");
    userFunc->Append("g(x)", "x");
    QTest::mouseClick(Window().CB_functions, Qt::LeftButton);
    gui::TListBox* box = Window().LB_functions;
    // Events are processed first so that the list has laid out its rows again after a zoom.
    const auto rowStep = [box] {
        QApplication::processEvents();
        return box->visualItemRect(box->item(1)).top() - box->visualItemRect(box->item(0)).top();
    };
    QCOMPARE(rowStep(), 15);
    ZoomTo(50);
    // At 50 the font is too high for rows of 15, so the rows must grow at least to the font's
    // height.
    QVERIFY(rowStep() >= box->fontMetrics().height());
    QVERIFY(rowStep() > 15);
    ZoomTo(0);
    QCOMPARE(rowStep(), 15);
}

// RunWindowTest runs the slots above as a Qt Test program.
int main(int argc, char** argv) {
    return testsupport::RunWindowTest<ZoomTest>(argc, argv);
}

#include "ZoomTest.moc"
