// The history of expression lines: moving with the buttons and the arrow keys,
// opening new lines, Clear and Clear all.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ProgramState.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"

#include <QApplication>

class HistoryTest : public QuelvoTest {
    Q_OBJECT

  private:
    gui::TEdit& Line() const { return *Window().E_infix; }
    void Up() { QTest::mouseClick(Window().B_up, Qt::LeftButton); }
    void Down() { QTest::mouseClick(Window().B_down, Qt::LeftButton); }

    // The history holds exactly `texts`, every one stored, and line `active` is
    // shown.
    void MakeHistory(const QStringList& texts, int active) {
        for (int n = 0; n < texts.size(); ++n) {
            TypeLine(texts[n]);
            if (n + 1 < texts.size()) Down();
        }
        // Stores the last text; a single line has no other way than Save.
        if (texts.size() > 1)
            Up();
        else
            QTest::mouseClick(Window().B_save, Qt::LeftButton);
        // Up and Down then move one line at a time until the wanted line is active.
        while (linesPos > active)
            Up();
        while (linesPos < active)
            Down();
        QCOMPARE(Names(*lines), texts);
    }

    // Lines, the active number, L_line and the input line agree with this.
    void CheckState(const QStringList& history, int active, const QString& shown) {
        QCOMPARE(Names(*lines), history);
        QCOMPARE(linesPos, active);
        QCOMPARE(Window().L_line->Caption(), QString::number(active));
        QCOMPARE(Line().Text(), shown);
        // Every button and arrow key must hand the focus back to the input line.
        QCOMPARE(QApplication::focusWidget(), &Line());
        // Each node's value must still read 0.
        const QStringList values = Entries(
            *lines, [](const List2<std::int16_t>& l) { return QString::number(l.GetValue()); });
        QCOMPARE(values, QStringList(history.size(), QStringLiteral("0")));
    }

  private slots:
    void walkUpAndDown();
    void blanksOpenNoLineOnTheLastLine();
    void blanksAreStoredOnALineWithAFollower();
    void upOnTheFirstLineKeepsWhatWasTyped();
    void clear_data();
    void clear();
    void clearAllLeavesOneEmptyLine();
    void arrowKeysWithAnyShiftState_data();
    void arrowKeysWithAnyShiftState();
    void calculatedLineIsLostUnlessStored();
};

// The walk of a new user: every step from one empty line.
void HistoryTest::walkUpAndDown() {
    CheckState({""}, 1, "");
    TypeLine("1+1");
    Down();
    CheckState({"1+1", ""}, 2, "");
    // The newly opened line shows empty, with the cursor at its start.
    QCOMPARE(Line().SelStart(), 0);
    Up();
    CheckState({"1+1", ""}, 1, "1+1");
    // Moving up selects the whole shown text, the 3 characters of 1+1.
    QCOMPARE(Line().SelLength(), 3);
    Down();
    CheckState({"1+1", ""}, 2, "");
    // Down on the last line while it is empty opens no further line.
    Down();
    CheckState({"1+1", ""}, 2, "");
}

void HistoryTest::blanksOpenNoLineOnTheLastLine() {
    TypeLine("   ");
    // Blanks alone on the last line are neither stored nor followed by a new line, and they stay
    // in the input line.
    Down();
    CheckState({""}, 1, "   ");
}

void HistoryTest::blanksAreStoredOnALineWithAFollower() {
    MakeHistory({"a", "b"}, 1);
    TypeLine("  ");
    Down();
    CheckState({"  ", "b"}, 2, "b");
}

void HistoryTest::upOnTheFirstLineKeepsWhatWasTyped() {
    MakeHistory({"a", "b"}, 1);
    TypeLine("typed");
    Up();
    CheckState({"a", "b"}, 1, "typed");
}

void HistoryTest::clear_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("active");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("activeAfter");
    // Clearing the last line makes the new last line active; clearing the only line leaves one
    // empty line.
    QTest::newRow("first of three")
        << QStringList{"a", "b", "c"} << 1 << QStringList{"b", "c"} << 1;
    QTest::newRow("middle of three")
        << QStringList{"a", "b", "c"} << 2 << QStringList{"a", "c"} << 2;
    QTest::newRow("last of three") << QStringList{"a", "b", "c"} << 3 << QStringList{"a", "b"} << 2;
    QTest::newRow("only line") << QStringList{"a"} << 1 << QStringList{""} << 1;
}

void HistoryTest::clear() {
    QFETCH(QStringList, before);
    QFETCH(int, active);
    QFETCH(QStringList, after);
    QFETCH(int, activeAfter);
    MakeHistory(before, active);
    // Text typed but not stored is dropped by Clear along with the line.
    TypeLine("typed, not stored");
    QTest::mouseClick(Window().B_clear, Qt::LeftButton);
    // Lines count from 1, so the shown text is after[activeAfter - 1].
    CheckState(after, activeAfter, after[activeAfter - 1]);
}

void HistoryTest::clearAllLeavesOneEmptyLine() {
    MakeHistory({"a", "b", "c", "d", "e"}, 3);
    QTest::mouseClick(Window().B_clearAll, Qt::LeftButton);
    CheckState({""}, 1, "");
}

void HistoryTest::arrowKeysWithAnyShiftState_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain") << int(Qt::NoModifier);
    QTest::newRow("shift") << int(Qt::ShiftModifier);
    QTest::newRow("ctrl") << int(Qt::ControlModifier);
    QTest::newRow("ctrl shift alt")
        << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
}

// The keys act as the buttons do and never reach the input line (Shift+Up
// would select there).
void HistoryTest::arrowKeysWithAnyShiftState() {
    QFETCH(int, modifiers);
    // The modifiers travel as an int in the data column and are turned back into flags here.
    const auto keys = Qt::KeyboardModifiers(modifiers);
    TypeLine("x+1");
    QTest::keyClick(&Line(), Qt::Key_Down, keys);
    CheckState({"x+1", ""}, 2, "");
    TypeLine("y");
    QTest::keyClick(&Line(), Qt::Key_Up, keys);
    CheckState({"x+1", "y"}, 1, "x+1");
    // The recalled text is selected whole: 3 characters for x+1 here and 1 for y below.
    QCOMPARE(Line().SelLength(), 3);
    QTest::keyClick(&Line(), Qt::Key_Down, keys);
    CheckState({"x+1", "y"}, 2, "y");
    QCOMPARE(Line().SelLength(), 1);
}

// A calculation stores nothing: Clear all loses the line.
void HistoryTest::calculatedLineIsLostUnlessStored() {
    Calculate("2*3");
    QCOMPARE(Window().E_result->Text(), QStringLiteral("6"));
    // The result is 6, yet the history still holds one empty line while the input line shows 2*3.
    CheckState({""}, 1, "2*3");
    QTest::mouseClick(Window().B_clearAll, Qt::LeftButton);
    CheckState({""}, 1, "");
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<HistoryTest>(argc, argv);
}

#include "HistoryTest.moc"
