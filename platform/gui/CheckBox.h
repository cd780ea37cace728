#pragma once
// A check box, with a third, grayed state where AllowGrayed is set. A click
// moves unchecked -> grayed -> checked -> unchecked (grayed skipped without
// AllowGrayed) and then fires OnClick.
#include "platform/gui/Control.h"
#include "platform/gui/Events.h"

#include <QCheckBox>

namespace gui {

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TControl<QCheckBox> {
  public:
    explicit TCheckBox(TForm* owner, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetAllowGrayed(bool allow) { setTristate(allow); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState state);
    bool Checked() const { return State() == TCheckBoxState::cbChecked; }
    void SetChecked(bool checked) {
        SetState(checked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
    }

    TNotifyEvent OnClick;
};

} // namespace gui
