// The list boxes of user variables and functions: their rows in every state,
// insertion into the input line, Remove, Change and the caret rules.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ProgramState.h"
#include "calculator/UserLists.h"
#include "platform/gui/Button.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"

#include <cmath>
#include <limits>
#include <string>

namespace {
// Every function in list order, as "name=body".
QStringList Functions() {
    // Stored entries print as "name=body" without spaces, which tells them apart from the box rows
    // "name = body".
    return Entries(*userFunc, [](const List2<AnsiString>& list) {
        return QString::fromStdString(list.GetName() + "=" + list.GetValue());
    });
}

QStringList Variables() {
    return Names(*userVar);
}
} // namespace

class UserListsTest : public QuelvoTest {
    Q_OBJECT

  private:
    // #h(x) is hidden; the box is refilled as the settings file's reader does.
    void AddFunctions() {
        // The box is refilled explicitly because Append alone only changes the stored list.
        userFunc->Append("#h(x)", "x+1");
        userFunc->Append("f(x)", "x^2");
        userFunc->Append("g(x,y)", "x*y");
        FillinUserFunc();
    }
    void AddVariables() {
        userVar->Append("a", 2.5);
        // One third shows how values are cut to ten decimals ("0.3333333333"); 12 shows an integer
        // printed without decimals.
        userVar->Append("b", 1.0 / 3);
        userVar->Append("c", 12);
        FillinUserVar();
    }
    // Each click moves the three-state box on: unchecked, grayed, checked, then unchecked again.
    void ClickFunctionsBox(int times) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(Window().CB_functions, Qt::LeftButton);
    }
    gui::TEdit& Line() const { return *Window().E_infix; }

  private slots:
    void functionRowsInEveryState_data();
    void functionRowsInEveryState();
    void variableRowsWithAndWithoutValues();
    void rowsStandFifteenPixelsApart();
    void variableThatIsNotANumberEndsTheRefill();
    void removeTakesTheFunctionOfTheRow();
    void removeTakesBothSelections();
    void removeWithoutSelectionChangesNothing();
    void clickShowsTheDefinition();
    void clickWithoutFunctionShowsOnlyTheEquals();
    void changeLoadsAHiddenFunctionWhileGrayed();
    void changeWithoutSelectionDoesNothing();
    void changeAndEnterKeepALongDefinitionWhole();
    void insertVariable_data();
    void insertVariable();
    void insertFunctionPlacesTheCaret_data();
    void insertFunctionPlacesTheCaret();
    void doubleClickOnXInsertsX();
    void appendToTextReplacesTheSelectionAtTheEnd();
};

void UserListsTest::functionRowsInEveryState_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("rows");
    // Unchecked shows names without the hidden #h(x), grayed shows every name including it, and
    // checked shows definitions of the visible functions only.
    QTest::newRow("unchecked") << 0 << QStringList{"f(x)", "g(x,y)"};
    QTest::newRow("grayed") << 1 << QStringList{"#h(x)", "f(x)", "g(x,y)"};
    QTest::newRow("checked") << 2 << QStringList{"f(x) = x^2", "g(x,y) = x*y"};
    QTest::newRow("unchecked again") << 3 << QStringList{"f(x)", "g(x,y)"};
}

void UserListsTest::functionRowsInEveryState() {
    QFETCH(int, clicks);
    QFETCH(QStringList, rows);
    AddFunctions();
    ClickFunctionsBox(clicks);
    QCOMPARE(Rows(Window().LB_functions), rows);
}

void UserListsTest::variableRowsWithAndWithoutValues() {
    AddVariables();
    // Rows are "name = value" until the variables box is clicked; after that they show names only.
    QCOMPARE(Rows(Window().LB_values), (QStringList{"a = 2.5", "b = 0.3333333333", "c = 12"}));
    QTest::mouseClick(Window().CB_variables, Qt::LeftButton);
    QCOMPARE(Rows(Window().LB_values), (QStringList{"a", "b", "c"}));
}

void UserListsTest::rowsStandFifteenPixelsApart() {
    AddFunctions();
    AddVariables();
    for (const gui::TListBox* box : {Window().LB_functions, Window().LB_values}) {
        const QRect first = box->visualItemRect(box->item(0));
        const QRect second = box->visualItemRect(box->item(1));
        // Row height and row distance are both checked, so the rows neither overlap nor leave
        // gaps.
        QCOMPARE(first.height(), 15);
        QCOMPARE(second.top() - first.top(), 15);
    }
}

