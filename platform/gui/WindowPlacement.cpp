#include "platform/gui/WindowPlacement.h"

#include <algorithm>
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

bool WindowPlacement::PlacedWith(const QRect& client, const QMargins& frame) const {
    if (askedPosition_ && client.topLeft() != *askedPosition_ + QPoint(frame.left(), frame.top()))
        return false;
    if (askedOuterSize_ && client.size() != askedOuterSize_->shrunkBy(frame)) return false;
    return !askedClientSize_ || client.size() == *askedClientSize_;
}

// A frame that fits a state the window manager gave the window keeps nothing
// the program asked; nor does one round a window that lies elsewhere than the
// program put it, by the frame it went by or by the new one (the window
// manager may have moved the client area already).
WindowPlacement::Outcome WindowPlacement::StateFrame(const QMargins& frame, bool managedState,
                                                     std::initializer_list<QRect> clients) {
    const QMargins before = std::exchange(frame_, frame);
    frameStated_ = true;
    if (frame == before) return Outcome::unchanged;
    const bool placed = std::any_of(clients.begin(), clients.end(), [&](const QRect& client) {
        return PlacedWith(client, before) || PlacedWith(client, frame);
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
