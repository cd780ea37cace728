// The options window as the program starts it: the expression from the
// command line, the picture size from the screen, its components, captions,
// hints, geometry and tab order, its default and cancel buttons, help and
// closing; the graph window made hidden.
#include "tests/graph/VantroFixture.h"

#include "graph/PlotParameters.h"
#include "platform/gui/Button.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/SaveDialog.h"
#include "platform/rtl/FormatSettings.h"

#include <QApplication>

#include <iterator>

// The slots read the program's state through the fixture: Options() and Graph() are the two
// windows, and messages, errorBoxes and saveDialogs record what the program showed, as the
// comparisons below read them.
class OptionsWindowTest : public VantroTest {
    Q_OBJECT

  private slots:
    void expressionOnlyFromASingleArgument();
    void pictureSizeFieldsShowTheScreenLess40And80();
    void fieldsAndSwitchesAtStart();
    void componentsAreInCreationOrder();
    void controlsHaveTheirDesignGeometry();
    void hintsShowAsToolTips();
    void tabWalksTheFieldsThenTheButtons();
    void enterCalculatesAndEscSaves();
    void helpKeyDoesNothing();
    void windowsAtStart();
    void closingTheOptionsWindowShowsTheGraphWindow();
    void clickOnThePictureHidesItAndShowGraphShowsItAgain();
};

void OptionsWindowTest::expressionOnlyFromASingleArgument() {
    struct Case {
        const char* why;
        std::vector<std::string> arguments;
        const char* shown;
    };
    // The first argument is the program's name; only a single argument after it reaches the
    // expression field, so two pieces leave the field empty rather than joined, and bytes that are
    // not valid UTF-8 are read as Windows-1252, as the last expected text shows.
    const Case cases[] = {
        {"none", {"Vantro"}, ""},
        {"one", {"Vantro", "sin(x)*2"}, "sin(x)*2"},
        {"one with blanks and quotes inside", {"Vantro", "f(x) = \"a\" b"}, "f(x) = \"a\" b"},
        {"one empty", {"Vantro", ""}, ""},
        {"two: an expression split in pieces", {"Vantro", "x", "+1"}, ""},
        {"the degree sign of the engine's text, from UTF-8", {"Vantro", "x\xC2\xB2"}, "x\u00B2"},
        // Mended: these bytes came through as replacement characters, then '?'.
        {"Windows-1252, as Quelvo hands its line over",
         {"Vantro", "30\xB0+x\xB2\x80"},
         "30\u00B0+x\u00B2\u20AC"},
    };
    for (const Case& c : cases) {
        Restart(c.arguments);
        QVERIFY2(Options().E_expression->Text() == QString::fromUtf8(c.shown), c.why);
    }
}

void OptionsWindowTest::pictureSizeFieldsShowTheScreenLess40And80() {
    // The fixture's screen is 1024 x 765: 1024 - 40 gives 984 and 765 - 80 gives 685.
    QCOMPARE(Options().E_imWidth->Text(), QStringLiteral("984"));
    QCOMPARE(Options().E_imHeight->Text(), QStringLiteral("685"));
    QVERIFY(Options().E_imWidth->Enabled() && Options().E_imHeight->Enabled());
}

void OptionsWindowTest::fieldsAndSwitchesAtStart() {
    TF_options& o = Options();
    const std::pair<gui::TEdit*, const char*> fields[] = {
        {o.E_origX, "0"},  {o.E_origY, "0"},  {o.E_minX, "-10"},      {o.E_maxX, "10"},
        {o.E_minY, "-10"}, {o.E_maxY, "10"},  {o.E_labelTicksX, "0"}, {o.E_labelTicksY, "0"},
        {o.E_ticksX, "0"}, {o.E_ticksY, "0"}, {o.E_Font, "9"},
    };
    for (const auto& [field, text] : fields)
        QCOMPARE(field->Text(), QString::fromLatin1(text));
    // Red is the item shown at start, the tenth of the fifteen below.
    QCOMPARE(o.CB_color->Text(), QStringLiteral("Red"));
    const char* const colours[] = {"Black",  "Maroon", "Green", "Olive",   "Navy",
                                   "Purple", "Teal",   "Gray",  "Silver",  "Red",
                                   "Lime",   "Yellow", "Blue",  "Fuchsia", "Aqua"};
    // Count is compared first: the loop indexes colours by item and would read past its fifteen
    // entries if the box held more.
    QCOMPARE(o.CB_color->count(), static_cast<int>(std::size(colours)));
    for (int item = 0; item < o.CB_color->count(); ++item)
        QCOMPARE(o.CB_color->itemText(item), QString::fromLatin1(colours[item]));
    QVERIFY(!o.CB_clear->Checked());
    QVERIFY(!o.CB_gridLines->Checked());
    QVERIFY(!o.CB_points->Checked());
    // Of the four switches only the axis one starts checked.
    QVERIFY(o.CB_axis->Checked());
    QCOMPARE(o.Caption(), QStringLiteral("Graphics options"));
    // The client size is the design's 441 x 346.
    QCOMPARE(o.ClientWidth(), 441);
    QCOMPARE(o.ClientHeight(), 346);
    // Number formatting at start: a point as decimal separator and a blank between thousands.
    QCOMPARE(rtl::FormatSettings.DecimalSeparator, '.');
    QCOMPARE(rtl::FormatSettings.ThousandSeparator, ' ');
}

