#pragma once
// A radio button; the buttons with the same parent exclude each other.
#include "platform/gui/Control.h"

#include <QRadioButton>

namespace gui {

class TRadioButton : public TControl<QRadioButton> {
  public:
    using TControl::TControl;

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

} // namespace gui
