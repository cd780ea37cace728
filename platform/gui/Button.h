#pragma once
// A push button. Enter on a focused button clicks it, as on the platform the
// programs were written for; '&' in the caption marks the Alt shortcut.
#include "platform/gui/Control.h"
#include "platform/gui/Events.h"

#include <QPushButton>

namespace gui {

class TButton : public TControl<QPushButton> {
  public:
    explicit TButton(TForm* owner, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    TNotifyEvent OnClick;
};

} // namespace gui
