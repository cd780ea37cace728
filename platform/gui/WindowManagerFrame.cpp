#include "platform/gui/WindowManagerFrame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace gui {

namespace {

// How long a window manager may take to answer a frame request. One that is
// slower is answered for when the window is shown.
constexpr std::chrono::seconds answerBound{5};
constexpr std::chrono::milliseconds resendInterval{100};

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply> ReplyPointer<Reply> Owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

xcb_connection_t* Connection() {
    if (qGuiApp == nullptr) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

struct Atoms {
    xcb_atom_t frameExtents = XCB_NONE;
    xcb_atom_t requestFrameExtents = XCB_NONE;
    xcb_atom_t supportingWmCheck = XCB_NONE;
    xcb_atom_t supported = XCB_NONE;
};

xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : XCB_NONE;
}

// Interned once per connection.
const Atoms& AtomsOf(xcb_connection_t* connection) {
    static xcb_connection_t* internedOn = nullptr;
    static Atoms atoms;
    if (internedOn != connection) {
        atoms.frameExtents = Intern(connection, "_NET_FRAME_EXTENTS");
        atoms.requestFrameExtents = Intern(connection, "_NET_REQUEST_FRAME_EXTENTS");
        atoms.supportingWmCheck = Intern(connection, "_NET_SUPPORTING_WM_CHECK");
        atoms.supported = Intern(connection, "_NET_SUPPORTED");
        internedOn = connection;
    }
    return atoms;
}

// The 32-bit values of a window's property; none when it is not set or the
// window is gone.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : XCB_NONE;
}

// A window manager names a window of its own on the root, which names itself
// again; a name left behind by one that has gone names nothing.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_atom_t check = AtomsOf(connection).supportingWmCheck;
    const auto named = Property(connection, root, check, XCB_ATOM_WINDOW);
    if (named.empty()) return false;
    const auto itself = Property(connection, named.front(), check, XCB_ATOM_WINDOW);
    return !itself.empty() && itself.front() == named.front();
}

bool AnswersFrameRequests(xcb_connection_t* connection, xcb_window_t root) {
    const Atoms& atoms = AtomsOf(connection);
    for (const std::uint32_t atom : Property(connection, root, atoms.supported, XCB_ATOM_ATOM))
        if (atom == atoms.requestFrameExtents) return true;
    return false;
}

// Left, right, top and bottom, in this order.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const auto extents =
        Property(connection, window, AtomsOf(connection).frameExtents, XCB_ATOM_CARDINAL);
    if (extents.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

// The window manager sets the frame it would give, on the window itself. One
// that is still starting drops requests, so the request is sent again now and
// then until answered.
std::optional<QMargins> RequestFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_window_t root) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = AtomsOf(connection).requestFrameExtents;
    const auto deadline = std::chrono::steady_clock::now() + answerBound;
    auto resend = std::chrono::steady_clock::now();
    while (true) {
        if (std::chrono::steady_clock::now() >= resend) {
            xcb_send_event(connection, 0, root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&request));
            xcb_flush(connection);
            resend += resendInterval;
        }
        if (auto extents = FrameExtents(connection, window)) return extents;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

class FrameWatch : public QAbstractNativeEventFilter {
  public:
    std::function<void(QWidget&, const QMargins&)> changed;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !changed) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        xcb_connection_t* connection = Connection();
        if (connection == nullptr || notify->atom != AtomsOf(connection).frameExtents) return false;
        QWidget* window = QWidget::find(notify->window);
        if (window == nullptr) return false;
        if (const auto frame = FrameExtents(connection, notify->window)) changed(*window, *frame);
        return false;
    }
};

} // namespace

bool OnX11() {
    return Connection() != nullptr;
}

std::optional<QMargins> WindowManagerFrame(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) return QMargins();
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_NONE || !WindowManagerRuns(connection, root)) return QMargins();
    if (auto extents = FrameExtents(connection, id)) return extents;
    if (!AnswersFrameRequests(connection, root)) return std::nullopt;
    return RequestFrameExtents(connection, id, root);
}

// One watch per application object, taken off when it goes.
void WatchWindowManagerFrames(std::function<void(QWidget& window, const QMargins& frame)> changed) {
    static FrameWatch watch;
    static QPointer<QCoreApplication> watchedApplication;
    watch.changed = std::move(changed);
    if (QCoreApplication* application = QCoreApplication::instance();
        application != nullptr && watchedApplication != application) {
        application->installNativeEventFilter(&watch);
        watchedApplication = application;
    }
}

} // namespace gui
