/*
 * Wraps a single-selection list widget. Rows come in as a batch, and the selection is read and set
 * by row number. OnClick fires on an item click and on a key press that changes the selection. The
 * box's own delegate reads itemHeight_, so row height follows SetItemHeight and font changes once
 * the rows are laid out again.
 */
#include "platform/gui/ListBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace gui {

// Every row the box's row height, or the font's line height where a larger font
// (a zoomed window) needs more, so text is never cut; width 0: rows never widen
// the box into horizontal scrolling.
class TListBox::RowDelegate : public QStyledItemDelegate {
  public:
    // Parented to the box, so Qt deletes it with the box and box_ never outlives it.
    explicit RowDelegate(TListBox& box) : QStyledItemDelegate(&box), box_(box) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (box_.itemHeight_ > 0)
            return QSize(0, std::max(box_.itemHeight_, option.fontMetrics.height()));
        return QStyledItemDelegate::sizeHint(option, index);
    }

  private:
    const TListBox& box_;
};

TListBox::TListBox(TForm* owner, QWidget* parent) : TControl(owner, parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With uniform sizes the view can take one row's size for all of them, which fits a delegate
    // that gives every row the same height.
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(*this));
    connect(this, &QListWidget::itemClicked, this, [this] { Fire(OnClick, this); });
}

void TListBox::SetRows(const QStringList& rows) {
    setUpdatesEnabled(false);
    clear();
    addItems(rows);
    setUpdatesEnabled(true);
}

void TListBox::SetItemHeight(int pixels) {
    itemHeight_ = pixels;
    // The delegate is only asked again when the items are laid out anew, so without this the new
    // height would not show.
    scheduleDelayedItemsLayout();
}

QString TListBox::Row(int index) const {
    const QListWidgetItem* row = item(index);
    return row != nullptr ? row->text() : QString();
}

int TListBox::ItemIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    // Read from the selection rather than the current row, so it gives -1 after SetItemIndex
    // clears both.
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TListBox::SetItemIndex(int index) {
    if (index >= 0 && index < count()) {
        setCurrentRow(index);
    } else {
        // An index outside 0 to count-1, such as -1, leaves no selected row and no current row.
        clearSelection();
        setCurrentItem(nullptr);
    }
}

void TListBox::changeEvent(QEvent* event) {
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) scheduleDelayedItemsLayout();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    // The before-and-after comparison fires OnClick only when a key really moved the selection,
    // not for Up on the first row.
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before) Fire(OnClick, this);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    Fire(OnDblClick, this);
}

} // namespace gui
