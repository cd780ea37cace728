#include "tests/desktop/TestXcb.h"

#include <cstring>

namespace testsupport {

using gui::xcb::Own;

xcb_window_t RootWindow(xcb_connection_t* connection) {
    // A broken connection gives XCB_NONE instead of its setup being read.
    if (xcb_connection_has_error(connection) != 0) return XCB_NONE;
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
    // only_if_exists is 0, so the server makes a missing atom; a null reply gives XCB_NONE.
    const auto reply = Own(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : XCB_NONE;
}

void SetProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                 xcb_atom_t type, const std::vector<std::uint32_t>& values) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
    xcb_flush(connection);
}

} // namespace testsupport
