#pragma once
// The drawing surface of a picture: our own raster over a QImage, so a line's
// pixels are exactly those the programs expect. Coordinates are 32-bit pixel
// positions (column 0 left, row 0 top); everything outside the picture is
// clipped before rasterizing, so far-away coordinates cost nothing.
#include <QImage>
#include <QString>

#include <cstdint>

namespace gui {

// 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

enum class TPenStyle { psSolid, psDot };

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct TPen {
    TColor Color = 0;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    TColor Color = 0xFFFFFF;
};

struct TFont {
    QString Name;
    // Character height in pixels.
    int Height = 0;
};

class TCanvas {
  public:
    // Draws into `picture`, which must outlive the canvas.
    explicit TCanvas(QImage& picture);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    // A line from the current position to (x, y), the end pixel left out; (x, y)
    // becomes the current position.
    void LineTo(int x, int y);
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    // Fills with the brush colour; Right and Bottom are not filled.
    void FillRect(const TRect& rect);
    // The text with its top-left corner at (x, y), on the brush colour.
    void TextOut(int x, int y, const QString& text);

  private:
    QImage& picture_;
    int penX_ = 0;
    int penY_ = 0;
};

} // namespace gui
