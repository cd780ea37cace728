// Edit fields and the combo box's edit hold one line: text that comes in by
// any path keeps what stands before its first line break, and the text around
// it stays. A settings line, a history line or a list entry is made of such a
// field's text, so none of them can ever hold a break.
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <functional>

namespace {

// The text the issue pasted: two settings lines ride on an expression.
const QString threeLines = QStringLiteral("sin(1)\n[Variables]\nevil=42");

// A field, one of the two kinds, with its line edit.
struct Field {
    gui::TEdit edit{nullptr};
    gui::TComboBox combo{nullptr};
    QLineEdit& LineOf(bool inCombo) { return inCombo ? *combo.lineEdit() : edit; }
};

// Brings text into a field by one path.
using Bring = std::function<void(Field&)>;

void Paste(QLineEdit& line, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

Q_DECLARE_METATYPE(Bring)

class OneLineEditTest : public QObject {
    Q_OBJECT

  private slots:
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
    void everyPathKeepsOneLine_data();
    void everyPathKeepsOneLine();
};

void OneLineEditTest::pasteKeepsTheFirstLine_data() {
    QTest::addColumn<bool>("inCombo");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    for (const bool inCombo : {false, true}) {
        const char* kind = inCombo ? "combo box" : "edit";
        QTest::addRow("%s: three lines into an empty field", kind)
            << inCombo << "" << 0 << 0 << threeLines << "sin(1)" << 6;
        QTest::addRow("%s: CR LF", kind) << inCombo << "" << 0 << 0 << "a\r\nb"
                                         << "a" << 1;
        QTest::addRow("%s: a lone CR", kind) << inCombo << "" << 0 << 0 << "a\rb"
                                             << "a" << 1;
        QTest::addRow("%s: into the middle", kind) << inCombo << "12345" << 2 << 0 << "ab\ncd"
                                                   << "12ab345" << 4;
        QTest::addRow("%s: over a selection", kind) << inCombo << "12345" << 1 << 2 << "ab\ncd"
                                                    << "1ab45" << 3;
        // Nothing before the break: only the selection goes.
        QTest::addRow("%s: a break first", kind) << inCombo << "12345" << 1 << 2 << "\nab"
                                                 << "145" << 1;
        QTest::addRow("%s: a break last", kind) << inCombo << "12345" << 5 << 0 << "ab\n"
                                                << "12345ab" << 7;
    }
}

void OneLineEditTest::pasteKeepsTheFirstLine() {
    QFETCH(bool, inCombo);
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, caret);
    Field field;
    QLineEdit& line = field.LineOf(inCombo);
    line.setText(before);
    line.setSelection(selStart, selLength);
    if (selLength == 0) line.setCursorPosition(selStart);
    Paste(line, pasted);
    QCOMPARE(line.text(), after);
    QCOMPARE(line.cursorPosition(), caret);
    if (inCombo) QCOMPARE(field.combo.Text(), after);
}

void OneLineEditTest::everyPathKeepsOneLine_data() {
    QTest::addColumn<bool>("inCombo");
    QTest::addColumn<Bring>("bring");
    QTest::addColumn<QString>("expected");
    QTest::addRow("TEdit::SetText")
        << false << Bring([](Field& f) { f.edit.SetText(threeLines); }) << "sin(1)";
    QTest::addRow("TComboBox::SetText")
        << true << Bring([](Field& f) { f.combo.SetText(threeLines); }) << "sin(1)";
    QTest::addRow("the context menu's paste") << false << Bring([](Field& f) {
        QApplication::clipboard()->setText(threeLines);
        f.edit.paste();
    }) << "sin(1)";
    QTest::addRow("Shift+Insert") << true << Bring([](Field& f) {
        QApplication::clipboard()->setText(threeLines);
        QTest::keyClick(f.combo.lineEdit(), Qt::Key_Insert, Qt::ShiftModifier);
    }) << "sin(1)";
    QTest::addRow("insert") << false << Bring([](Field& f) { f.edit.insert(threeLines); })
                            << "sin(1)";
    // A key whose text is a line break types nothing, as on the platform.
    QTest::addRow("Ctrl+J typed") << false << Bring([](Field& f) {
        QTest::keyClicks(&f.edit, "ab");
        QTest::keyClick(&f.edit, Qt::Key_J, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Click, &f.edit, Qt::Key_unknown, QStringLiteral("\n"),
                            Qt::NoModifier);
        QTest::keyClicks(&f.edit, "c");
    }) << "abc";
}

void OneLineEditTest::everyPathKeepsOneLine() {
    QFETCH(bool, inCombo);
    QFETCH(Bring, bring);
    QFETCH(QString, expected);
    Field field;
    bring(field);
    QCOMPARE(field.LineOf(inCombo).text(), expected);
}

QTEST_MAIN(OneLineEditTest)
#include "OneLineEditTest.moc"
