#pragma once
// A button that shows a small picture, its glyph. As on the platform the
// programs were written for, the colour of the glyph's bottom-left pixel is
// transparent.
#include "platform/gui/Button.h"

class QImage;

namespace gui {

class TBitBtn : public TButton {
  public:
    using TButton::TButton;

    void SetGlyph(const QImage& glyph);
};

} // namespace gui
