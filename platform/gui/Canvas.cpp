/*
 * Draws into a QImage kept in 32-bit RGB by writing its pixels directly, and counts the work done
 * in work_. LineTo rasterizes through RasterLine. SetPixel and FillRect clip to the picture first.
 */
#include "platform/gui/Canvas.h"

#include "platform/gui/CanvasColor.h"
#include "platform/gui/LineRaster.h"

#include <algorithm>
#include <utility>

namespace gui {

TCanvas::TCanvas(QImage& picture) : picture_(picture) {
    if (!picture_.isNull() && picture_.format() != QImage::Format_RGB32)
        picture_.convertTo(QImage::Format_RGB32);
}

void TCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
    // The current position moves to the end even when the picture is null, so the next LineTo
    // starts from there.
    const int fromX = std::exchange(penX_, x);
    const int fromY = std::exchange(penY_, y);
    // Every call counts as a stroke, whether or not it draws; only visited pixels add to
    // strokePixels.
    ++work_.strokes;
    if (picture_.isNull()) return;
    uchar* const bits = picture_.bits();
    const qsizetype stride = picture_.bytesPerLine();
    const QRgb rgb = ToRgb(Pen.Color);
    const bool dotted = Pen.Style == TPenStyle::psDot;
    std::int64_t& visited = work_.strokePixels;
    raster::RasterLine(fromX, fromY, x, y, picture_.width(), picture_.height(),
                       [=, &visited](int column, int row, std::int64_t step) {
                           ++visited;
                           // A dotted pen sets every other pixel, from the line's start.
                           if (dotted && step % 2 != 0) return;
                           reinterpret_cast<QRgb*>(bits + row * stride)[column] = rgb;
                       });
}

TColor TCanvas::Pixel(int x, int y) const {
    // valid() is also false for a null picture, which has no valid point.
    if (!picture_.valid(x, y)) return InvalidColor;
    return FromRgb(reinterpret_cast<const QRgb*>(picture_.constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    ++work_.strokes;
    if (!picture_.valid(x, y)) return;
    ++work_.strokePixels;
    reinterpret_cast<QRgb*>(picture_.scanLine(y))[x] = ToRgb(color);
}

void TCanvas::FillRect(const TRect& rect) {
    const int left = std::max(rect.Left, 0);
    const int top = std::max(rect.Top, 0);
    const int right = std::min(rect.Right, picture_.width());
    const int bottom = std::min(rect.Bottom, picture_.height());
    // The edges are clamped to the picture; e.g. {-5, 2, 10, 4} on a picture 8 pixels wide fills
    // columns 0 to 7 of rows 2 and 3, which is 16 pixels.
    if (left >= right || top >= bottom) return;
    work_.filledPixels += std::int64_t{right - left} * (bottom - top);
    const QRgb rgb = ToRgb(Brush.Color);
    for (int row = top; row < bottom; ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(picture_.scanLine(row));
        std::fill(line + left, line + right, rgb);
    }
}

} // namespace gui