void UserListsTest::variableThatIsNotANumberEndsTheRefill() {
    userVar->Append("a", 1);
    // Shown as a plain name while values are hidden, but formatting its value fails once values
    // are turned on.
    userVar->Append("n", std::numeric_limits<double>::quiet_NaN());
    userVar->Append("c", 3);
    QTest::mouseClick(Window().CB_variables, Qt::LeftButton);
    QCOMPARE(Rows(Window().LB_values), (QStringList{"a", "n", "c"}));
    QTest::mouseClick(Window().CB_variables, Qt::LeftButton);
    // The conversion error comes up in an error box and the refill stops at "n", so "c" is never
    // shown either.
    QCOMPARE(errorBoxes, QStringList{"Invalid floating point operation"});
    QCOMPARE(Rows(Window().LB_values), QStringList{"a = 1"});
}

void UserListsTest::removeTakesTheFunctionOfTheRow() {
    AddFunctions();
    // In the unchecked box row 1 is g(x,y), though it is the third stored entry: Remove must map
    // the row past the hidden function.
    ClickRow(Window().LB_functions, 1);
    QTest::mouseClick(Window().B_remove, Qt::LeftButton);
    QCOMPARE(Functions(), (QStringList{"#h(x)=x+1", "f(x)=x^2"}));
    QCOMPARE(Rows(Window().LB_functions), QStringList{"f(x)"});
    // While grayed, row 0 is the hidden function itself.
    ClickFunctionsBox(1);
    ClickRow(Window().LB_functions, 0);
    QTest::mouseClick(Window().B_remove, Qt::LeftButton);
    QCOMPARE(Functions(), QStringList{"f(x)=x^2"});
}

void UserListsTest::removeTakesBothSelections() {
    AddFunctions();
    AddVariables();
    ClickRow(Window().LB_values, 1);
    // Row 1 of the values is "b" and row 0 of the functions is f(x); a single Remove deletes both.
    ClickRow(Window().LB_functions, 0);
    QTest::mouseClick(Window().B_remove, Qt::LeftButton);
    QCOMPARE(Variables(), (QStringList{"a", "c"}));
    QCOMPARE(Functions(), (QStringList{"#h(x)=x+1", "g(x,y)=x*y"}));
    QCOMPARE(Rows(Window().LB_values), (QStringList{"a = 2.5", "c = 12"}));
    QCOMPARE(Rows(Window().LB_functions), QStringList{"g(x,y)"});
}

void UserListsTest::removeWithoutSelectionChangesNothing() {
    AddFunctions();
    AddVariables();
    // With nothing selected in either box, Remove deletes nothing and the box keeps its two
    // visible rows.
    QTest::mouseClick(Window().B_remove, Qt::LeftButton);
    QCOMPARE(Variables().size(), 3);
    QCOMPARE(Functions().size(), 3);
    QCOMPARE(Window().LB_functions->Count(), 2);
}

void UserListsTest::clickShowsTheDefinition() {
    AddFunctions();
    ClickRow(Window().LB_functions, 0);
    // A click puts "name = body" of the clicked function on the status line; while grayed, row 0
    // is the hidden #h(x).
    QCOMPARE(Window().StatusPanel->Caption(), QStringLiteral("f(x) = x^2"));
    ClickFunctionsBox(1);
    ClickRow(Window().LB_functions, 0);
    QCOMPARE(Window().StatusPanel->Caption(), QStringLiteral("#h(x) = x+1"));
}

void UserListsTest::clickWithoutFunctionShowsOnlyTheEquals() {
    // The handler is called directly on the empty box; with no function its name and body are
    // empty, which leaves just " = ".
    Window().LB_functionsClick(Window().LB_functions);
    QCOMPARE(Window().StatusPanel->Caption(), QStringLiteral(" = "));
}

void UserListsTest::changeLoadsAHiddenFunctionWhileGrayed() {
    AddFunctions();
    ClickFunctionsBox(1);
    ClickRow(Window().LB_functions, 0);
    QTest::mouseClick(Window().B_rename, Qt::LeftButton);
    // Change (B_rename) loads "name = body" into the input line and focuses it, but keeps the
    // function stored: the count is still 3.
    QCOMPARE(Line().Text(), QStringLiteral("#h(x) = x+1"));
    QVERIFY(Line().hasFocus());
    QCOMPARE(Functions().size(), 3);
}

void UserListsTest::changeWithoutSelectionDoesNothing() {
    AddFunctions();
    TypeLine(QStringLiteral("1+2"));
    QTest::mouseClick(Window().B_rename, Qt::LeftButton);
    // Without a selection the line text stays and focus does not move to the line.
    QCOMPARE(Line().Text(), QStringLiteral("1+2"));
    QVERIFY(!Line().hasFocus());
}

