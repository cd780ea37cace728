// The calculation request: the input line to the engine and the value, the
// engine's message or the platform's error back into the window.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/TextConversion.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

// Each slot starts on the window and reset program state that the fixture's init gives it, so a
// test sees only the lines it calculates itself.
class CalculationTest : public QuelvoTest {
    Q_OBJECT

  private:
    QString Result() const { return Window().E_result->Text(); }
    QString Status() const { return Window().StatusPanel->Caption(); }
    // An empty line counts as wholly selected, since start and length are then both 0.
    bool WholeLineSelected() const {
        const gui::TEdit& line = *Window().E_infix;
        return line.SelStart() == 0 && line.SelLength() == line.Text().size();
    }

  private slots:
    void angleModes_data();
    void angleModes();
    void linePaddedWithBlanksCalculates();
    void pastedLongLineIsCalculatedWhole();
    void blankLineChangesNothing();
    void definitionRefillsTheFunctionsOnly();
    void assignmentShowsTheValueAndRefillsTheVariables();
    void successSelectsTheWholeLine();
    void calculationClearsBothListSelections();
    void engineMessages_data();
    void engineMessages();
    void engineMessageLeavesListsAlone();
    void platformErrors_data();
    void platformErrors();
    void platformErrorDoesNotMoveTheFocus();
    void enterCalculatesAndIsNotTyped();
    void enterElsewhereClicksTheDefaultButton();
};

// Each row names the angle radio button to click, the line to calculate and the text the result
// box must show.
void CalculationTest::angleModes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("degrees") << "RB_deg"
                             << "sin(30)"
                             << "0.5";
    QTest::newRow("radians") << "RB_rad"
                             << "sin(pi/6)"
                             << "0.5";
    QTest::newRow("grads") << "RB_gra"
                           << "sin(100)"
                           << "1";
    // The degrees-minutes-seconds display computes in radians.
    QTest::newRow("dms") << "RB_dms"
                         << "sin(pi/6)"
                         << "30'";
}

void CalculationTest::angleModes() {
    QFETCH(QString, button);
    QFETCH(QString, line);
    QFETCH(QString, shown);
    // The button is found by its object name, and the mode it sets applies to the calculation that
    // follows.
    QTest::mouseClick(Window().findChild<gui::TRadioButton*>(button), Qt::LeftButton);
    Calculate(line);
    QCOMPARE(Result(), shown);
}

// The input line keeps its leading and trailing blanks, yet both the shown text and the global
// result are the plain sum.
void CalculationTest::linePaddedWithBlanksCalculates() {
    Calculate(QStringLiteral("  2+3  "));
    QCOMPARE(Window().E_infix->Text(), QStringLiteral("  2+3  "));
    QCOMPARE(Result(), QStringLiteral("5"));
    QCOMPARE(result, 5.0);
}

// Mended: the line kept only its first 32767 characters, so this sum of 50001
// ones showed 16384.
void CalculationTest::pastedLongLineIsCalculatedWhole() {
    // One plus 50000 repeats of "+1" gives 1 + 2 × 50000 = 100001 characters, checked below, and a
    // sum of 50001, shown with a blank grouping the thousands.
    QString line = QStringLiteral("1");
    for (int one = 1; one < 50001; ++one)
        line += QStringLiteral("+1");
    QGuiApplication::clipboard()->setText(line);
    // Empties the line first, so the paste becomes its whole text, entered at once rather than
    // typed as 100001 keys.
    TypeLine(QString());
    QTest::keyClick(Window().E_infix, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Window().E_infix->Text().size(), 100001);
    QTest::keyClick(Window().E_infix, Qt::Key_Return);
    QCOMPARE(Result(), QStringLiteral("50 001"));
}

// Blanks and tabs only: the focus moves to the line, nothing else happens.
void CalculationTest::blankLineChangesNothing() {
    // A first calculation leaves known values that the blank line must not change.
    Calculate(QStringLiteral("4"));
    // The text is set directly rather than typed, and it is calculated with the button instead of
    // Enter.
    Window().E_infix->SetText(QStringLiteral(" \t  \t"));
    QTest::mouseClick(Window().B_calculate, Qt::LeftButton);
    QVERIFY(Window().E_infix->hasFocus());
    QCOMPARE(Result(), QStringLiteral("4"));
    QCOMPARE(result, 4.0);
    QCOMPARE(inoutfix->infix, AnsiString("4"));
}

