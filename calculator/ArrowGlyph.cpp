/*
 * Draws a history button's arrow: a light grey 12 x 8 picture with a black triangle.
 */
#include "calculator/ArrowGlyph.h"

#include <QColor>

QImage ArrowGlyph(ArrowDirection direction) {
    constexpr int width = 12;
    constexpr int height = 8;
    constexpr int tipColumn = 6;
    constexpr int rows = 3;
    constexpr int firstRow = 2; // of the upward triangle; the downward one is its mirror

    QImage glyph(width, height, QImage::Format_RGB32);
    glyph.fill(QColor(191, 191, 191));
    for (int step = 0; step < rows; ++step) {
        // Up puts the one-pixel tip at row 2 and the base, columns 4 to 8, at row 4; Down takes
        // row 5 - step, so its tip is at row 5 and its base at row 3.
        const int row =
            direction == ArrowDirection::Up ? firstRow + step : height - 1 - firstRow - step;
        for (int column = tipColumn - step; column <= tipColumn + step; ++column)
            glyph.setPixelColor(column, row, Qt::black);
    }
    return glyph;
}
