#include "platform/gui/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace gui {

void WindowPlacement::GoBy(const QMargins& frame, bool stated) {
    if (frameStated_) return;
    frame_ = frame;
    frameStated_ = stated;
}

void WindowPlacement::ForgetFrame() {
    frame_ = QMargins();
    frameStated_ = false;
}

// A size below 0 is 0 before the frame is taken off, so no int overflows.
QSize WindowPlacement::AskOuterSize(QSize outer) {
    outer = outer.expandedTo(QSize(0, 0));
    const QSize client = outer.shrunkBy(frame_).expandedTo(QSize(0, 0));
    if (frameStated_) {
        askedOuterSize_ = outer;
        askedClientSize_.reset();
    } else {
        askedClientSize_ = client;
        askedOuterSize_.reset();
    }
    return client;
}

void WindowPlacement::AskClientSize(QSize client) {
    askedClientSize_ = client;
    askedOuterSize_.reset();
}

std::optional<QSize> WindowPlacement::AskedClientSize() const {
    if (askedOuterSize_) return askedOuterSize_->shrunkBy(frame_).expandedTo(QSize(0, 0));
    return askedClientSize_;
}

std::optional<QPoint> WindowPlacement::AskedClientPosition() const {
    if (!askedPosition_ || !frameStated_) return std::nullopt;
    return *askedPosition_ + QPoint(frame_.left(), frame_.top());
}

bool WindowPlacement::PlacedWith(const QRect& client, const QMargins& frame,
                                 QSize slack) const {
    if (askedPosition_) {
        const QPoint miss = client.topLeft() - QPoint(frame.left(), frame.top()) - *askedPosition_;
        if (std::abs(miss.x()) > slack.width() || std::abs(miss.y()) > slack.height())
            return false;
    }
    if (askedOuterSize_ && client.size() != askedOuterSize_->shrunkBy(frame)) return false;
    return !askedClientSize_ || client.size() == *askedClientSize_;
}

// A frame that fits a state the window manager gave the window keeps nothing
// the program asked; nor does one round a window that lies elsewhere than the
// program put it, by the frame it went by or by the new one (the window
// manager may have moved the client area already). A window placed by
// north-west gravity, before any frame was stated, is framed where the window
// manager works the gravity out, which may miss the asked point by a part of
// its frame (fluxbox puts a fixed-size window's frame a pixel higher).
WindowPlacement::Outcome WindowPlacement::StateFrame(const QMargins& frame, bool managedState,
                                                     std::initializer_list<QRect> clients) {
    const QMargins before = std::exchange(frame_, frame);
    const QSize slack = std::exchange(frameStated_, true)
                            ? QSize(0, 0)
                            : QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    if (frame == before) return Outcome::unchanged;
    const bool placed = std::any_of(clients.begin(), clients.end(), [&](const QRect& client) {
        return PlacedWith(client, before) || PlacedWith(client, frame, slack);
    });
    if (managedState || !placed) {
        askedPosition_.reset();
        askedOuterSize_.reset();
        askedClientSize_.reset();
        return Outcome::leaveAlone;
    }
    return Outcome::reapply;
}

} // namespace gui
