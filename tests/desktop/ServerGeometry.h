#pragma once
// What the X server shows of a top-level window, asked of the server itself
// rather than of Qt: where its client area lies on the screen, the outer
// rectangle round it, which is the window manager's frame (the client area
// itself when nothing frames it), and the frame that the window manager
// states.
#include <QMargins>
#include <QRect>
#include <QString>

#include "platform/gui/Form.h"

class QWidget;

namespace testsupport {

// What the form says of its outer rectangle: Left, Top, Width and Height.
inline QRect OuterRect(const gui::TForm& form) {
    return {form.Left(), form.Top(), form.Width(), form.Height()};
}

QRect ServerClientRect(const QWidget& window);
QRect ServerOuterRect(const QWidget& window);
// The frame round the client area as the server shows it: the outer
// rectangle less the client area; none while nothing frames the window.
QMargins DrawnFrame(const QWidget& window);
// The widths of the frame round the client area, as the window manager
// states them on the window; where it states none (twm, or not yet), as the
// window's parents draw it.
QMargins ServerFrame(const QWidget& window);
// The form's outer rectangle as the server has the window: the client area
// with that frame round it.
QRect ServerFormRect(const QWidget& window);

// How the form's outer rectangle, as the server has it, differs from `outer`,
// the one the program worked out by the frame it knew; empty when it does
// not. Its place is that, and its size too where the window manager states
// frames before it shows a window, or never. Where it states them only on
// shown windows, the program may have gone by another frame than the one
// stated later, which takes nothing off the client area that the program set:
// the window is then as large, or larger by up to the frame. A window that a
// window manager frames differs until it is framed.
QString OuterRectMismatch(const QWidget& window, const QRect& outer);

// Whether the window has come to rest, so that what the user sees can be
// read: the window manager has stated the frame wherever it states one, the
// form goes by the stated frame, and the server has the client area where Qt
// has it.
bool Settled(const gui::TForm& form);
// Handles events until the window has come to rest, or a bound for a loaded
// machine has passed; what the test then reads tells what went wrong.
void WaitUntilSettled(const gui::TForm& form);

} // namespace testsupport
