// The plot request: the minimum and maximum fields put in order, the fields
// read in their order, the first drawing that fixes the window and picture
// sizes, what a field that is not a number leaves, the picture sizes that
// cannot be made, clearing, and the curve's colour.
#include "tests/graph/VantroFixture.h"

#include "graph/PlotParameters.h"
#include "graph/PlotRequest.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Image.h"

#include <QAbstractItemView>

#include <iterator>

namespace {

constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);

// In the standard plot the curve of a constant c runs along row 71 - 8 c.
int RowOf(double c) {
    return static_cast<int>(71 - 8 * c);
}

} // namespace

class PlotRequestTest : public VantroTest {
    Q_OBJECT

  private slots:
    void checkExpressionKeepsWhatFollowsTheFirstEqualsSign();
    void reversedRangesAreExchangedAsTyped();
    void firstDrawingFixesTheWindowAndPictureSizes();
    void scrollBarsCoverAPictureLargerThanTheScreen();
    void fieldThatIsNotANumberLeavesWhatWasDoneBefore();
    void pictureSideAboveTheBoundLeavesTheSizeFieldsEnabled();
    void pictureSizeBelowOneGivesAnEmptyPicture();
    void curveColourComesFromTheTableAndIsRedOtherwise();
    void clearingEmptiesThePictureOtherwiseCurvesAddUp();
    void firstRequestLeavesThePictureItMadeAsItIs();
    void labelSpacingsOfZeroBecomeATwentiethOfTheRange();
    void expressionOfALineIsItsRightHandSide();
};

void PlotRequestTest::checkExpressionKeepsWhatFollowsTheFirstEqualsSign() {
    struct Case {
        const char* text;
        const char* plotted;
    };
    const Case cases[] = {
        {"y = x^2 + 1", "x^2 + 1"},
        {"f(x) = 3*x", "3*x"},
        {" x^2 ", " x^2 "},     // no '=': not even trimmed
        {"a = b = x", "b = x"}, // the second '=' reaches the engine
        {"y =\t x \x01", "x"},  // trimmed of every code from 0 to 32
        {"=", ""},
    };
    for (const Case& c : cases) {
        AnsiString text = c.text;
        checkExpression(text);
        QCOMPARE(text, AnsiString(c.plotted));
    }
}

void PlotRequestTest::reversedRangesAreExchangedAsTyped() {
    struct Case {
        const char* minX;
        const char* maxX;
        const char* minY;
        const char* maxY;
        const char* shownMinX;
        const char* shownMaxX;
        const char* shownMinY;
        const char* shownMaxY;
    };
    const Case cases[] = {
        {"10", "-10", "-8", "8", "-10", "10", "-8", "8"},
        {"-8", "8", "5.0", "1e0", "-8", "8", "1e0", "5.0"}, // texts move as typed
        {"3", "3", "2", "2", "3", "3", "2", "2"},           // equal: no exchange
    };
    for (const Case& c : cases) {
        Type(Options().E_minX, QString::fromLatin1(c.minX));
        Type(Options().E_maxX, QString::fromLatin1(c.maxX));
        Type(Options().E_minY, QString::fromLatin1(c.minY));
        Type(Options().E_maxY, QString::fromLatin1(c.maxY));
        Type(Options().E_imWidth, QStringLiteral("100"));
        Type(Options().E_imHeight, QStringLiteral("100"));
        CalcGraph();
        QCOMPARE(Options().E_minX->Text(), QString::fromLatin1(c.shownMinX));
        QCOMPARE(Options().E_maxX->Text(), QString::fromLatin1(c.shownMaxX));
        QCOMPARE(Options().E_minY->Text(), QString::fromLatin1(c.shownMinY));
        QCOMPARE(Options().E_maxY->Text(), QString::fromLatin1(c.shownMaxY));
        QVERIFY(minX <= maxX && minY <= maxY);
    }
    QVERIFY(errorBoxes.isEmpty());
}

void PlotRequestTest::firstDrawingFixesTheWindowAndPictureSizes() {
    StandardPlot(QStringLiteral("x"));
    QCOMPARE(Picture().size(), QSize(271, 143));
    QCOMPARE(Graph().pos(), QPoint(0, 0));
    QCOMPARE(windowWidth1, 291);
    QCOMPARE(windowHeight1, 183);
    QCOMPARE(Graph().Width(), 291);
    QCOMPARE(Graph().Height(), 183);
    QCOMPARE(imWidthMar, 256);
    QCOMPARE(imHeightMar, 128);
    QVERIFY(!Options().E_imWidth->Enabled());
    QVERIFY(!Options().E_imHeight->Enabled());
    QCOMPARE(Graph().HorzScrollBar.Range(), 271);
    QCOMPARE(Graph().VertScrollBar.Range(), 143);
    QVERIFY(Graph().HorzScrollBar.Visible() && Graph().VertScrollBar.Visible());
    // Later requests read the two texts again; the picture keeps its size.
    Options().E_imWidth->SetText(QStringLiteral("500"));
    Options().E_imHeight->SetText(QStringLiteral("400"));
    Graph().resize(400, 300);
    CalcGraph();
    QCOMPARE(imWidth1, 500);
    QCOMPARE(imHeight1, 400);
    QCOMPARE(Picture().size(), QSize(271, 143));
    QCOMPARE(Graph().Image1->size(), QSize(271, 143));
    QCOMPARE(Graph().size(), QSize(400, 300));
    QCOMPARE(imWidthMar, 256);
    QVERIFY(errorBoxes.isEmpty());
}

