#pragma once
// The pictures of the history buttons: a small black triangle on light grey.
#include <QImage>

enum class ArrowDirection { Up, Down };

// 12 x 8 pixels; the triangle's base is 5 pixels wide and it is 3 rows high.
QImage ArrowGlyph(ArrowDirection direction);
