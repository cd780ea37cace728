#include "tests/desktop/ServerGeometry.h"

#include "tests/desktop/TestXcb.h"

#include <QWidget>

namespace testsupport {

using gui::xcb::Own;

QRect ServerClientRect(const QWidget& window) {
    return gui::xcb::RootGeometry(gui::xcb::QtConnection(), gui::xcb::WindowId(window));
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
    return xcb::Geometry(connection, outermost);
}

QMargins ServerFrame(const QWidget& window) {
    return gui::xcb::FrameExtents(gui::xcb::QtConnection(), gui::xcb::QtAtoms(),
                                  gui::xcb::WindowId(window))
        .value_or(QMargins());
}

} // namespace testsupport
