#pragma once
// Pictures for the drawing tests.
#include <QImage>
#include <QSize>

namespace testsupport {

// A new picture in the canvas's format, every pixel white.
inline QImage WhitePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

inline QImage WhitePicture(const QSize& size) {
    return WhitePicture(size.width(), size.height());
}

} // namespace testsupport