// Zoom walks the components by number, so their order is part of the design.
void OptionsWindowTest::componentsAreInCreationOrder() {
    // Forty-one names, so index 40 is SaveDialog1, which the next check reads by number; inserting
    // a component anywhere shifts every index after it.
    const QStringList names = {
        "Label3",     "Label4",        "Label5",        "Label6",    "Label7",       "Label8",
        "Label9",     "Label10",       "Label11",       "Label12",   "Label13",      "Label14",
        "Label15",    "Label16",       "Label17",       "L_zoom",    "E_expression", "E_imWidth",
        "E_imHeight", "E_origX",       "E_origY",       "E_minX",    "E_maxX",       "E_minY",
        "E_maxY",     "E_labelTicksX", "E_labelTicksY", "E_ticksX",  "E_ticksY",     "B_calc",
        "CB_color",   "CB_clear",      "CB_gridLines",  "CB_points", "E_Font",       "B_save",
        "B_zoomUp",   "B_zoomDown",    "B_show",        "CB_axis",   "SaveDialog1"};
    QCOMPARE(testsupport::ComponentNames(Options()), names);
    // The dynamic_cast gives nullptr unless component 40 really is a save dialog.
    QVERIFY(dynamic_cast<gui::TSaveDialog*>(Options().Components(40)) != nullptr);
}

// Labels take the size of their text, so only their place is the design's.
void OptionsWindowTest::controlsHaveTheirDesignGeometry() {
    TF_options& o = Options();
    // A sample of edits, buttons, the combo box and switches, each with its exact design rectangle
    // of left, top, width and height.
    const std::pair<QWidget*, QRect> controls[] = {
        {o.E_expression, {104, 16, 321, 21}}, {o.E_imWidth, {104, 56, 97, 21}},
        {o.E_maxY, {104, 267, 97, 21}},       {o.E_ticksY, {328, 136, 97, 21}},
        {o.B_calc, {188, 313, 75, 25}},       {o.CB_color, {328, 168, 97, 21}},
        {o.CB_clear, {240, 229, 145, 17}},    {o.CB_gridLines, {328, 269, 97, 17}},
        {o.CB_points, {240, 249, 97, 17}},    {o.E_Font, {328, 195, 97, 21}},
        {o.B_save, {350, 313, 75, 25}},       {o.B_zoomUp, {103, 310, 18, 18}},
        {o.B_zoomDown, {120, 310, 18, 18}},   {o.B_show, {269, 313, 75, 25}},
        {o.CB_axis, {240, 269, 73, 17}},
    };
    for (const auto& [control, bounds] : controls)
        QCOMPARE(control->geometry(), bounds);
    const std::pair<gui::TLabel*, QPoint> labels[] = {{o.Label3, {16, 16}},
                                                      {o.Label11, {16, 267}},
                                                      {o.Label17, {240, 195}},
                                                      {o.L_zoom, {16, 311}}};
    for (const auto& [label, place] : labels) {
        QCOMPARE(label->pos(), place);
        // A label passes when it is at least as wide as its caption in its own font.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->Caption()));
    }
    // The ampersand marks the letter of the button's keyboard accelerator.
    QCOMPARE(o.B_calc->Caption(), QStringLiteral("&Calc graph"));
    QCOMPARE(o.B_save->Caption(), QStringLiteral("&Save graph"));
    QCOMPARE(o.B_show->Caption(), QStringLiteral("&Show graph"));
    QCOMPARE(o.Label12->Caption(), QStringLiteral("Label ticks x:"));
}

void OptionsWindowTest::hintsShowAsToolTips() {
    TF_options& o = Options();
    const QString ticks = QStringLiteral("Gives ticks marks at specified interval");
    // All four tick fields share one hint text.
    for (gui::TEdit* field : {o.E_labelTicksX, o.E_labelTicksY, o.E_ticksX, o.E_ticksY})
        QCOMPARE(field->Hint(), ticks);
    QCOMPARE(o.CB_points->Hint(), QStringLiteral("Use points or lines to draw the function"));
    QVERIFY(!o.E_Font->Hint().isEmpty());
    QVERIFY(!o.CB_axis->Hint().isEmpty());
    // The expression field alone of those checked has no hint.
    QVERIFY(o.E_expression->Hint().isEmpty());
}

