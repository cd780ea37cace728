#pragma once
// Where the program asked a top-level window to be and how large, and the
// window manager's frame that turns that outer rectangle into the client area
// the window system places. The frame is stated (by the window manager, for
// this window or its kind) or only guessed; what the program asked while it
// was guessed keeps its client area once the real frame comes, since the
// program worked out that size from the frame it was told. Once the user or
// the window manager has placed the window otherwise, what the program asked
// is forgotten, and a later frame leaves the window as it is.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <initializer_list>
#include <optional>

namespace gui {

class WindowPlacement {
  public:
    const QMargins& Frame() const { return frame_; }
    bool FrameStated() const { return frameStated_; }
    // What to go by until a frame is stated for this window: the one stated
    // for windows of its kind, or a guess. A frame stated for the window stays.
    void GoBy(const QMargins& frame, bool stated);
    // Forgets the frame, as for a window that becomes of another kind.
    void ForgetFrame();

    // The client size that gives the outer size asked.
    QSize AskOuterSize(QSize outer);
    void AskClientSize(QSize client);
    void AskPosition(QPoint outerTopLeft) { askedPosition_ = outerTopLeft; }
    const std::optional<QPoint>& AskedPosition() const { return askedPosition_; }
    // The client size last asked, by the frame gone by now; none when the
    // program asked none or the window was resized since.
    std::optional<QSize> AskedClientSize() const;
    // Where the client area goes for the asked position, once the frame is
    // stated; none before (the window manager then puts its frame at the
    // asked point itself).
    std::optional<QPoint> AskedClientPosition() const;

    // Whether the client area lies where and as large as the program asked,
    // by the frame gone by.
    bool PlacedAsAsked(const QRect& client) const { return PlacedWith(client, frame_); }

    enum class Outcome {
        unchanged,  // the same frame as before
        reapply,    // the program's placement again, by the new frame
        leaveAlone, // the window is the user's or the window manager's to place
    };
    // The window manager states `frame` now; `clients` are where the window's
    // client area lies, as far as it is known (Qt's view, the X server's).
    // `managedState`: maximized, full-screen or minimized.
    Outcome StateFrame(const QMargins& frame, bool managedState,
                       std::initializer_list<QRect> clients);

  private:
    // `slack`: how far the outer rectangle may miss the asked point.
    bool PlacedWith(const QRect& client, const QMargins& frame, QSize slack = QSize(0, 0)) const;

    QMargins frame_;
    bool frameStated_ = false;
    std::optional<QPoint> askedPosition_;
    // The outer size asked by a stated frame, or the client size (asked so,
    // or worked out from a guessed frame).
    std::optional<QSize> askedOuterSize_;
    std::optional<QSize> askedClientSize_;
};

} // namespace gui
