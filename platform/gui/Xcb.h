#pragma once
// What the forms and the desktop tests ask of an X server, over xcb: owned
// replies, the atoms of the window manager conventions, 32-bit properties,
// geometry, messages to the window manager, and waiting for a property to
// change by its event rather than by asking again and again.
#include <QMargins>
#include <QRect>

#include <xcb/xcb.h>

class QWidget;

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace gui::xcb {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using Owned = std::unique_ptr<Reply, FreeReply>;

template <class Reply> Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply);
}

// Qt's own connection when the application draws on an X server, else null.
xcb_connection_t* QtConnection();
// The native window of a top-level widget, made now when it has none yet.
xcb_window_t WindowId(const QWidget& window);

// A connection of one's own to the display that DISPLAY names (or `display`),
// closed when it goes. Its events are its own, so waiting on them leaves Qt's
// event queue alone.
class Connection {
  public:
    explicit Connection(const char* display = nullptr);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Failed() const { return xcb_connection_has_error(connection_) != 0; }
    xcb_connection_t* get() const { return connection_; }
    operator xcb_connection_t*() const { return connection_; }

  private:
    xcb_connection_t* connection_;
};

// The atoms interned at once: one round trip for all.
struct Atoms {
    xcb_atom_t frameExtents = XCB_NONE;
    xcb_atom_t requestFrameExtents = XCB_NONE;
    xcb_atom_t supportingWmCheck = XCB_NONE;
    xcb_atom_t supported = XCB_NONE;
    xcb_atom_t wmState = XCB_NONE;
    xcb_atom_t maximizedVert = XCB_NONE;
    xcb_atom_t maximizedHorz = XCB_NONE;
    xcb_atom_t fullscreen = XCB_NONE;
    xcb_atom_t hidden = XCB_NONE;

    static Atoms Intern(xcb_connection_t* connection);
};

// Interned on Qt's connection, once per application object.
const Atoms& QtAtoms();

// The 32-bit values of a window's property; none when it is not set or the
// window is gone.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type);

// The window's place on its root window and its size; empty when it is gone.
QRect RootGeometry(xcb_connection_t* connection, xcb_window_t window);
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window);
// The window's place in its parent and its size with its X border: where a
// window manager's frame, a child of the root, lies on the screen.
QRect InParentWithBorder(xcb_connection_t* connection, xcb_window_t window);
// Asks for the window's client area at `client` on the root window, the way Qt
// asks for its own windows' places (static gravity, so the frame goes round it).
void MoveClient(xcb_connection_t* connection, xcb_window_t window, QPoint client);

// _NET_FRAME_EXTENTS as the window manager states it on the window; none
// before it has.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, const Atoms& atoms,
                                     xcb_window_t window);

// A window manager names a window of its own on the root, which names itself
// again; a name left behind by one that has gone names nothing.
bool WindowManagerRuns(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t root);
// Whether the running window manager says it answers frame requests.
bool AnswersFrameRequests(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t root);

// A client message of `type` about `window`, sent to the window manager
// through the root window `root`; the server has it on return.
void SendToWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                         xcb_atom_t type, const std::array<std::uint32_t, 5>& data = {});

// Whether a window manager redirects the root's children, as every one does,
// whether or not it follows the conventions that name it.
bool RedirectHeld(xcb_connection_t* connection, xcb_window_t root);
// The frame round the window as its parents show it: what the ancestor that
// is a child of the root takes beyond the window; none while the window is
// not reparented.
std::optional<QMargins> FrameByParents(xcb_connection_t* connection, xcb_window_t window);

// Property changes of `window` become events of this connection, and also its
// reparenting.
void WatchProperties(xcb_connection_t* connection, xcb_window_t window);
// Waits on the connection's own events, until `property` of `window` changes
// (true) or the deadline passes (false). The window's property changes must
// be watched on this connection before what is waited for can happen.
bool WaitForPropertyChange(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                           std::chrono::steady_clock::time_point deadline);
// The same until `window` is reparented.
bool WaitForReparent(xcb_connection_t* connection, xcb_window_t window,
                     std::chrono::steady_clock::time_point deadline);

} // namespace gui::xcb