// Mended: the input line cut the definition at 32767 characters, so Enter
// stored a function with a truncated body.
void UserListsTest::changeAndEnterKeepALongDefinitionWhole() {
    // 1 + 20000 × 2 = 40001 characters, longer than the 32767 mentioned above.
    std::string body = "x";
    for (int one = 0; one < 20000; ++one)
        body += "+1";
    userFunc->Append("f(x)", body);
    FillinUserFunc();
    ClickRow(Window().LB_functions, 0);
    QTest::mouseClick(Window().B_rename, Qt::LeftButton);
    // The 7 extra characters are "f(x) = ", the four-character name plus " = ".
    QCOMPARE(Line().Text().size(), static_cast<int>(body.size()) + 7);
    QTest::keyClick(&Line(), Qt::Key_Return);
    // Enter replaces the entry instead of adding a second one: there is exactly one f(x), and its
    // body is whole.
    QCOMPARE(Functions(), QStringList{QString::fromStdString("f(x)=" + body)});
    Calculate(QStringLiteral("f(1)"));
    // f(1) = 1 + 20000 ones = 20001, printed with the blank thousands separator.
    QCOMPARE(Window().E_result->Text(), QStringLiteral("20 001"));
}

void UserListsTest::insertVariable_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    // Caret at 4 in "sin(": "a" goes in at the caret and the caret moves to 5.
    QTest::newRow("at the end") << "sin(" << 4 << 0 << "sin(a" << 5;
    // A selection is not replaced: it follows the inserted name.
    QTest::newRow("before a selection") << "2+" << 0 << 1 << "a2+" << 1;
    // Caret between "+" and "2": the name goes there and the caret moves past it to 3.
    QTest::newRow("inside") << "1+2" << 2 << 0 << "1+a2" << 3;
}

void UserListsTest::insertVariable() {
    QFETCH(QString, line);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, after);
    QFETCH(int, caret);
    AddVariables();
    TypeLine(line);
    Line().SetSelStart(selStart);
    Line().SetSelLength(selLength);
    // The inserted text is only the name, even though the row reads "a = 2.5".
    DoubleClickRow(Window().LB_values, 0);
    QCOMPARE(Line().Text(), after);
    QVERIFY(Line().hasFocus());
    QCOMPARE(Line().SelStart(), caret);
    QCOMPARE(Line().SelLength(), 0);
}

void UserListsTest::insertFunctionPlacesTheCaret_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    // In every case the caret ends one past the first "(x" of the line, just before the x: "(x" at
    // index 1 gives 2, and at index 3 gives 4.
    QTest::newRow("into an empty line") << "" << 0 << "f(x)" << 2;
    // The first "(x" of the line wins, even before the inserted name.
    QTest::newRow("after another call") << "f(x)+" << 1 << "f(x)+g(x,y)" << 2;
    // Row 1 of the unchecked box is g(x,y), because the hidden #h(x) is left out.
    QTest::newRow("first (x is the inserted one") << "1+" << 1 << "1+g(x,y)" << 4;
}

void UserListsTest::insertFunctionPlacesTheCaret() {
    QFETCH(QString, line);
    QFETCH(int, row);
    QFETCH(QString, after);
    QFETCH(int, caret);
    AddFunctions();
    TypeLine(line);
    DoubleClickRow(Window().LB_functions, row);
    QCOMPARE(Line().Text(), after);
    QCOMPARE(Line().SelStart(), caret);
    QCOMPARE(Line().SelLength(), 0);
}

void UserListsTest::doubleClickOnXInsertsX() {
    TypeLine(QStringLiteral("2*"));
    // Double-clicking the x label inserts "x" at the caret, and the caret moves past it.
    DoubleClick(Window().Label_xx);
    QCOMPARE(Line().Text(), QStringLiteral("2*x"));
    QCOMPARE(Line().SelStart(), 3);
    // Double-clicking an empty function box inserts nothing; no "(x": caret at 0.
    DoubleClick(Window().LB_functions->viewport());
    QCOMPARE(Line().Text(), QStringLiteral("2*x"));
    // The line has no "(x", so the caret goes to 0; that is one past the −1 of a search that found
    // nothing.
    QCOMPARE(Line().SelStart(), 0);
}

void UserListsTest::appendToTextReplacesTheSelectionAtTheEnd() {
    TypeLine(QStringLiteral("1+2+3"));
    Line().SetSelStart(1);
    Line().SetSelLength(2);
    // The selected "+2" is deleted, but "x" is added at the end of the line, not where the
    // selection was.
    AppendToText("x");
    QCOMPARE(Line().Text(), QStringLiteral("1+3x"));
    // The caret ends after the appended text, at 4 in "1+3x".
    QCOMPARE(Line().SelStart(), 4);
    QCOMPARE(Line().SelLength(), 0);
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<UserListsTest>(argc, argv);
}

#include "UserListsTest.moc"
