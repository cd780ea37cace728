/*
 * Keys reach TEdit's handlers before OneLineEdit sees them: keyPressEvent runs PassKeyDown, then
 * PassKeyPress, and passes the event on only when both return true; otherwise it accepts the event
 * so it goes no further. Only Up and Down have virtual-key codes in the table, so other keys skip
 * OnKeyDown.
 */
#include "platform/gui/Edit.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>

namespace gui {

namespace {

struct VirtualKey {
    int qtKey;
    unsigned short code;
};

constexpr VirtualKey virtualKeys[] = {
    {Qt::Key_Up, 38},
    {Qt::Key_Down, 40},
};

unsigned short VirtualKeyOf(int qtKey) {
    const auto* found = std::find_if(std::begin(virtualKeys), std::end(virtualKeys),
                                     [qtKey](const VirtualKey& k) { return k.qtKey == qtKey; });
    return found != std::end(virtualKeys) ? found->code : 0;
}

// The one UTF-16 code unit a key press types, or 0 when it types none.
char16_t TypedCharacter(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return u'\r';
    const QString text = event.text();
    // A character made of two code units, such as a surrogate pair, yields 0 and passes through
    // without OnKeyPress.
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

} // namespace

TEdit::TEdit(TForm* owner, QWidget* parent) : TControl(owner, parent) {}

void TEdit::SetText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

int TEdit::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TEdit::SetSelStart(int position) {
    setCursorPosition(std::clamp(position, 0, static_cast<int>(text().size())));
}

bool TEdit::PassKeyDown(QKeyEvent& event) {
    unsigned short key = VirtualKeyOf(event.key());
    if (key == 0 || !OnKeyDown) return true;
    // A handler that sets Key to 0, or that throws, makes this false, so the key is swallowed.
    return Fire(OnKeyDown, this, key, event.modifiers()) && key != 0;
}

bool TEdit::PassKeyPress(QKeyEvent& event) {
    const char16_t typed = TypedCharacter(event);
    char16_t key = typed;
    if (typed == 0 || !OnKeyPress) return true;
    if (!Fire(OnKeyPress, this, key) || key == 0) return false;
    // The handler chose another character: a new event without a key code carries it to
    // OneLineEdit instead, e.g. 'a' turned into 'A' types 'A'.
    if (key != typed) {
        QKeyEvent changed(event.type(), 0, event.modifiers(), QString(QChar(key)));
        OneLineEdit::keyPressEvent(&changed);
        return false;
    }
    return true;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (PassKeyDown(*event) && PassKeyPress(*event))
        OneLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    const int start = SelStart();
    const int length = SelLength();
    OneLineEdit::focusOutEvent(event);
    // If the base class dropped the selection on losing focus, the saved start and length bring it
    // back.
    if (length > 0 && !hasSelectedText()) setSelection(start, length);
}

} // namespace gui
