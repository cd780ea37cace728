#pragma once
// TColor (0x00BBGGRR) to and from Qt's 0xAARRGGBB; the picture is opaque.
#include "platform/gui/Canvas.h"

#include <QRgb>

namespace gui {

inline QRgb ToRgb(TColor color) {
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

inline TColor FromRgb(QRgb rgb) {
    return static_cast<TColor>(qRed(rgb)) | static_cast<TColor>(qGreen(rgb)) << 8 |
           static_cast<TColor>(qBlue(rgb)) << 16;
}

} // namespace gui
