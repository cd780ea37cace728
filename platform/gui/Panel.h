#pragma once
// A panel showing one line of plain text inside a lowered bevel. As on the
// platform the programs were written for, the text starts right at the bevel:
// a text that wants room there brings its own blanks.
#include "platform/gui/ClickableControl.h"

#include <QLabel>

namespace gui {

class TPanel : public TClickableControl<QLabel> {
  public:
    explicit TPanel(TForm* owner, QWidget* parent = nullptr) : TClickableControl(owner, parent) {
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        setIndent(0);
    }

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
};

} // namespace gui
