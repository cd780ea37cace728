#pragma once
// A text label; the caption is plain text. Like the platform's labels with
// AutoSize (their default), it takes the size of its text whenever the caption
// or the font changes, keeping its left edge, or its right edge when
// right-aligned; geometry set afterwards stays until the next such change.
#include "platform/gui/ClickableControl.h"

#include <QLabel>

namespace gui {

enum class TAlignment { taLeftJustify, taRightJustify };

class TLabel : public TClickableControl<QLabel> {
  public:
    explicit TLabel(TForm* owner, QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetAlignment(TAlignment alignment);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void AdjustBounds();

    TAlignment alignment_ = TAlignment::taLeftJustify;
};

} // namespace gui
