/*
 * Refuses picture sides above MaxPictureSide before the base control resizes, makes the white
 * bitmap only when the canvas is first asked for, and paints just the part of that bitmap lying
 * inside the area being repainted.
 */
#include "platform/gui/Image.h"

#include "platform/gui/GuiMessages.h"
#include "platform/rtl/Exceptions.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <string>

namespace gui {

namespace {
void CheckPictureSize(int width, int height) {
    // Both sides are checked on every call, so SetWidth also throws when the current height is
    // already too large; only the upper bound is checked here.
    if (width <= MaxPictureSide && height <= MaxPictureSide) return;
    throw rtl::Exception(text::PictureSizeBefore + std::to_string(width) +
                         text::PictureSizeBetween + std::to_string(height) +
                         text::PictureTooLargeBefore + std::to_string(MaxPictureSide) +
                         text::PictureTooLargeAfter);
}
} // namespace

TImage::TImage(TForm* owner, QWidget* parent) : TClickableControl(owner, parent) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!canvas_) {
        // With a side of 0 or less, picture_ stays a null image and the canvas is still made, over
        // that null image.
        if (width() > 0 && height() > 0) {
            picture_ = QImage(width(), height(), QImage::Format_RGB32);
            picture_.fill(Qt::white);
        }
        // The canvas is handed picture_, the same member that paintEvent draws from.
        canvas_ = std::make_unique<TCanvas>(picture_);
    }
    return *canvas_;
}

void TImage::SetWidth(int value) {
    CheckPictureSize(value, Height());
    TClickableControl::SetWidth(value);
}

void TImage::SetHeight(int value) {
    CheckPictureSize(Width(), value);
    TClickableControl::SetHeight(value);
}

void TImage::SetBounds(int left, int top, int width, int height) {
    CheckPictureSize(width, height);
    TClickableControl::SetBounds(left, top, width, height);
}

void TImage::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) return;
    // The intersection keeps the source rectangle inside the bitmap: a 100x100 bitmap in a widget
    // later grown to 200x200 repaints at most its 100x100 corner.
    const QRect shown = event->rect() & picture_.rect();
    QPainter painter(this);
    painter.drawImage(shown.topLeft(), picture_, shown);
}

} // namespace gui