void CalculationTest::definitionRefillsTheFunctionsOnly() {
    Calculate(QStringLiteral("3"));
    Calculate(QStringLiteral("f(x) = x^2"));
    QCOMPARE(Rows(Window().LB_functions), QStringList{"f(x)"});
    // A definition shows no value of its own: the result box and the global keep 3, and
    // functionDefined reads false afterwards.
    QCOMPARE(Result(), QStringLiteral("3"));
    QCOMPARE(result, 3.0);
    QVERIFY(!inoutfix->functionDefined);
    QVERIFY(WholeLineSelected());
    // Calculating f(4) shows that the stored definition is used: 4^2 = 16.
    Calculate(QStringLiteral("f(4)"));
    QCOMPARE(Result(), QStringLiteral("16"));
}

// An assignment shows its value, lists "a = 5" among the values, leaves variableAssigned false and
// adds no function.
void CalculationTest::assignmentShowsTheValueAndRefillsTheVariables() {
    Calculate(QStringLiteral("a = 5"));
    QCOMPARE(Result(), QStringLiteral("5"));
    QCOMPARE(Rows(Window().LB_values), QStringList{"a = 5"});
    QVERIFY(!inoutfix->variableAssigned);
    QVERIFY(Window().LB_functions->Count() == 0);
}

// The click would leave the focus on the button; success must put it back on the line with all of
// it selected.
void CalculationTest::successSelectsTheWholeLine() {
    TypeLine(QStringLiteral("1+1"));
    QTest::mouseClick(Window().B_calculate, Qt::LeftButton);
    QVERIFY(Window().E_infix->hasFocus());
    QVERIFY(WholeLineSelected());
    QCOMPARE(Result(), QStringLiteral("2"));
}

// Entries are appended straight to the user lists, and checking both boxes lets the list boxes
// show them, so row 0 of each can be clicked.
void CalculationTest::calculationClearsBothListSelections() {
    userVar->Append("a", 1);
    userFunc->Append("f(x)", "x");
    QTest::mouseClick(Window().CB_variables, Qt::LeftButton);
    QTest::mouseClick(Window().CB_functions, Qt::LeftButton);
    ClickRow(Window().LB_values, 0);
    ClickRow(Window().LB_functions, 0);
    QCOMPARE(Window().LB_values->ItemIndex(), 0);
    QCOMPARE(Window().LB_functions->ItemIndex(), 0);
    Calculate(QStringLiteral("1"));
    // An ItemIndex of -1 means no row is selected.
    QCOMPARE(Window().LB_values->ItemIndex(), -1);
    QCOMPARE(Window().LB_functions->ItemIndex(), -1);
}

// before holds lines calculated first to set up variables and functions; status is the text the
// status bar must show afterwards.
void CalculationTest::engineMessages_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("status"); // empty: the status line keeps the examples
    QTest::newRow("constant") << QStringList{} << "(1+2"
                              << "Use of ( without )"
                              << "";
    QTest::newRow("division by zero") << QStringList{} << "1/0"
                                      << "Division by zero"
                                      << "";
    // A variable holding infinity becomes the token INF, which names nothing.
    QTest::newRow("built, short") << QStringList{"a = exp(1000)"} << "a+1"
                                  << "INF is not defined"
                                  << "";
    // 40 bytes exactly: the shortest message that goes to the status line.
    QTest::newRow("built, 40 bytes") << QStringList{"a = exp(1000)", "f(x) = x+a"} << "f(1)"
                                     << "Error (see status bar)"
                                     << "Error in function f : INF is not defined";
    // At 62 bytes the nested message is also longer than 40, so it too goes to the status bar.
    QTest::newRow("built, nested")
        << QStringList{"a = exp(1000)", "f(x) = x+a", "g(x) = f(x)"} << "g(1)"
        << "Error (see status bar)"
        << "Error in function g : Error in function f : INF is not defined";
}

// Calculating 7 right before the failing line gives a known result that an engine message must
// leave unchanged.
void CalculationTest::engineMessages() {
    QFETCH(QStringList, before);
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(QString, status);
    for (const QString& earlier : before)
        Calculate(earlier);
    Calculate(QStringLiteral("7"));
    TypeLine(line);
    QTest::mouseClick(Window().B_calculate, Qt::LeftButton);
    QCOMPARE(Result(), shown);
    QCOMPARE(Status(), status.isEmpty() ? gui::ToUnicode(STATUSTEXT) : status);
    QCOMPARE(result, 7.0);
    // The failing line is still handed over, stored as ANSI text in infix.
    QCOMPARE(inoutfix->infix, gui::ToAnsi(line));
    // The focus comes back to the line, its text not selected.
    QVERIFY(Window().E_infix->hasFocus());
    QCOMPARE(Window().E_infix->SelLength(), 0);
    // Engine messages appear in the window only, and no error box opens, unlike the platform
    // errors below.
    QVERIFY(errorBoxes.isEmpty());
}

