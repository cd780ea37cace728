#pragma once
// A form whose controls lie on an area that scrolls: the horizontal and the
// vertical scroll bar each have a Range (the extent in pixels of what they
// scroll over), a Position (how far it is scrolled, kept within what the range
// and the window allow, so a negative one shows the start) and Visible (the bar
// shows when the range exceeds the window; an invisible one never shows).
#include "platform/gui/Form.h"

class QScrollArea;
class QScrollBar;

namespace gui {

class TControlScrollBar {
  public:
    TControlScrollBar(QScrollArea& area, Qt::Orientation orientation);

    int Range() const { return range_; }
    void SetRange(int range);
    int Position() const;
    void SetPosition(int position);
    bool Visible() const;
    void SetVisible(bool visible);

  private:
    QScrollBar& Bar() const;

    QScrollArea& area_;
    Qt::Orientation orientation_;
    int range_ = 0;
};

class TScrollingForm : public TForm {
  public:
    explicit TScrollingForm(QWidget* parent = nullptr);

    // The parent of the form's controls.
    QWidget* ScrolledArea() const;

  private:
    QScrollArea* area_;

  public:
    TControlScrollBar HorzScrollBar{*area_, Qt::Horizontal};
    TControlScrollBar VertScrollBar{*area_, Qt::Vertical};
};

} // namespace gui
