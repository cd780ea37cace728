#pragma once
// A list of text rows with at most one selected row. ItemIndex is the selected
// row counted from 0, or -1. OnClick fires when the user selects a row with the
// mouse or the keyboard; OnDblClick on a double click anywhere in the box.
#include "platform/gui/Control.h"
#include "platform/gui/Events.h"

#include <QListWidget>
#include <QStringList>

namespace gui {

class TListBox : public TControl<QListWidget> {
  public:
    explicit TListBox(TForm* owner, QWidget* parent = nullptr);

    // Replaces every row by `rows` in one batch, without painting in between;
    // no row is selected afterwards.
    void SetRows(const QStringList& rows);
    int Count() const { return count(); }
    QString Row(int index) const;

    int ItemIndex() const;
    void SetItemIndex(int index);

    // Height of every row in pixels, raised to the font's line height where the
    // font needs more; 0 lets the font decide.
    void SetItemHeight(int pixels);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    class RowDelegate;
    int itemHeight_ = 0;
};

} // namespace gui
