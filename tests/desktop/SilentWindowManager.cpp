// A stand-in for a window manager that says it answers frame requests and
// never does: one that hangs, is still starting, or never implemented them. It
// names itself on the root window of DISPLAY, as window managers do, and then
// does nothing until it is ended; it frames nothing and redirects nothing, so
// windows still show.
#include "tests/desktop/TestXcb.h"

#include <memory>

int main() {
    const gui::xcb::Connection connection;
    if (connection.Failed()) return 1;
    const auto atoms = gui::xcb::Atoms::Intern(connection);
    const xcb_window_t root = testsupport::xcb::Root(connection);
    const xcb_window_t itself = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, itself, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    testsupport::xcb::SetProperty(connection, itself, atoms.supportingWmCheck, XCB_ATOM_WINDOW,
                                  {itself});
    testsupport::xcb::SetProperty(
        connection, root, atoms.supported, XCB_ATOM_ATOM,
        {atoms.supported, atoms.supportingWmCheck, atoms.frameExtents, atoms.requestFrameExtents});
    testsupport::xcb::SetProperty(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW,
                                  {itself});
    // Until the server goes.
    while (gui::xcb::Own(xcb_wait_for_event(connection))) {
    }
    return 0;
}
