#pragma once
// A panel showing one line of plain text inside a lowered bevel.
#include "platform/gui/ClickableControl.h"

#include <QLabel>

namespace gui {

class TPanel : public TClickableControl<QLabel> {
  public:
    explicit TPanel(TForm* owner, QWidget* parent = nullptr) : TClickableControl(owner, parent) {
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setIndent(2);
    }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
};

} // namespace gui
