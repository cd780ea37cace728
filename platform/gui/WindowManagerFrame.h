#pragma once
// The frame that a window manager on an X server puts round a top-level window
// (its _NET_FRAME_EXTENTS). Qt learns it only some time after the window is
// shown; a form needs it before, since its size and place are those of the
// frame's outer edge. Without an X server or without a window manager there is
// no frame to find.
#include <QMargins>

#include <functional>
#include <optional>

class QWidget;

namespace gui {

// Whether the application draws on an X server, where a window manager may
// frame its windows.
bool OnX11();

// The frame that the window manager gives `window`: asked for before the window
// is mapped, read once it is. No frame without a window manager; nothing when
// the window manager has not answered in time.
std::optional<QMargins> WindowManagerFrame(const QWidget& window);

// `changed` runs with the window and its frame whenever the window manager sets
// the frame of one of the application's windows. The last call's function is
// the one that runs.
void WatchWindowManagerFrames(std::function<void(QWidget& window, const QMargins& frame)> changed);

} // namespace gui
