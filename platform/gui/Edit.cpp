#include "platform/gui/Edit.h"

#include <QKeyEvent>
#include <QValidator>

#include <algorithm>
#include <iterator>
#include <limits>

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
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

qsizetype FirstLineBreak(const QString& text) {
    const qsizetype lineFeed = text.indexOf(u'\n');
    const qsizetype carriageReturn = text.indexOf(u'\r');
    if (lineFeed < 0) return carriageReturn;
    if (carriageReturn < 0) return lineFeed;
    return std::min(lineFeed, carriageReturn);
}

// A line edit runs its validator on every change, with the caret just after
// what came in; the text held before had no break, so the first break lies in
// what came in, and from there to the caret is what goes.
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

} // namespace

void LiftLengthLimit(QLineEdit& edit) {
    edit.setMaxLength(std::numeric_limits<int>::max());
}

void KeepOneLine(QLineEdit& edit) {
    edit.setValidator(new OneLineValidator(&edit));
}

TEdit::TEdit(TForm* owner, QWidget* parent) : TControl(owner, parent) {
    LiftLengthLimit(*this);
    KeepOneLine(*this);
}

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
    return Fire(OnKeyDown, this, key, event.modifiers()) && key != 0;
}

bool TEdit::PassKeyPress(QKeyEvent& event) {
    const char16_t typed = TypedCharacter(event);
    char16_t key = typed;
    if (typed == 0 || !OnKeyPress) return true;
    if (!Fire(OnKeyPress, this, key) || key == 0) return false;
    if (key != typed) {
        QKeyEvent changed(event.type(), 0, event.modifiers(), QString(QChar(key)));
        QLineEdit::keyPressEvent(&changed);
        return false;
    }
    return true;
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (PassKeyDown(*event) && PassKeyPress(*event))
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    const int start = SelStart();
    const int length = SelLength();
    QLineEdit::focusOutEvent(event);
    if (length > 0 && !hasSelectedText()) setSelection(start, length);
}

} // namespace gui
