#include "platform/gui/Canvas.h"
#include "platform/gui/FontSubstitution.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {
// A text cell may cover any picture, but the font engine is never asked for
// glyphs of an absurd size.
constexpr std::int64_t maxHeight = 32768;
constexpr std::int64_t defaultHeight = -11;
// Ascent and descent are read at a size where hinting does not round them.
constexpr int referenceSize = 1024;

int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}
} // namespace

const TCanvas::TextCell& TCanvas::CellFor(const TFont& font) {
    if (textCell_ && textCell_->name == font.Name && textCell_->requestedHeight == font.Height)
        return *textCell_;
    QFont face(InstalledFamily(font.Name));
    // Small labels stay crisp and black, as on a plain bitmap canvas.
    face.setStyleStrategy(QFont::NoAntialias);
    face.setPixelSize(referenceSize);
    const QFontMetricsF reference(face);
    const double ascentPerEm = reference.ascent() / referenceSize;
    const double cellPerEm = (reference.ascent() + reference.descent()) / referenceSize;
    // A positive height is the cell's, a negative one the em's.
    const std::int64_t requested = font.Height == 0 ? defaultHeight : font.Height;
    const std::int64_t bounded = std::min(requested < 0 ? -requested : requested, maxHeight);
    const double em = requested > 0 ? bounded / cellPerEm : static_cast<double>(bounded);
    const int height = requested > 0 ? static_cast<int>(bounded) : Rounded(em * cellPerEm);
    face.setPixelSize(std::max(1, Rounded(em)));
    textCell_ =
        TextCell{font.Name, font.Height, face, height, Rounded(ascentPerEm * height / cellPerEm)};
    return *textCell_;
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    ++work_.texts;
    if (picture_.isNull() || text.isEmpty()) return;
    const TextCell& cell = CellFor(Font);
    const std::int64_t width = QFontMetrics(cell.font).horizontalAdvance(text);
    // A cell wholly outside is not drawn, which also keeps far-away points out
    // of QPainter's geometry.
    if (x >= picture_.width() || y >= picture_.height() || x + width <= 0 ||
        std::int64_t{y} + cell.height <= 0)
        return;
    const TRect shown{
        x, y, static_cast<int>(std::min<std::int64_t>(x + width, picture_.width())),
        static_cast<int>(std::min<std::int64_t>(std::int64_t{y} + cell.height, picture_.height()))};
    work_.textPixels += std::int64_t{shown.Right - std::max(shown.Left, 0)} *
                        (shown.Bottom - std::max(shown.Top, 0));
    FillRect(shown);
    QPainter painter(&picture_);
    painter.setFont(cell.font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x, y + cell.ascent), text);
}

} // namespace gui
