#include "platform/gui/ListBox.h"

#include <QKeyEvent>

namespace gui {

TListBox::TListBox(TForm* owner, QWidget* parent) : TControl(owner, parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this] { Fire(OnClick, this); });
}

void TListBox::Add(const QString& row) {
    auto* item = new QListWidgetItem(row, this);
    // Width 0: rows never widen the box into horizontal scrolling.
    if (itemHeight_ > 0) item->setSizeHint(QSize(0, itemHeight_));
}

QString TListBox::Row(int index) const {
    const QListWidgetItem* row = item(index);
    return row != nullptr ? row->text() : QString();
}

int TListBox::ItemIndex() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void TListBox::SetItemIndex(int index) {
    if (index >= 0 && index < count()) {
        setCurrentRow(index);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before) Fire(OnClick, this);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    Fire(OnDblClick, this);
}

} // namespace gui
