/*
 * Reads a top-level widget's geometry from the X server through Qt's xcb connection: the client
 * rectangle in root coordinates, the outer rectangle of the root's child that holds it, and the
 * frame. The frame comes from the window manager's stated extents, or else from the difference of
 * those two rectangles. OuterRectMismatch and Settled compare this with what the form reports, and
 * WaitUntilSettled polls Settled.
 */
#include "tests/desktop/ServerGeometry.h"

#include "tests/desktop/DesktopSession.h"
#include "tests/desktop/TestXcb.h"

#include <QWidget>

namespace testsupport {

using gui::xcb::Own;

namespace {

// The window manager's frame window round the client window (the ancestor
// that is a child of the root window), or the client window itself.
xcb_window_t OuterWindow(const QWidget& window) {
    xcb_connection_t* connection = gui::xcb::QtConnection();
    xcb_window_t outermost = gui::xcb::WindowId(window);
    // Climbs one parent per query until the parent is the root; a failed query gives XCB_NONE.
    while (true) {
        const auto tree =
            Own(xcb_query_tree_reply(connection, xcb_query_tree(connection, outermost), nullptr));
        if (!tree) return XCB_NONE;
        if (tree->parent == tree->root) return outermost;
        outermost = tree->parent;
    }
}

std::optional<QMargins> StatedFrame(const QWidget& window) {
    return gui::xcb::FrameExtents(gui::xcb::QtConnection(), gui::xcb::QtAtoms(),
                                  gui::xcb::WindowId(window));
}

} // namespace

QRect ServerClientRect(const QWidget& window) {
    return gui::xcb::RootGeometry(gui::xcb::QtConnection(), gui::xcb::WindowId(window));
}

QRect ServerOuterRect(const QWidget& window) {
    return gui::xcb::InParentWithBorder(gui::xcb::QtConnection(), OuterWindow(window));
}

QMargins DrawnFrame(const QWidget& window) {
    const QRect outer = ServerOuterRect(window);
    const QRect client = ServerClientRect(window);
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

QMargins ServerFrame(const QWidget& window) {
    // value_or takes its argument eagerly, so the drawn frame is read from the server even when a
    // stated one is used.
    return StatedFrame(window).value_or(DrawnFrame(window));
}

QRect ServerFormRect(const QWidget& window) {
    return ServerClientRect(window).marginsAdded(ServerFrame(window));
}

QString OuterRectMismatch(const QWidget& window, const QRect& outer) {
    const DesktopSession& desktop = DesktopSession::Current();
    if (desktop.DrawsFrames() && DrawnFrame(window).isNull())
        return QStringLiteral("The window is not framed");
    const QRect server = ServerFormRect(window);
    // Where frames are stated before mapping, the sizes must match exactly; else the server may be
    // larger by up to the frame, e.g. outer 600 x 65 with frame 1, 20, 1, 1 allows up to 602 x 86.
    const QSize most = desktop.StatesFramesBeforeMapping()
                           ? outer.size()
                           : outer.size().grownBy(ServerFrame(window));
    if (server.topLeft() == outer.topLeft() && server.width() >= outer.width() &&
        server.height() >= outer.height() && server.width() <= most.width() &&
        server.height() <= most.height())
        return {};
    const auto describe = [](const QRect& rect) {
        return QStringLiteral("%1 x %2 at %3, %4")
            .arg(rect.width())
            .arg(rect.height())
            .arg(rect.left())
            .arg(rect.top());
    };
    return QStringLiteral("The window's outer rectangle is %1, the program worked out %2")
        .arg(describe(server), describe(outer));
}

bool Settled(const gui::TForm& form) {
    const std::optional<QMargins> stated = StatedFrame(form);
    // A window manager that states frames but has not yet stated this one leaves the window
    // unsettled.
    if (!stated && DesktopSession::Current().StatesFrames()) return false;
    const QMargins frame = ServerFrame(form);
    // Both axes of outer size less client size must equal the frame's widths.
    return form.Width() - form.ClientWidth() == frame.left() + frame.right() &&
           form.Height() - form.ClientHeight() == frame.top() + frame.bottom() &&
           ServerClientRect(form) == form.geometry();
}

void WaitUntilSettled(const gui::TForm& form) {
    (void)QTest::qWaitFor([&form] { return Settled(form); }, windowWaitMs);
}

} // namespace testsupport
