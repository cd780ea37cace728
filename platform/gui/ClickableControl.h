#pragma once
// Mouse clicks for controls that Qt gives no click of their own (labels,
// panels). OnClick fires when the left button is released over the control
// after a single press; a double click fires OnClick for its first click and
// then OnDblClick, as on the platform the programs were written for.
#include "platform/gui/Control.h"
#include "platform/gui/Events.h"

#include <QMouseEvent>

namespace gui {

template <class W> class TClickableControl : public TControl<W> {
  public:
    using TControl<W>::TControl;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool click = pressed_ && event->button() == Qt::LeftButton &&
                           this->rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click) Fire(OnClick, this);
    }

    // The press of the second click: its release is no click of its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        pressed_ = false;
        event->accept();
        if (event->button() == Qt::LeftButton) Fire(OnDblClick, this);
    }

  private:
    bool pressed_ = false;
};

} // namespace gui
