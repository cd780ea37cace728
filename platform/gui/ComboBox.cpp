#include "platform/gui/ComboBox.h"

#include "platform/gui/OneLineEdit.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

namespace gui {

TComboBox::TComboBox(TForm* owner, QWidget* parent) : TControl(owner, parent) {
    setLineEdit(new OneLineEdit(this));
    // The typed text stays as typed: no completion, no new items.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        FollowText(text);
        if (!settingText_) Fire(OnChange, this);
    });
}

void TComboBox::SetText(const QString& text) {
    const QScopedValueRollback<bool> inCode(settingText_, true);
    setEditText(text);
}

void TComboBox::AddItem(const QString& item) {
    const QScopedValueRollback<bool> inCode(settingText_, true);
    const QString text = currentText();
    addItem(item);
    setEditText(text);
    FollowText(text);
}

// Only an item that reads the same is made current, so the text stays as it is.
void TComboBox::FollowText(const QString& text) {
    const int item = findText(text, Qt::MatchFixedString);
    if (item < 0 || item == currentIndex()) return;
    const QScopedValueRollback<bool> inCode(settingText_, true);
    setCurrentIndex(item);
}

// Opening the drop-down list or leaving the application is no exit.
void TComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Fire(OnExit, this);
}

} // namespace gui
