#pragma once
// The frame that a window manager on an X server puts round a top-level window
// (its _NET_FRAME_EXTENTS). Qt learns it only some time after the window is
// shown; a form needs it before, since its size and place are those of the
// frame's outer edge. A window manager frames all windows of one kind alike, so
// it is asked once per kind and the answer serves every later window of that
// kind. Without an X server or without a window manager there is no frame.
#include <QMargins>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace gui {

// Whether the application draws on an X server, where a window manager may
// frame its windows.
bool OnX11();

// A window the user can resize gets other decorations than one of fixed size.
enum class Decoration { fixedSize, resizable };

// The frame the window manager gives windows of this kind, once it has said
// so; none before.
std::optional<QMargins> StatedFrame(Decoration kind);

// What to go by while the window manager has said nothing of this kind: the
// frame it gives the other kind, else none.
QMargins GuessedFrame(Decoration kind);

// Learning the frame of one window as it is shown or sized: the window
// manager is asked about it (once per kind of window), and the GUI thread
// waits for its answer by its event, a short while at most, counted from
// before the query connects. A window manager that answers frame requests
// answers before the window is mapped; one that ignores them frames the
// window as it maps it, so what is left of the while is waited after mapping.
// One that has kept the application waiting in vain is asked again but no
// longer waited for; one without the window manager conventions (EWMH) is
// neither asked nor waited for: it states no frame. An answer that comes later
// arrives through WatchWindowManagerFrames.
class FrameQuery {
  public:
    FrameQuery(const QWidget& window, Decoration kind);
    ~FrameQuery();
    FrameQuery(const FrameQuery&) = delete;
    FrameQuery& operator=(const FrameQuery&) = delete;

    // The frame stated for the window or its kind, waiting for a request's
    // answer only as long as one that answers requests takes.
    std::optional<QMargins> BeforeMapping();
    // Once the window has been mapped: the frame the window manager puts round
    // it, waited for until the while is over.
    std::optional<QMargins> AfterMapping();

  private:
    struct Asking;
    std::optional<QMargins> Stated() const;

    Decoration kind_;
    std::unique_ptr<Asking> asking_; // none when there is nothing to wait for
};

// Windows of this kind now get `frame`, as one of them has shown.
void LearnFrame(Decoration kind, const QMargins& frame);

// What the window manager has set on one of the application's windows.
struct FrameChange {
    QMargins frame;
    // Maximized, full-screen or minimized: the window manager, not the
    // program, decides the window's place and size, and the frame fits that.
    bool managedState = false;
    // Where the X server has the client area then, on the screen; Qt may
    // not have caught up with it yet.
    std::optional<QRect> client;
};

// `changed` runs with the window whenever the window manager sets the frame of
// one of the application's windows. The last call's function is the one that
// runs.
void WatchWindowManagerFrames(std::function<void(QWidget& window, const FrameChange&)> changed);

} // namespace gui
