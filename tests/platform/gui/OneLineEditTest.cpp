// Edit fields and the combo box's edit hold one line: text that comes in by
// any path keeps what stands before its first line break, and the text around
// it stays. A settings line, a history line or a list entry is made of such a
// field's text, so none of them can ever hold a break. What the user brings in
// and the field cuts is still one step that undo takes back, as any other.
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <functional>

namespace {

// Three lines pasted as one: two settings lines ride on an expression, and
// a field that kept them would write them into the settings file.
const QString threeLines = QStringLiteral("sin(1)\n[Variables]\nevil=42");

// A field of one of the two kinds.
class Field {
  public:
    explicit Field(bool inCombo) : inCombo_(inCombo) {
        Focus().resize(400, 30);
        Focus().show();
    }
    // Where the text is held.
    QLineEdit& Line() { return inCombo_ ? *combo_.lineEdit() : edit_; }
    // Where the keyboard's focus, the input method and a right click reach
    // the field: the combo box passes them on to its edit.
    QWidget& Focus() { return inCombo_ ? static_cast<QWidget&>(combo_) : edit_; }
    void SetText(const QString& text) { inCombo_ ? combo_.SetText(text) : edit_.SetText(text); }
    QString Text() const { return inCombo_ ? combo_.Text() : edit_.Text(); }

  private:
    bool inCombo_;
    gui::TEdit edit_{nullptr};
    gui::TComboBox combo_{nullptr};
};

// Brings text into a field by one path.
using Bring = std::function<void(Field&, const QString& text)>;

void Paste(QLineEdit& line, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
}

void Undo(QLineEdit& line) {
    QTest::keyClick(&line, Qt::Key_Z, Qt::ControlModifier);
}

// A right click's menu, as the field shows it, and its Paste chosen.
void PasteFromContextMenu(QWidget& field) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == paste) action->trigger();
    menu->close();
}

// Dragged in from elsewhere and dropped after the text.
void Drop(QLineEdit& line, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint end(line.width() - 2, line.height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(end, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&line, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(end, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&line, &drop);
    QVERIFY(drop.isAccepted());
}

// An input method's finished text, as one that composes several lines sends it.
void Commit(QWidget& field, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&field, &commit);
}

// What a field shows after "12345" was typed and the text brought in, then
// after "x" typed and undone, and after one more undo.
struct Outcome {
    QString brought, undoneTyping, undone;
};

Outcome Run(bool inCombo, const Bring& bring, const QString& text) {
    Field field(inCombo);
    QLineEdit& line = field.Line();
    QTest::keyClicks(&line, "12345");
    bring(field, text);
    Outcome outcome;
    outcome.brought = field.Text();
    QTest::keyClicks(&line, "x");
    Undo(line);
    outcome.undoneTyping = line.text();
    Undo(line);
    outcome.undone = line.text();
    return outcome;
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
    void lineBreakKeysTypeNothing();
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
        QTest::addRow("%s: at the start", kind) << inCombo << "12345" << 0 << 0 << "ab\ncd"
                                                << "ab12345" << 2;
        QTest::addRow("%s: over a selection", kind) << inCombo << "12345" << 1 << 2 << "ab\ncd"
                                                    << "1ab45" << 3;
        // Nothing before the break: only the selection goes.
        QTest::addRow("%s: a break first", kind) << inCombo << "12345" << 1 << 2 << "\nab"
                                                 << "145" << 1;
        QTest::addRow("%s: a break last", kind) << inCombo << "12345" << 5 << 0 << "ab\n"
                                                << "12345ab" << 7;
    }
}

// Mended: undo was lost after a paste that was cut (Qt set the whole text
// anew, which empties its undo history).
void OneLineEditTest::pasteKeepsTheFirstLine() {
    QFETCH(bool, inCombo);
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, caret);
    Field field(inCombo);
    QLineEdit& line = field.Line();
    line.setText(before);
    line.setSelection(selStart, selLength);
    if (selLength == 0) line.setCursorPosition(selStart);
    Paste(line, pasted);
    QCOMPARE(field.Text(), after);
    QCOMPARE(line.cursorPosition(), caret);
    Undo(line);
    QCOMPARE(field.Text(), before);
}

void OneLineEditTest::everyPathKeepsOneLine_data() {
    QTest::addColumn<bool>("inCombo");
    QTest::addColumn<Bring>("bring");
    // Undo takes it back as the same path with one line.
    QTest::addColumn<bool>("undoable");
    struct Path {
        const char* name;
        Bring bring;
        bool undoable;
    };
    const Path paths[] = {
        {"Ctrl+V", [](Field& f, const QString& text) { Paste(f.Line(), text); }, true},
        {"Shift+Insert",
         [](Field& f, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(&f.Line(), Qt::Key_Insert, Qt::ShiftModifier);
         },
         true},
        {"the context menu's Paste",
         [](Field& f, const QString& text) {
             QApplication::clipboard()->setText(text);
             PasteFromContextMenu(f.Focus());
         },
         true},
        {"drop", [](Field& f, const QString& text) { Drop(f.Line(), text); }, true},
        {"input method", [](Field& f, const QString& text) { Commit(f.Focus(), text); }, true},
        // Some input methods send their text as one key's.
        {"key with the text",
         [](Field& f, const QString& text) {
             QTest::sendKeyEvent(QTest::KeyAction::Click, &f.Line(), Qt::Key_unknown, text,
                                 Qt::NoModifier);
         },
         true},
        // Set in code, the text is new and has no undo history.
        {"SetText", [](Field& f, const QString& text) { f.SetText(text); }, true},
        {"insert", [](Field& f, const QString& text) { f.Line().insert(text); }, false},
    };
    for (const bool inCombo : {false, true})
        for (const Path& path : paths)
            QTest::addRow("%s: %s", inCombo ? "combo box" : "edit", path.name)
                << inCombo << path.bring << path.undoable;
}

// Mended: every path but Ctrl+V was untested, and undo was lost after the
// cut text of each.
void OneLineEditTest::everyPathKeepsOneLine() {
    QFETCH(bool, inCombo);
    QFETCH(Bring, bring);
    QFETCH(bool, undoable);
    const Outcome cut = Run(inCombo, bring, "ab\ncd");
    const Outcome oneLine = Run(inCombo, bring, "ab");
    QVERIFY2(oneLine.brought.contains("ab"), qPrintable(oneLine.brought)); // the path works
    QCOMPARE(cut.brought, oneLine.brought);
    if (!undoable) return;
    QCOMPARE(cut.undoneTyping, oneLine.undoneTyping);
    QCOMPARE(cut.undone, oneLine.undone);
}

// Qt types no control character, so a key whose text is a line break types
// nothing, as on the platform.
void OneLineEditTest::lineBreakKeysTypeNothing() {
    for (const bool inCombo : {false, true}) {
        Field field(inCombo);
        QLineEdit& line = field.Line();
        QTest::keyClicks(&line, "ab");
        QTest::keyClick(&line, Qt::Key_J, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Click, &line, Qt::Key_unknown, QStringLiteral("\n"),
                            Qt::NoModifier);
        QTest::keyClicks(&line, "c");
        QCOMPARE(field.Text(), QStringLiteral("abc"));
    }
}

QTEST_MAIN(OneLineEditTest)
#include "OneLineEditTest.moc"
