/*
 * Lays the form out as a frameless scroll area that fills it without margins and holds a resizable
 * inner widget for the controls. Each TControlScrollBar works through that area. Range becomes a
 * minimum size of the inner widget, and Position and Visible map to the matching bar's value and
 * policy.
 */
#include "platform/gui/ScrollingForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

TControlScrollBar::TControlScrollBar(QScrollArea& area, Qt::Orientation orientation)
    : area_(area), orientation_(orientation) {}

// The scrolled area is at least the range and never smaller than the window.
// The scroll area lays it out at once, so a position set next finds the new
// extent.
void TControlScrollBar::SetRange(int range) {
    // A negative range is kept as 0.
    range_ = std::max(range, 0);
    QWidget& scrolled = *area_.widget();
    if (orientation_ == Qt::Horizontal)
        scrolled.setMinimumWidth(range_);
    else
        scrolled.setMinimumHeight(range_);
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&area_, &layoutRequest);
}

int TControlScrollBar::Position() const {
    return Bar().value();
}

void TControlScrollBar::SetPosition(int position) {
    // The bar clamps the value to its own range: a range of 1000 in a 400-pixel window allows
    // positions 0 to 600.
    Bar().setValue(position);
}

bool TControlScrollBar::Visible() const {
    const Qt::ScrollBarPolicy policy = orientation_ == Qt::Horizontal
                                           ? area_.horizontalScrollBarPolicy()
                                           : area_.verticalScrollBarPolicy();
    // The as-needed policy counts as visible even while the bar is hidden because the range fits
    // the window.
    return policy != Qt::ScrollBarAlwaysOff;
}

void TControlScrollBar::SetVisible(bool visible) {
    const Qt::ScrollBarPolicy policy = visible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (orientation_ == Qt::Horizontal)
        area_.setHorizontalScrollBarPolicy(policy);
    else
        area_.setVerticalScrollBarPolicy(policy);
}

QScrollBar& TControlScrollBar::Bar() const {
    return *(orientation_ == Qt::Horizontal ? area_.horizontalScrollBar()
                                            : area_.verticalScrollBar());
}

// area_ is set here before the scroll bar members, which are declared after it and take *area_
// when they are built.
TScrollingForm::TScrollingForm(QWidget* parent) : TForm(parent), area_(new QScrollArea(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);
    area_->setFrameShape(QFrame::NoFrame);
    // Because the inner widget grows with the window, the minimum sizes from SetRange are what
    // make it larger than the window.
    area_->setWidgetResizable(true);
    area_->setWidget(new QWidget);
}

QWidget* TScrollingForm::ScrolledArea() const {
    return area_->widget();
}

} // namespace gui