// 2000 x 1500 on the 1024 x 765 screen: the window is held to the screen
// less 20 and 40, and scrolled to the middle of the picture.
void PlotRequestTest::scrollBarsCoverAPictureLargerThanTheScreen() {
    Type(Options().E_imWidth, QStringLiteral("2000"));
    Type(Options().E_imHeight, QStringLiteral("1500"));
    CalcGraph();
    QCOMPARE(windowWidth1, 1004);
    QCOMPARE(windowHeight1, 725);
    QCOMPARE(Graph().Width(), 1004);
    QCOMPARE(Graph().Height(), 725);
    QCOMPARE(Picture().size(), QSize(2000, 1500));
    QCOMPARE(Graph().HorzScrollBar.Range(), 2000);
    QCOMPARE(Graph().VertScrollBar.Range(), 1500);
    QCOMPARE(Graph().HorzScrollBar.Position(), (2000 - 1004) / 2);
    QCOMPARE(Graph().VertScrollBar.Position(), (1500 - 725) / 2);
    QVERIFY(errorBoxes.isEmpty());
}

// The fields in their reading order, each with a new value; a request that
// fails at one of them has set the ones before it only.
void PlotRequestTest::fieldThatIsNotANumberLeavesWhatWasDoneBefore() {
    struct Reading {
        gui::TEdit* TF_options::*field;
        const char* text;
        double value;
        double (*parameter)();
    };
    const Reading readings[] = {
        {&TF_options::E_imWidth, "271", 271, [] { return double(imWidth1); }},
        {&TF_options::E_imHeight, "143", 143, [] { return double(imHeight1); }},
        {&TF_options::E_origX, "1", 1, [] { return origX; }},
        {&TF_options::E_origY, "2", 2, [] { return origY; }},
        {&TF_options::E_minX, "-8", -8, [] { return minX; }},
        {&TF_options::E_maxX, "8", 8, [] { return maxX; }},
        {&TF_options::E_minY, "-7", -7, [] { return minY; }},
        {&TF_options::E_maxY, "7", 7, [] { return maxY; }},
        {&TF_options::E_labelTicksX, "0.5", 0.5, [] { return labelTicksX; }},
        {&TF_options::E_labelTicksY, "0.25", 0.25, [] { return labelTicksY; }},
        {&TF_options::E_ticksX, "0.125", 0.125, [] { return ticksX; }},
        {&TF_options::E_ticksY, "0.0625", 0.0625, [] { return ticksY; }},
        {&TF_options::E_Font, "11", 11, [] { return fontsize; }},
    };
    struct Case {
        int failing; // index into readings
        const char* message;
        bool requested; // past the range check of the button
    };
    const Case cases[] = {
        {0, "'abc' is not a valid integer value", true},
        {1, "'abc' is not a valid integer value", true},
        {3, "'abc' is not a valid floating point value", true},
        {4, "'abc' is not a valid floating point value", false},
        {7, "'abc' is not a valid floating point value", false},
        {8, "'abc' is not a valid floating point value", true},
        {12, "'abc' is not a valid floating point value", true},
    };
    for (const Case& c : cases) {
        Restart();
        Type(Options().E_expression, QStringLiteral("x"));
        for (int i = 0; i < static_cast<int>(std::size(readings)); ++i)
            Type(Options().*readings[i].field,
                 QString::fromLatin1(i == c.failing ? "abc" : readings[i].text));
        CalcGraph();
        QCOMPARE(errorBoxes, QStringList{QString::fromLatin1(c.message)});
        errorBoxes.clear();
        QCOMPARE(firstGraphDone, c.requested);
        QCOMPARE(Graph().isVisible(), c.requested);
        for (int i = 0; i < static_cast<int>(std::size(readings)); ++i)
            QCOMPARE(readings[i].parameter(),
                     c.requested && i < c.failing ? readings[i].value : 0.0);
        QVERIFY(expression.empty());
        // The first drawing has not happened: the next request sizes the picture.
        QVERIFY(Options().E_imWidth->Enabled() && Options().E_imHeight->Enabled());
        QVERIFY(Picture().isNull());
        Type(Options().*readings[c.failing].field, QString::fromLatin1(readings[c.failing].text));
        CalcGraph();
        QVERIFY(errorBoxes.isEmpty());
        QCOMPARE(Picture().size(), QSize(271, 143));
        QVERIFY(!Options().E_imWidth->Enabled());
    }
}

