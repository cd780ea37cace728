#pragma once
// What the X server shows of a top-level window, asked of the server itself
// rather than of Qt: where its client area lies on the screen, and the outer
// rectangle round it, which is the window manager's frame (the client area
// itself when nothing frames it).
#include <QMargins>
#include <QRect>

#include "platform/gui/Form.h"

class QWidget;

namespace testsupport {

// What the form says of its outer rectangle: Left, Top, Width and Height.
inline QRect OuterRect(const gui::TForm& form) {
    return {form.Left(), form.Top(), form.Width(), form.Height()};
}

QRect ServerClientRect(const QWidget& window);
QRect ServerOuterRect(const QWidget& window);
// The widths of the frame round the client area, as the window manager
// states them on the window; none before it has.
QMargins ServerFrame(const QWidget& window);

} // namespace testsupport
