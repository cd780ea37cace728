// A stand-in for a window manager that says it answers frame requests and
// never does: one that hangs, is still starting, or never implemented them. It
// names itself on the root window of DISPLAY, as window managers do; it frames
// nothing and redirects nothing, so windows still show. It lists on the root
// window the window of each frame request it gets, so that a test sees how
// often a program asks. With the late-framing option it states a frame on
// each top-level window once the program has changed the window after it was
// mapped, and still draws none.
#include "tests/desktop/StandInWindowManager.h"
#include "tests/desktop/TestXcb.h"

#include <set>
#include <string_view>

namespace {

namespace standin = testsupport::standin;

void AppendWindow(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t list,
                  xcb_window_t window) {
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, root, list, XCB_ATOM_WINDOW, 32, 1,
                        &window);
    xcb_flush(connection);
}

} // namespace

int main(int argc, char** argv) {
    const bool frameLate = argc > 1 && std::string_view(argv[1]) == standin::lateFramingOption;
    const gui::xcb::Connection connection;
    if (connection.Failed()) return 1;
    const auto atoms = gui::xcb::Atoms::Intern(connection);
    const xcb_window_t root = testsupport::RootWindow(connection);
    const xcb_atom_t requests = testsupport::InternAtom(connection, standin::frameRequestsProperty);
    testsupport::SetProperty(connection, root, requests, XCB_ATOM_WINDOW, {});
    // Requests to a window manager come to the root window with this mask, and
    // top-level windows are mapped as its children. Redirecting nothing, the
    // stand-in need not map them itself.
    const std::uint32_t listen = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &listen);

    const xcb_window_t itself = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, itself, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    testsupport::SetProperty(connection, itself, atoms.supportingWmCheck, XCB_ATOM_WINDOW,
                             {itself});
    testsupport::SetProperty(
        connection, root, atoms.supported, XCB_ATOM_ATOM,
        {atoms.supported, atoms.supportingWmCheck, atoms.frameExtents, atoms.requestFrameExtents});
    testsupport::SetProperty(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW, {itself});

    // Mapped windows that the program has not changed since.
    std::set<xcb_window_t> mappedUnframed;
    // Until the server goes.
    while (const auto event = gui::xcb::Own(xcb_wait_for_event(connection))) {
        const auto type = event->response_type & 0x7F;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (message->type == atoms.requestFrameExtents)
                AppendWindow(connection, root, requests, message->window);
        } else if (type == XCB_MAP_NOTIFY && frameLate) {
            const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (mapped->event == root && mapped->override_redirect == 0)
                mappedUnframed.insert(mapped->window);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* changed =
                reinterpret_cast<const xcb_configure_notify_event_t*>(event.get());
            if (mappedUnframed.erase(changed->window) != 0)
                testsupport::SetProperty(connection, changed->window, atoms.frameExtents,
                                         XCB_ATOM_CARDINAL,
                                         {standin::lateFrame.begin(), standin::lateFrame.end()});
        }
    }
    return 0;
}
