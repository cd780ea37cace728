/*
 * Sets a button's glyph as its icon, hiding every pixel of the glyph's bottom-left colour.
 */
#include "platform/gui/BitBtn.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

namespace gui {

void TBitBtn::SetGlyph(const QImage& glyph) {
    QPixmap picture = QPixmap::fromImage(glyph);
    // A null glyph has no pixel to take that colour from.
    if (!glyph.isNull()) {
        const QColor transparent = glyph.pixelColor(0, glyph.height() - 1);
        picture.setMask(picture.createMaskFromColor(transparent, Qt::MaskInColor));
    }
    setIcon(QIcon(picture));
    setIconSize(glyph.size());
}

} // namespace gui