void PlotRequestTest::pictureSideAboveTheBoundLeavesTheSizeFieldsEnabled() {
    struct Case {
        const char* width;
        const char* height;
        const char* message; // names the size asked for, whichever side is too large
    };
    const Case cases[] = {
        {"8193", "100", "Picture size 8193 x 100 is too large: at most 8192 pixels a side"},
        {"100", "8193", "Picture size 100 x 8193 is too large: at most 8192 pixels a side"},
        {"100", "20000", "Picture size 100 x 20000 is too large: at most 8192 pixels a side"},
        // Mended: the height named was the picture's before (319).
        {"20000", "920", "Picture size 20000 x 920 is too large: at most 8192 pixels a side"},
        {"2147483647", "100",
         "Picture size 2147483647 x 100 is too large: at most 8192 pixels a side"},
    };
    for (const Case& c : cases) {
        Restart();
        Type(Options().E_imWidth, QString::fromLatin1(c.width));
        Type(Options().E_imHeight, QString::fromLatin1(c.height));
        CalcGraph();
        QCOMPARE(errorBoxes, QStringList{QString::fromLatin1(c.message)});
        errorBoxes.clear();
        QVERIFY(Options().E_imWidth->Enabled() && Options().E_imHeight->Enabled());
        QVERIFY(Picture().isNull());
        StandardPlot(QStringLiteral("x"));
        QVERIFY(errorBoxes.isEmpty());
        QCOMPARE(Picture().size(), QSize(271, 143));
        QVERIFY(!Options().E_imWidth->Enabled());
    }
    // The longest side the bound allows is made, either way round.
    const QSize largest[] = {{8192, 20}, {20, 8192}};
    for (const QSize& size : largest) {
        Restart();
        Type(Options().E_imWidth, QString::number(size.width()));
        Type(Options().E_imHeight, QString::number(size.height()));
        CalcGraph();
        QVERIFY(errorBoxes.isEmpty());
        QCOMPARE(Picture().size(), size);
    }
}

// The request comes back, draws nothing and shows no error; the size fields
// are fixed as after any first drawing.
void PlotRequestTest::pictureSizeBelowOneGivesAnEmptyPicture() {
    struct Case {
        const char* width;
        const char* height;
    };
    const Case cases[] = {{"0", "100"}, {"100", "0"}, {"-5", "-5"}, {"-2147483648", "100"}};
    for (const Case& c : cases) {
        Restart();
        Type(Options().E_imWidth, QString::fromLatin1(c.width));
        Type(Options().E_imHeight, QString::fromLatin1(c.height));
        Options().CB_clear->SetChecked(true);
        CalcGraph();
        QVERIFY(errorBoxes.isEmpty());
        QVERIFY(Picture().isNull());
        QVERIFY(!Options().E_imWidth->Enabled());
        QVERIFY(Graph().isVisible());
    }
}

void PlotRequestTest::curveColourComesFromTheTableAndIsRedOtherwise() {
    struct Case {
        const char* chosen; // typed into the colour box, or picked from its list
        bool picked;
        QRgb drawn;
    };
    const Case cases[] = {
        {"Red", false, red}, // as at start
        {"Black", true, qRgb(0, 0, 0)},
        {"Maroon", true, qRgb(0x80, 0, 0)},
        {"Green", true, qRgb(0, 0x80, 0)},
        {"Olive", true, qRgb(0x80, 0x80, 0)},
        {"Navy", true, qRgb(0, 0, 0x80)},
        {"Purple", true, qRgb(0x80, 0, 0x80)},
        {"Teal", true, qRgb(0, 0x80, 0x80)},
        {"Gray", true, qRgb(0x80, 0x80, 0x80)},
        {"Silver", true, qRgb(0xC0, 0xC0, 0xC0)},
        {"Lime", true, qRgb(0, 0xFF, 0)},
        {"Yellow", true, qRgb(0xFF, 0xFF, 0)},
        {"Blue", true, qRgb(0, 0, 0xFF)},
        {"Fuchsia", true, qRgb(0xFF, 0, 0xFF)},
        {"Aqua", true, qRgb(0, 0xFF, 0xFF)},
        {"blue", false, qRgb(0, 0, 0xFF)}, // typed: the item that reads the same, which
                                           // the box then shows
        {"Orange", false, red},            // no item of that name
    };
    Options().CB_axis->SetChecked(false);
    Options().CB_clear->SetChecked(true);
    for (const Case& c : cases) {
        gui::TComboBox& box = *Options().CB_color;
        if (c.picked) {
            box.showPopup();
            const QModelIndex item =
                box.model()->index(box.findText(QString::fromLatin1(c.chosen)), 0);
            QTest::mouseClick(box.view()->viewport(), Qt::LeftButton, {},
                              box.view()->visualRect(item).center());
        } else {
            box.setFocus(Qt::MouseFocusReason);
            box.lineEdit()->selectAll();
            QTest::keyClicks(box.lineEdit(), QString::fromLatin1(c.chosen));
        }
        QCOMPARE(box.Text().toLower(), QString::fromLatin1(c.chosen).toLower());
        StandardPlot(QStringLiteral("0"));
        QCOMPARE(Picture().pixel(100, RowOf(0)), c.drawn);
        QCOMPARE(Picture().pixel(100, RowOf(0) - 1), white);
    }
}

