// The window as the first activation leaves it, the status line's texts, and
// the frame of the program (components, number format, activation).
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ArrowGlyph.h"
#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"
#include "platform/gui/TextConversion.h"
#include "platform/rtl/FormatSettings.h"

#include <QImage>
#include <QPainter>

class StartUpTest : public QuelvoTest {
    Q_OBJECT

  private slots:
    void windowStartsShrunkToTheResultRow();
    void statusLineShowsTheExamples();
    void oneEmptyHistoryLineIsActive();
    void lineNumberGrowsToTheLeft();
    void listsStartEmpty();
    void numberFormatIsPointAndBlank();
    void componentsAreInCreationOrder();
    void tabWalksTheControlsInDesignOrder();
    void activatingAgainRunsNoSecondStartUp();
    void statusClickBringsTheExamplesBack();
    void statusDoubleClickShowsTheCredit();
    void helpKeyDoesNothing();
    void arrowGlyphs_data();
    void arrowGlyphs();
};

void StartUpTest::windowStartsShrunkToTheResultRow() {
    // On the offscreen platform the window has no frame: MARGIN is just the 3.
    QCOMPARE(MARGIN, Window().Height() - Window().ClientHeight() + 3);
    QCOMPARE(Window().Height(), MARGIN + 38 + 24);
    QCOMPARE(Window().ClientWidth(), 600);
    // The start-up leaves the shrink button showing "+"; activatingAgainRunsNoSecondStartUp relies
    // on this caption to detect a second start-up.
    QCOMPARE(Window().B_shrink->Caption(), QStringLiteral("+"));
    QCOMPARE(Window().Caption(), QStringLiteral("Quelvo"));
}

void StartUpTest::statusLineShowsTheExamples() {
    const QString shown = Window().StatusPanel->Caption();
    // The checked prefix takes 12 + 43 + 44 + 22 = 121 of the 146 characters; the rest is covered
    // only by the STATUSTEXT comparison.
    QCOMPARE(shown.size(), 146);
    // Compared through the ANSI conversion, so the "²" in the Qt caption has to match the stored
    // constant as well.
    QCOMPARE(gui::ToAnsi(shown), AnsiString(STATUSTEXT));
    QVERIFY(shown.startsWith(QString(12, u' ') +
                             "Function example:  SinAtan(x) = x/sqr(1+x\u00B2)" +
                             QString(44, u' ') + "Variable example:  var"));
    // Both examples fit on the line: drawn where the panel starts its text, the
    // strokes of the closing parenthesis end inside the bevel.
    const gui::TPanel& panel = *Window().StatusPanel;
    // Twice the panel's width, so text that runs past the panel still lands on pixels and gets
    // counted.
    QImage drawn(2 * panel.width(), panel.height(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setFont(panel.font());
    // The text starts where the panel starts its own text, at the contents' left edge plus the
    // indent, with the baseline at half height.
    painter.drawText(QPoint(panel.contentsRect().left() + panel.indent(), panel.height() / 2),
                     shown);
    painter.end();
    // Ends as the rightmost column holding any pixel darker than gray 128; it stays −1 if nothing
    // was drawn.
    int inkRight = -1;
    for (int x = 0; x < drawn.width(); ++x)
        for (int y = 0; y < drawn.height(); ++y)
            if (qGray(drawn.pixel(x, y)) < 128) inkRight = x;
    QVERIFY2(inkRight <= panel.contentsRect().right(), qPrintable(QString::number(inkRight)));
}

void StartUpTest::oneEmptyHistoryLineIsActive() {
    // linesPos 1 and label "1" mean the first activation created exactly one history line.
    QCOMPARE(linesPos, 1);
    QCOMPARE(Window().L_line->Caption(), QStringLiteral("1"));
    lines->GoTo(0);
    QVERIFY(lines->HasCurrent());
    QCOMPARE(lines->GetName(), AnsiString());
    // With an entry at 0 and none at 1, the history holds exactly that one empty-named line.
    lines->GoTo(1);
    QVERIFY(!lines->HasCurrent());
    QVERIFY(Window().E_infix->Text().isEmpty());
    QVERIFY(Window().E_result->Text().isEmpty());
}

// Right-aligned and sized to its text, so a longer number keeps clear of the ':'.
void StartUpTest::lineNumberGrowsToTheLeft() {
    gui::TLabel& number = *Window().L_line;
    const int rightEdge = number.Left() + number.Width();
    // The right edge starts at 25 and must still be 25 after the caption widens.
    QCOMPARE(rightEdge, 16 + 9);
    number.SetCaption(QStringLiteral("1234"));
    QCOMPARE(number.Left() + number.Width(), rightEdge);
    // The width covers the four digits, so the label widened by moving its left edge.
    QVERIFY(number.Width() >= number.fontMetrics().horizontalAdvance(QStringLiteral("1234")));
}

void StartUpTest::listsStartEmpty() {
    QCOMPARE(Window().LB_values->Count(), 0);
    QCOMPARE(Window().LB_functions->Count(), 0);
    // GoTo(0) with no current entry shows that the stored lists are empty too, not just the boxes.
    userVar->GoTo(0);
    QVERIFY(!userVar->HasCurrent());
    userFunc->GoTo(0);
    QVERIFY(!userFunc->HasCurrent());
}

void StartUpTest::numberFormatIsPointAndBlank() {
    QCOMPARE(rtl::FormatSettings.DecimalSeparator, '.');
    // A blank thousands separator is why results read like "20 001" in UserListsTest.
    QCOMPARE(rtl::FormatSettings.ThousandSeparator, ' ');
}

// Zoom walks the components by number, so their order is part of the design.
void StartUpTest::componentsAreInCreationOrder() {
    const QStringList names = {
        "Label_x",    "Label4",    "Label5",      "L_line",       "Label1",       "Label2",
        "Label_xx",   "L_zoom",    "E_infix",     "E_result",     "B_calculate",  "B_clear",
        "B_clearAll", "LB_values", "B_remove",    "B_save",       "LB_functions", "B_up",
        "B_down",     "B_rename",  "CB_fraction", "GroupBox1",    "RB_deg",       "RB_rad",
        "RB_gra",     "RB_dms",    "StatusPanel", "CB_functions", "CB_variables", "B_graphics",
        "B_shrink",   "B_zoomUp",  "B_zoomDown"};
    // The list is compared whole, so adding, removing or reordering a component fails here.
    QCOMPARE(testsupport::ComponentNames(Window()), names);
}

void StartUpTest::tabWalksTheControlsInDesignOrder() {
    // The walk starts from the input line, so the 20 Tab presses end back on E_infix.
    QCOMPARE(QApplication::focusWidget(), Window().E_infix);
    // Qt gives the group of radio buttons one stop, at its first button.
    const QStringList order = {"E_result",     "B_calculate", "B_clear",      "B_clearAll",
                               "RB_deg",       "CB_fraction", "B_remove",     "B_rename",
                               "B_graphics",   "B_save",      "CB_functions", "CB_variables",
                               "LB_functions", "LB_values",   "B_up",         "B_down",
                               "B_shrink",     "B_zoomDown",  "B_zoomUp",     "E_infix"};
    QCOMPARE(testsupport::TabWalk(order.size()), order);
}

// Another window taking the activation, then the calculator again: no second
// history line, no second shrink.
void StartUpTest::activatingAgainRunsNoSecondStartUp() {
    // Sets a caption the start-up never leaves, so the final check can tell whether anything reset
    // the button.
    Window().B_shrink->SetCaption(QStringLiteral("-"));
    QWidget other;
    other.show();
    other.activateWindow();
    // Waits for the activation to really move, with windowWaitMs as the limit, before the
    // calculator is activated again.
    QVERIFY(QTest::qWaitForWindowActive(&other, testsupport::windowWaitMs));
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window(), testsupport::windowWaitMs));
    // A second start-up would have added a history line; index 1 must still be empty.
    QCOMPARE(linesPos, 1);
    lines->GoTo(1);
    QVERIFY(!lines->HasCurrent());
    QCOMPARE(Window().B_shrink->Caption(), QStringLiteral("-"));
}

