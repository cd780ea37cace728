/*
 * Keeps the label sized to its text: a new caption, a new alignment and a font change all end in
 * AdjustBounds.
 */
#include "platform/gui/Label.h"

#include <QEvent>

namespace gui {

TLabel::TLabel(TForm* owner, QWidget* parent) : TClickableControl(owner, parent) {
    setTextFormat(Qt::PlainText);
    SetAlignment(TAlignment::taLeftJustify);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    setAlignment((alignment == TAlignment::taRightJustify ? Qt::AlignRight : Qt::AlignLeft) |
                 Qt::AlignTop);
    AdjustBounds();
}

void TLabel::changeEvent(QEvent* event) {
    TClickableControl::changeEvent(event);
    if (event->type() == QEvent::FontChange) AdjustBounds();
}

void TLabel::AdjustBounds() {
    const QSize size = sizeHint();
    // At x 50 and width 100, a hint 60 wide gives left 90, so the right edge stays at 150.
    const int left = alignment_ == TAlignment::taRightJustify ? x() + width() - size.width() : x();
    setGeometry(left, y(), size.width(), size.height());
}

} // namespace gui
