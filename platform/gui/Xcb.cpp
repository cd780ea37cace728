/*
 * Helpers over xcb for the window manager frame logic. Replies are wrapped with Own, so they are
 * freed when they leave scope. Atoms are interned once per application object and passed to the
 * property readers, which turn 32-bit properties into vectors for FrameExtents and the window
 * manager checks. Waiting reads a connection's own event queue, so the events must be selected
 * with WatchProperties before WaitForPropertyChange or WaitForReparent can see them.
 */
#include "platform/gui/Xcb.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <poll.h>

#include <cstring>
#include <iterator>

namespace gui::xcb {

// Null both when no QGuiApplication exists and when Qt runs on a platform without the X11 native
// interface.
xcb_connection_t* QtConnection() {
    if (qGuiApp == nullptr) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t WindowId(const QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
}

// The QPointer turns null once the application object is destroyed, so a later application gets
// atoms interned anew. While no application exists, both sides are null and the atoms stay
// XCB_NONE.
const Atoms& QtAtoms() {
    static QPointer<QCoreApplication> internedFor;
    static Atoms atoms;
    if (internedFor != QCoreApplication::instance()) {
        atoms = Atoms::Intern(QtConnection());
        internedFor = QCoreApplication::instance();
    }
    return atoms;
}

// xcb_connect returns a connection object even when it fails, so Failed checks its error state
// rather than null.
Connection::Connection(const char* display) : connection_(xcb_connect(display, nullptr)) {}

Connection::~Connection() {
    xcb_disconnect(connection_);
}

Atoms Atoms::Intern(xcb_connection_t* connection) {
    Atoms atoms;
    const struct {
        xcb_atom_t* atom;
        const char* name;
    } names[] = {
        {&atoms.frameExtents, "_NET_FRAME_EXTENTS"},
        {&atoms.requestFrameExtents, "_NET_REQUEST_FRAME_EXTENTS"},
        {&atoms.supportingWmCheck, "_NET_SUPPORTING_WM_CHECK"},
        {&atoms.supported, "_NET_SUPPORTED"},
        {&atoms.wmState, "_NET_WM_STATE"},
        {&atoms.maximizedVert, "_NET_WM_STATE_MAXIMIZED_VERT"},
        {&atoms.maximizedHorz, "_NET_WM_STATE_MAXIMIZED_HORZ"},
        {&atoms.fullscreen, "_NET_WM_STATE_FULLSCREEN"},
        {&atoms.hidden, "_NET_WM_STATE_HIDDEN"},
    };
    // All requests go out before any reply is read, so the nine names cost one round trip. With
    // only_if_exists at 0 the server creates a missing atom, and a failed reply leaves that field
    // XCB_NONE.
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t n = 0; n < std::size(names); ++n)
        cookies[n] = xcb_intern_atom(
            connection, 0, static_cast<std::uint16_t>(std::strlen(names[n].name)), names[n].name);
    for (std::size_t n = 0; n < std::size(names); ++n)
        if (const auto reply = Own(xcb_intern_atom_reply(connection, cookies[n], nullptr)))
            *names[n].atom = reply->atom;
    return atoms;
}

std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
    // Reads up to 1024 32-bit units without deleting the property. A property of another type
    // comes back with no value, so the result is empty either way.
    const auto reply = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, hence the division by 4.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

QRect RootGeometry(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry) return {};
    // The geometry's x and y are relative to the parent, which is the frame once the window is
    // reparented, so the window's origin is translated into root coordinates instead.
    const auto onRoot = Own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr));
    if (!onRoot) return {};
    return {onRoot->dst_x, onRoot->dst_y, geometry->width, geometry->height};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : XCB_NONE;
}

// Left, right, top and bottom, in this order.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, const Atoms& atoms,
                                     xcb_window_t window) {
    const auto extents = Property(connection, window, atoms.frameExtents, XCB_ATOM_CARDINAL);
    // Anything but exactly four values counts as not stated yet.
    if (extents.size() != 4) return std::nullopt;
    // QMargins takes left, top, right, bottom, hence indexes 0, 2, 1, 3: extents {2, 2, 20, 2}
    // become QMargins(2, 20, 2, 2).
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

bool WindowManagerRuns(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t root) {
    const auto named = Property(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW);
    if (named.empty()) return false;
    const auto itself =
        Property(connection, named.front(), atoms.supportingWmCheck, XCB_ATOM_WINDOW);
    return !itself.empty() && itself.front() == named.front();
}

bool AnswersFrameRequests(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t root) {
    for (const std::uint32_t atom : Property(connection, root, atoms.supported, XCB_ATOM_ATOM))
        if (atom == atoms.requestFrameExtents) return true;
    return false;
}

void MoveClient(xcb_connection_t* connection, xcb_window_t window, QPoint client) {
    const std::uint32_t place[] = {static_cast<std::uint32_t>(client.x()),
                                   static_cast<std::uint32_t>(client.y())};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection);
}

void SendToWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                         xcb_atom_t type, const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    // The event goes to the root with the substructure redirect and notify mask, which is the mask
    // a window manager selects there.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // A round trip: the server drops what a connection closed right after
    // sending it has not yet taken.
    Own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool RedirectHeld(xcb_connection_t* connection, xcb_window_t root) {
    const auto attributes = Own(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root), nullptr));
    // all_event_masks is the union of every client's selection on the root. The X server lets only
    // one client select SubstructureRedirect there, so a set bit means some window manager holds
    // it.
    return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}

QRect InParentWithBorder(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!reply) return {};
    // The border counts on both sides: a 100x80 window with a 1-pixel border spans 102x82.
    const int border = 2 * reply->border_width;
    return {reply->x, reply->y, reply->width + border, reply->height + border};
}

std::optional<QMargins> FrameByParents(xcb_connection_t* connection, xcb_window_t window) {
    xcb_window_t outermost = window;
    // Climbs until the next parent is the root; that ancestor is the frame window. A failed query,
    // as for a window that is gone, gives none.
    while (true) {
        const auto tree =
            Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, outermost), nullptr));
        if (!tree) return std::nullopt;
        if (tree->parent == tree->root) break;
        outermost = tree->parent;
    }
    // A window that is itself a child of the root has no frame to measure.
    if (outermost == window) return std::nullopt;
    const QRect outer = InParentWithBorder(connection, outermost);
    const QRect client = RootGeometry(connection, window);
    if (outer.isEmpty() || client.isEmpty()) return std::nullopt;
    // Outer is in root coordinates because its parent is the root. Outer at (10, 20) sized 220x130
    // and client at (15, 45) sized 210x100 give left 5, top 25, right 229 - 224 = 5, bottom 149 -
    // 144 = 5.
    return QMargins(client.left() - outer.left(), client.top() - outer.top(),
                    outer.right() - client.right(), outer.bottom() - client.bottom());
}

void WatchProperties(xcb_connection_t* connection, xcb_window_t window) {
    // StructureNotify on the window delivers its ReparentNotify, which WaitForReparent needs.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    // Flushed so the selection is in force at the server before the caller sends what it will wait
    // on.
    xcb_flush(connection);
}

namespace {

// Waits on the connection's own events until one is `wanted` (true) or the
// deadline passes (false).
template <class Wanted>
bool WaitForEvent(xcb_connection_t* connection, std::chrono::steady_clock::time_point deadline,
                  Wanted wanted) {
    using Clock = std::chrono::steady_clock;
    while (true) {
        // Events xcb has already read sit in its queue, where poll cannot see them, so the queue
        // is drained first. Unwanted events are freed and dropped.
        while (const auto event = Own(xcb_poll_for_event(connection)))
            if (wanted(*event)) return true;
        if (xcb_connection_has_error(connection) != 0) return false;
        // Rounding up keeps a remainder below one millisecond from reading as 0 and ending the
        // wait before the deadline.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&readable, 1, static_cast<int>(left));
    }
}

} // namespace

bool WaitForPropertyChange(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                           std::chrono::steady_clock::time_point deadline) {
    return WaitForEvent(connection, deadline, [&](const xcb_generic_event_t& event) {
        // The top bit of response_type marks an event sent with SendEvent; masking it lets such
        // events match too.
        if ((event.response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        return notify.window == window && notify.atom == property;
    });
}

bool WaitForReparent(xcb_connection_t* connection, xcb_window_t window,
                     std::chrono::steady_clock::time_point deadline) {
    return WaitForEvent(connection, deadline, [&](const xcb_generic_event_t& event) {
        if ((event.response_type & 0x7F) != XCB_REPARENT_NOTIFY) return false;
        return reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window == window;
    });
}

} // namespace gui::xcb