void StartUpTest::statusClickBringsTheExamplesBack() {
    // Stands in for any error text the program puts on the status line.
    Window().StatusPanel->SetCaption(QStringLiteral("Error in function f(x) : something long"));
    QTest::mouseClick(Window().StatusPanel, Qt::LeftButton);
    QCOMPARE(gui::ToAnsi(Window().StatusPanel->Caption()), AnsiString(STATUSTEXT));
}

void StartUpTest::statusDoubleClickShowsTheCredit() {
    DoubleClick(Window().StatusPanel);
    // The credit replaces the examples on a double click.
    QCOMPARE(Window().StatusPanel->Caption(), QString::fromLatin1(CREATION));
    // Keeps the comparison from passing on an empty CREATION.
    QVERIFY(!Window().StatusPanel->Caption().isEmpty());
}

void StartUpTest::helpKeyDoesNothing() {
    TypeLine(QStringLiteral("1+1"));
    QTest::keyClick(Window().E_infix, Qt::Key_F1);
    // F1 goes both to the input line and to the window, so neither route may react.
    QTest::keyClick(&Window(), Qt::Key_F1);
    QCOMPARE(Window().E_infix->Text(), QStringLiteral("1+1"));
    QVERIFY(Window().E_result->Text().isEmpty());
    // No help or other modal window appeared, no calculation ran, and no error box or message was
    // recorded.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(errorBoxes.isEmpty() && messages.isEmpty());
}

void StartUpTest::arrowGlyphs_data() {
    // The direction is stored as an int and cast back in arrowGlyphs, so the data column needs no
    // metatype registration for ArrowDirection.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("picture");
    // '#' black, '.' grey 191.
    QTest::newRow("up") << static_cast<int>(ArrowDirection::Up)
                        << QStringList{"............", "............", "......#.....",
                                       ".....###....", "....#####...", "............",
                                       "............", "............"};
    // The up picture turned upside down and moved one row lower: the up arrow fills rows 2–4, the
    // down arrow rows 3–5.
    QTest::newRow("down") << static_cast<int>(ArrowDirection::Down)
                          << QStringList{"............", "............", "............",
                                         "....#####...", ".....###....", "......#.....",
                                         "............", "............"};
}

void StartUpTest::arrowGlyphs() {
    QFETCH(int, direction);
    QFETCH(QStringList, picture);
    // Each of the 8 strings gives one pixel row of 12 columns, read as picture[y][x].
    const QImage glyph = ArrowGlyph(static_cast<ArrowDirection>(direction));
    QCOMPARE(glyph.size(), QSize(12, 8));
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QColor expected =
                picture[y][x] == u'#' ? QColor(Qt::black) : QColor(191, 191, 191);
            // Exact colour match: any pixel that is neither pure black nor grey 191 fails.
            QCOMPARE(glyph.pixelColor(x, y), expected);
        }
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<StartUpTest>(argc, argv);
}

#include "StartUpTest.moc"
