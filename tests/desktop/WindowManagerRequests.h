#pragma once
// What a user asks of the window manager about a top-level window (through its
// title bar, its buttons or a pager), sent as the window manager conventions
// say, and what the window manager says back on the window.
#include <QMargins>
#include <QPoint>

#include <cstdint>
#include <vector>

class QWidget;

namespace testsupport {

// Maximized in both directions.
void Maximize(const QWidget& window);
bool ServerSaysMaximized(const QWidget& window);
// Moved with its client area's top left corner to `client`, as by dragging
// its title bar.
void MoveByWindowManager(const QWidget& window, QPoint client);
// Sets the window's frame as a window manager that answers late would.
void StateFrame(const QWidget& window, const QMargins& frame);

// The windows of the frame requests that the stand-in window manager has got,
// in order, once it has taken all that were sent before.
std::vector<std::uint32_t> FrameRequestsToStandIn();

} // namespace testsupport