// The engine stores the variable before it finds the second value; the list
// box is not refilled.
void CalculationTest::engineMessageLeavesListsAlone() {
    // A node at position 0 of userVar shows that b was kept, while the values list box has no row
    // for it.
    Calculate(QStringLiteral("b = x y"));
    QCOMPARE(Result(), QStringLiteral("Syntax error: operator missing"));
    userVar->GoTo(0);
    QVERIFY(userVar->HasCurrent());
    QCOMPARE(Window().LB_values->Count(), 0);
}

// Each row gives a line that makes the platform raise an error, the error box's text, and whether
// result holds NaN afterwards.
void CalculationTest::platformErrors_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("resultStored"); // a NaN is stored before its formatting fails
    // The platform's integer division, not the engine's message of the same words.
    QTest::newRow("remainder by zero") << "5%0"
                                       << "Division by zero" << false;
    QTest::newRow("mod by zero") << "mod(5,0)"
                                 << "Division by zero" << false;
    QTest::newRow("remainder overflow") << "(-2147483648)%(-1)"
                                        << "Integer overflow" << false;
    QTest::newRow("remainder beyond 32 bits") << "(2^40)%3"
                                              << "Invalid floating point operation" << false;
    QTest::newRow("overflow") << "10^308*10"
                              << "Floating point overflow" << false;
    QTest::newRow("NaN result") << "sqr(-1)"
                                << "Invalid floating point operation" << true;
}

// Each platform error opens exactly one error box with its message and leaves the result box at 7.
void CalculationTest::platformErrors() {
    QFETCH(QString, line);
    QFETCH(QString, message);
    QFETCH(bool, resultStored);
    Calculate(QStringLiteral("7"));
    Calculate(line);
    QCOMPARE(errorBoxes, QStringList{message});
    QCOMPARE(Result(), QStringLiteral("7"));
    // Only the NaN row changes the global result; in every other row it stays 7.
    QCOMPARE(std::isnan(result), resultStored);
    if (!resultStored) QCOMPARE(result, 7.0);
    QCOMPARE(inoutfix->infix, gui::ToAnsi(line));
    QCOMPARE(Window().E_infix->Text(), line);
}

// The button is pressed with Space while it has the focus. After the error box the focus stays on
// the button, not on the input line as after an engine message.
void CalculationTest::platformErrorDoesNotMoveTheFocus() {
    TypeLine(QStringLiteral("5%0"));
    Window().B_calculate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Window().B_calculate, Qt::Key_Space);
    QCOMPARE(errorBoxes, QStringList{"Division by zero"});
    QVERIFY(Window().B_calculate->hasFocus());
}

void CalculationTest::enterCalculatesAndIsNotTyped() {
    TypeLine(QStringLiteral("6*7"));
    // Return calculates 6*7 = 42 and adds no character to the line.
    QTest::keyClick(Window().E_infix, Qt::Key_Return);
    QCOMPARE(Result(), QStringLiteral("42"));
    QCOMPARE(Window().E_infix->Text(), QStringLiteral("6*7"));
    // Keypad Enter adds nothing either.
    QTest::keyClick(Window().E_infix, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Window().E_infix->Text(), QStringLiteral("6*7"));
    // Every other character is typed and calculates nothing.
    QTest::keyClick(Window().E_infix, Qt::Key_End);
    QTest::keyClicks(Window().E_infix, QStringLiteral("+1;"));
    // The key event carries its text, so the line receives the superscript two as a typed
    // character.
    QTest::sendKeyEvent(QTest::Click, Window().E_infix, Qt::Key_twosuperior,
                        QStringLiteral("\u00B2"), Qt::NoModifier);
    QCOMPARE(Window().E_infix->Text(), QStringLiteral("6*7+1;\u00B2"));
    // None of the typed characters ran a calculation: the result is still 42.
    QCOMPARE(Result(), QStringLiteral("42"));
}

void CalculationTest::enterElsewhereClicksTheDefaultButton() {
    TypeLine(QStringLiteral("2^10"));
    Window().CB_variables->setFocus(Qt::TabFocusReason);
    // Return on the check box presses the window's default button, which calculates 2^10 = 1024,
    // shown as "1 024".
    QTest::keyClick(Window().CB_variables, Qt::Key_Return);
    QCOMPARE(Result(), QStringLiteral("1 024"));
    QVERIFY(Window().CB_variables->Checked());
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<CalculationTest>(argc, argv);
}

#include "CalculationTest.moc"
