#include "platform/gui/OneLineEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace gui {

namespace {

qsizetype FirstLineBreak(const QString& text) {
    const qsizetype lineFeed = text.indexOf(u'\n');
    const qsizetype carriageReturn = text.indexOf(u'\r');
    if (lineFeed < 0) return carriageReturn;
    if (carriageReturn < 0) return lineFeed;
    return std::min(lineFeed, carriageReturn);
}

// The last guard, for what comes in by no path the edit cuts itself (setText,
// insert, a line break typed): a line edit runs its validator on every change,
// with the caret just after what came in. The text held before had no break,
// so the first break lies in what came in, and from there to the caret is what
// goes. Qt then sets the whole text anew, which empties the undo history.
class OneLineValidator : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override {
        for (qsizetype lineBreak = FirstLineBreak(text); lineBreak >= 0;
             lineBreak = FirstLineBreak(text)) {
            const qsizetype end = caret > lineBreak ? caret : text.size();
            text.remove(lineBreak, end - lineBreak);
            caret = static_cast<int>(lineBreak);
        }
        return Acceptable;
    }
};

// Ctrl+Shift+Insert is a paste only under X11's key bindings, and there it
// pastes the selection, as Qt's line edit does.
QClipboard::Mode PasteModeOf(const QKeyEvent& event) {
    return event.key() == Qt::Key_Insert &&
                   event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
               ? QClipboard::Selection
               : QClipboard::Clipboard;
}

} // namespace

OneLineEdit::OneLineEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineValidator(this));
}

bool OneLineEdit::PasteFirstLine(QClipboard::Mode mode) {
    const QString text = QGuiApplication::clipboard()->text(mode);
    const qsizetype lineBreak = FirstLineBreak(text);
    if (lineBreak < 0) return false;
    if (lineBreak == 0 && !hasSelectedText()) return true; // nothing to paste
    // Replacing a selection is a step of its own already.
    if (!hasSelectedText()) MarkUndoStep();
    insert(text.left(lineBreak));
    MarkUndoStep();
    return true;
}

// Qt's paste keeps itself apart from the typing before and after it in the
// undo history. Nothing public does so but a move of the caret, so the caret
// steps aside and back; an empty field has no typing to keep apart.
void OneLineEdit::MarkUndoStep() {
    if (text().isEmpty()) return;
    const int caret = cursorPosition();
    setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    setCursorPosition(caret);
}

void OneLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly() &&
        PasteFirstLine(PasteModeOf(*event))) {
        event->accept();
        return;
    }
    // Some input methods send their text as a key's; a key whose text starts
    // with a break, Enter's included, types nothing of it in Qt.
    const qsizetype lineBreak = FirstLineBreak(event->text());
    if (lineBreak <= 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent cut(event->type(), event->key(), event->modifiers(), event->text().left(lineBreak),
                  event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&cut);
    event->setAccepted(cut.isAccepted());
}

// The middle button pastes the selection where the system has one (X11).
void OneLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        deselect(); // as Qt's own paste there does
        if (PasteFirstLine(QClipboard::Selection)) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Qt's menu, whose Paste brings in every line: this edit's paste takes its
// place. The action is known by its caption, as Qt words (and translates) it,
// and whatever Qt connected it to in this edit goes.
void OneLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QLineEdit::tr("&Paste")) &&
            disconnect(action, &QAction::triggered, this, nullptr))
            connect(action, &QAction::triggered, this, [this] {
                if (!PasteFirstLine(QClipboard::Clipboard)) paste();
            });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void OneLineEdit::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    const qsizetype lineBreak = FirstLineBreak(text);
    if (lineBreak < 0) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLine;
    firstLine.setText(text.left(lineBreak));
    QDropEvent cut(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                   event->modifiers(), event->type());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void OneLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    const qsizetype lineBreak = FirstLineBreak(event->commitString());
    if (lineBreak < 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(event->commitString().left(lineBreak), event->replacementStart(),
                        event->replacementLength());
    QLineEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
}

} // namespace gui