void PlotRequestTest::clearingEmptiesThePictureOtherwiseCurvesAddUp() {
    Options().CB_axis->SetChecked(false);
    StandardPlot(QStringLiteral("0"));
    Type(Options().E_expression, QStringLiteral("5"));
    CalcGraph();
    QCOMPARE(Picture().pixel(100, RowOf(0)), red);
    QCOMPARE(Picture().pixel(100, RowOf(5)), red);
    Options().CB_clear->SetChecked(true);
    Type(Options().E_expression, QStringLiteral("-3"));
    CalcGraph();
    QCOMPARE(Picture().pixel(100, RowOf(0)), white);
    QCOMPARE(Picture().pixel(100, RowOf(5)), white);
    QCOMPARE(Picture().pixel(100, RowOf(-3)), red);
    // The axes are drawn again after the clearing.
    Options().CB_axis->SetChecked(true);
    CalcGraph();
    QCOMPARE(Picture().pixel(135, 20), qRgb(0, 0, 0));
}

// A new picture is white: the first request's clearing would only fill it a
// second time, which on a large picture costs as long as the drawing. Later
// requests clear all of it.
void PlotRequestTest::firstRequestLeavesThePictureItMadeAsItIs() {
    Options().CB_axis->SetChecked(false);
    Options().CB_clear->SetChecked(true);
    StandardPlot(QStringLiteral("0"));
    const gui::TCanvasWork& work = Graph().Image1->Canvas().Work();
    QCOMPARE(work.filledPixels, 0);
    QCOMPARE(Picture().pixel(100, RowOf(0) - 1), white);
    CalcGraph();
    QCOMPARE(work.filledPixels, 271 * 143);
}

void PlotRequestTest::labelSpacingsOfZeroBecomeATwentiethOfTheRange() {
    struct Case {
        const char* minimum;
        const char* maximum;
        const char* typed;
        double spacing;
    };
    const Case cases[] = {
        {"-10", "10", "0", 1},
        {"0", "5", "0", 0.25},
        {"0", "5", "-2", -2}, // typed, negative ones too, stay
    };
    for (const Case& c : cases) {
        Type(Options().E_minX, QString::fromLatin1(c.minimum));
        Type(Options().E_maxX, QString::fromLatin1(c.maximum));
        Type(Options().E_minY, QString::fromLatin1(c.minimum));
        Type(Options().E_maxY, QString::fromLatin1(c.maximum));
        Type(Options().E_labelTicksX, QString::fromLatin1(c.typed));
        Type(Options().E_labelTicksY, QString::fromLatin1(c.typed));
        Type(Options().E_imWidth, QStringLiteral("100"));
        Type(Options().E_imHeight, QStringLiteral("100"));
        CalcGraph();
        QCOMPARE(labelTicksX, c.spacing);
        QCOMPARE(labelTicksY, c.spacing);
    }
    QVERIFY(errorBoxes.isEmpty());
    // A range wider than a double holds overflows, as the platform reports it,
    // and no infinite spacing is left behind.
    Type(Options().E_minX, QStringLiteral("-1e308"));
    Type(Options().E_maxX, QStringLiteral("1e308"));
    Type(Options().E_labelTicksX, QStringLiteral("0"));
    CalcGraph();
    QCOMPARE(errorBoxes, QStringList{QStringLiteral("Floating point overflow")});
    QCOMPARE(labelTicksX, 0.0);
}

void PlotRequestTest::expressionOfALineIsItsRightHandSide() {
    Options().CB_axis->SetChecked(false);
    StandardPlot(QStringLiteral("y = 2"));
    QCOMPARE(expression, AnsiString("2"));
    QCOMPARE(Picture().pixel(100, RowOf(2)), red);
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<PlotRequestTest>(argc, argv);
}

#include "PlotRequestTest.moc"
