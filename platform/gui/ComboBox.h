#pragma once
// An editable combo box: a list of items and a text that can be typed. OnChange
// fires when the user types or picks an item (setting the text in code does not
// fire it); OnExit when the focus moves to another control of the window. The
// list follows the text: the item that reads the same becomes the current one,
// where the drop-down opens and the arrow keys step on from. The text is one
// line, as an edit field's (OneLineEdit.h).
#include "platform/gui/Control.h"
#include "platform/gui/Events.h"

#include <QComboBox>

namespace gui {

class TComboBox : public TControl<QComboBox> {
  public:
    explicit TComboBox(TForm* owner, QWidget* parent = nullptr);

    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    // Adding an item leaves the text as it is.
    void AddItem(const QString& item);
    // The item that reads as the text (the one the list follows), or -1.
    int ItemIndex() const { return findText(currentText(), Qt::MatchFixedString); }
    void SetDropDownCount(int rows) { setMaxVisibleItems(rows); }

    TNotifyEvent OnChange;
    TNotifyEvent OnExit;

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void FollowText(const QString& text);

    bool settingText_ = false;
};

} // namespace gui
