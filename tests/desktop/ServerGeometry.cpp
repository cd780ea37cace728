#include "tests/desktop/ServerGeometry.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace testsupport {

namespace {

template <class Reply> std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
    return {reply, &std::free};
}

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t IdOf(const QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
}

// The window's size with its X border, at its place in its parent.
QRect GeometryOf(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!reply) return {};
    const int border = 2 * reply->border_width;
    return {reply->x, reply->y, reply->width + border, reply->height + border};
}

} // namespace

QRect ServerClientRect(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    const xcb_window_t id = IdOf(window);
    const auto tree =
        Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (!tree) return {};
    const auto onScreen = Owned(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, tree->root, 0, 0), nullptr));
    if (!onScreen) return {};
    return {QPoint(onScreen->dst_x, onScreen->dst_y), GeometryOf(connection, id).size()};
}

// The ancestor that is a child of the root window.
QRect ServerOuterRect(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    xcb_window_t outermost = IdOf(window);
    while (true) {
        const auto tree =
            Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, outermost), nullptr));
        if (!tree) return {};
        if (tree->parent == tree->root) break;
        outermost = tree->parent;
    }
    return GeometryOf(connection, outermost);
}

// _NET_FRAME_EXTENTS: left, right, top and bottom.
QMargins ServerFrame(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    const char name[] = "_NET_FRAME_EXTENTS";
    const auto atom = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr));
    if (!atom) return {};
    const auto reply = Owned(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, IdOf(window), atom->atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return {};
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {static_cast<int>(extents[0]), static_cast<int>(extents[2]),
            static_cast<int>(extents[1]), static_cast<int>(extents[3])};
}

} // namespace testsupport
