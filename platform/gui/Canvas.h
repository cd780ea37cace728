#pragma once
// The drawing surface of a picture: our own raster over a QImage, so a line's
// pixels are exactly those the programs expect. Coordinates are 32-bit pixel
// positions (column 0 left, row 0 top); everything outside the picture is
// clipped before rasterizing, so far-away coordinates cost nothing.
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

namespace gui {

// 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;
// What Pixel answers for a point outside the picture.
inline constexpr TColor InvalidColor = 0xFFFFFFFF;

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
    // Character cell height in pixels; a negative value is the height of the
    // characters without the cell's leading (the em), 0 the default, -11.
    int Height = 0;
};

// What a canvas has drawn since it was made, for a caller that bounds its
// drawing. Only what lies inside the picture is counted, as only that costs.
struct TCanvasWork {
    std::int64_t strokes = 0;      // LineTo and SetPixel calls
    std::int64_t strokePixels = 0; // pixels they visited
    std::int64_t filledPixels = 0; // by FillRect and the text cells' backgrounds
    std::int64_t texts = 0;        // TextOut calls
    std::int64_t textPixels = 0;   // pixels of the text cells, drawn over by the glyphs
};

class TCanvas {
  public:
    // Draws into `picture`, which must outlive the canvas; the picture is kept
    // in 32-bit RGB. A null picture takes no drawing.
    explicit TCanvas(QImage& picture);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y);
    // A line from the current position to (x, y), the end pixel left out; (x, y)
    // becomes the current position.
    void LineTo(int x, int y);
    // Outside the picture: InvalidColor, and setting does nothing.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);
    // Fills with the brush colour; Right and Bottom are not filled.
    void FillRect(const TRect& rect);
    // The text in black with its cell's top-left corner at (x, y), the cell
    // filled with the brush colour.
    void TextOut(int x, int y, const QString& text);

    const TCanvasWork& Work() const { return work_; }

  private:
    // The font of the last TextOut, kept while Font stays the same.
    struct TextCell {
        QString name;
        int requestedHeight = 0;
        QFont font;
        int height = 0; // of the cell, in pixels
        int ascent = 0; // the baseline's distance below the cell's top
    };
    const TextCell& CellFor(const TFont& font);

    QImage& picture_;
    std::optional<TextCell> textCell_;
    TCanvasWork work_;
    int penX_ = 0;
    int penY_ = 0;
};

} // namespace gui
