#include "tests/desktop/ServerGeometry.h"

#include "platform/gui/Xcb.h"

#include <QWidget>

namespace testsupport {

namespace {

using gui::xcb::Own;

} // namespace

QRect ServerClientRect(const QWidget& window) {
    xcb_connection_t* connection = gui::xcb::QtConnection();
    const xcb_window_t id = gui::xcb::WindowId(window);
    const xcb_window_t root = gui::xcb::RootOf(connection, id);
    const auto onScreen = Own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr));
    if (!onScreen) return {};
    return {QPoint(onScreen->dst_x, onScreen->dst_y), gui::xcb::Geometry(connection, id).size()};
}

// The ancestor that is a child of the root window.
QRect ServerOuterRect(const QWidget& window) {
    xcb_connection_t* connection = gui::xcb::QtConnection();
    xcb_window_t outermost = gui::xcb::WindowId(window);
    while (true) {
        const auto tree =
            Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, outermost), nullptr));
        if (!tree) return {};
        if (tree->parent == tree->root) break;
        outermost = tree->parent;
    }
    return gui::xcb::Geometry(connection, outermost);
}

QMargins ServerFrame(const QWidget& window) {
    return gui::xcb::FrameExtents(gui::xcb::QtConnection(), gui::xcb::QtAtoms(),
                                  gui::xcb::WindowId(window))
        .value_or(QMargins());
}

} // namespace testsupport