void OptionsWindowTest::tabWalksTheFieldsThenTheButtons() {
    // Focus starts in the expression field.
    QCOMPARE(QApplication::focusWidget(), Options().E_expression);
    const QStringList order = {"E_imWidth",     "E_imHeight",    "E_origX",      "E_origY",
                               "E_minX",        "E_maxX",        "E_minY",       "E_maxY",
                               "E_labelTicksX", "E_labelTicksY", "E_ticksX",     "E_ticksY",
                               "CB_color",      "E_Font",        "CB_clear",     "CB_points",
                               "CB_axis",       "B_calc",        "CB_gridLines", "B_show",
                               "B_save",        "B_zoomUp",      "B_zoomDown",   "E_expression"};
    // The list holds 24 names, the last being E_expression where focus started, so the walk comes
    // round once; CB_gridLines sits between B_calc and B_show, not with the other switches.
    QCOMPARE(testsupport::TabWalk(order.size()), order);
}

void OptionsWindowTest::enterCalculatesAndEscSaves() {
    // Esc acts as the cancel button, which saves; before any graph there is nothing to save, so
    // only a message shows.
    QTest::keyClick(Options().E_ticksX, Qt::Key_Escape);
    QCOMPARE(messages, QStringList{QStringLiteral("First click 'Show graph'")});
    Type(Options().E_imWidth, QStringLiteral("100"));
    Type(Options().E_imHeight, QStringLiteral("80"));
    Type(Options().E_expression, QStringLiteral("x"));
    // Return acts as the default button, Calc graph, which draws at the typed 100 x 80 and shows
    // the graph window.
    QTest::keyClick(Options().E_expression, Qt::Key_Return);
    QVERIFY(firstGraphDone);
    QVERIFY(Graph().isVisible());
    QCOMPARE(Picture().size(), QSize(100, 80));
    // Now that a graph exists, Esc opens the save dialog, once.
    QTest::keyClick(Options().E_ticksX, Qt::Key_Escape);
    QCOMPARE(saveDialogs, 1);
    QVERIFY(errorBoxes.isEmpty());
}

void OptionsWindowTest::helpKeyDoesNothing() {
    Type(Options().E_expression, QStringLiteral("x^2"));
    // F1 goes both to a field and to the form itself, and neither changes the text, shows a window
    // or opens a dialog.
    QTest::keyClick(Options().E_expression, Qt::Key_F1);
    QTest::keyClick(&Options(), Qt::Key_F1);
    QCOMPARE(Options().E_expression->Text(), QStringLiteral("x^2"));
    QVERIFY(!Graph().isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(errorBoxes.isEmpty() && messages.isEmpty());
    bool callHelp = true;
    // FormHelp returns false and clears callHelp, which tells its caller not to run help either.
    QVERIFY(!Options().FormHelp(0, 0, callHelp));
    QVERIFY(!callHelp);
}

void OptionsWindowTest::windowsAtStart() {
    QVERIFY(Options().isVisible());
    QVERIFY(!Graph().isVisible());
    QCOMPARE(Graph().Caption(), QStringLiteral("Vantro"));
    // The picture control's start geometry inside the hidden graph window.
    QCOMPARE(Graph().Image1->geometry(), QRect(1, 2, 456, 319));
    // No picture exists until the first graph is drawn.
    QVERIFY(Picture().isNull());
    QVERIFY(!firstGraphDone);
}

// The program ends then, which the application object's own test shows.
void OptionsWindowTest::closingTheOptionsWindowShowsTheGraphWindow() {
    // Closing the options window leaves the graph window visible, with no error.
    Options().close();
    QVERIFY(!Options().isVisible());
    QVERIFY(Graph().isVisible());
    QVERIFY(errorBoxes.isEmpty());
}

void OptionsWindowTest::clickOnThePictureHidesItAndShowGraphShowsItAgain() {
    StandardPlot(QStringLiteral("x"));
    // copy() makes a deep copy, so the reference keeps these pixels whatever later happens to the
    // picture.
    const QImage drawn = Picture().copy();
    QVERIFY(Graph().isVisible());
    // A left click on the picture, here at 20, 20, hides the graph window.
    QTest::mouseClick(Graph().Image1, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!Graph().isVisible());
    QTest::mouseClick(Options().B_show, Qt::LeftButton);
    QVERIFY(Graph().isVisible());
    // The shown picture equals the one taken before hiding.
    QCOMPARE(Picture(), drawn);
    // Its close button only hides it.
    Graph().close();
    QVERIFY(!Graph().isVisible());
    // The options window stays open while the graph window hides.
    QVERIFY(Options().isVisible());
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<OptionsWindowTest>(argc, argv);
}

#include "OptionsWindowTest.moc"
