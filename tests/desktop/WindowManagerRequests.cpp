#include "tests/desktop/WindowManagerRequests.h"

#include "tests/desktop/ServerGeometry.h"
#include "tests/desktop/StandInWindowManager.h"
#include "tests/desktop/TestXcb.h"
#include "tests/support/WindowTestSupport.h"

#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace testsupport {

namespace {

namespace xcb = gui::xcb;

// The request comes from a user's tool, such as a pager.
constexpr std::uint32_t userSource = 2;

void Send(const QWidget& window, xcb_atom_t type, const std::array<std::uint32_t, 5>& data) {
    xcb_connection_t* connection = xcb::QtConnection();
    const xcb_window_t id = xcb::WindowId(window);
    xcb::SendToWindowManager(connection, xcb::RootOf(connection, id), id, type, data);
}

} // namespace

void Maximize(const QWidget& window) {
    const std::uint32_t add = 1;
    Send(window, xcb::QtAtoms().wmState,
         {add, xcb::QtAtoms().maximizedVert, xcb::QtAtoms().maximizedHorz, userSource, 0});
}

bool ServerSaysMaximized(const QWidget& window) {
    const auto states = xcb::Property(xcb::QtConnection(), xcb::WindowId(window),
                                      xcb::QtAtoms().wmState, XCB_ATOM_ATOM);
    const auto has = [&states](xcb_atom_t state) {
        return std::find(states.begin(), states.end(), state) != states.end();
    };
    return has(xcb::QtAtoms().maximizedVert) && has(xcb::QtAtoms().maximizedHorz);
}

// The position is the client area's (static gravity), as a drag keeps the
// frame round it; the size is given as it is, since fluxbox takes a request
// without one as a change of height.
void MoveByWindowManager(const QWidget& window, QPoint client) {
    const std::uint32_t staticGravity = 10;
    const std::uint32_t placeAndSize = 1u << 8 | 1u << 9 | 1u << 10 | 1u << 11;
    const QSize size = ServerClientRect(window).size();
    Send(window, InternAtom(xcb::QtConnection(), "_NET_MOVERESIZE_WINDOW"),
         {staticGravity | placeAndSize | userSource << 12, static_cast<std::uint32_t>(client.x()),
          static_cast<std::uint32_t>(client.y()), static_cast<std::uint32_t>(size.width()),
          static_cast<std::uint32_t>(size.height())});
}

void StateFrame(const QWidget& window, const QMargins& frame) {
    SetProperty(
        xcb::QtConnection(), xcb::WindowId(window), xcb::QtAtoms().frameExtents, XCB_ATOM_CARDINAL,
        {static_cast<std::uint32_t>(frame.left()), static_cast<std::uint32_t>(frame.right()),
         static_cast<std::uint32_t>(frame.top()), static_cast<std::uint32_t>(frame.bottom())});
}

// A request about the root window, which is no program's, marks the end:
// the stand-in takes requests in the order they were sent.
std::vector<std::uint32_t> FrameRequestsToStandIn() {
    xcb_connection_t* connection = xcb::QtConnection();
    const xcb_window_t root = RootWindow(connection);
    const xcb_atom_t list = InternAtom(connection, standin::frameRequestsProperty);
    xcb::SendToWindowManager(connection, root, root, xcb::QtAtoms().requestFrameExtents);
    std::vector<std::uint32_t> windows;
    (void)QTest::qWaitFor(
        [&] {
            windows = xcb::Property(connection, root, list, XCB_ATOM_WINDOW);
            return !windows.empty() && windows.back() == root;
        },
        windowWaitMs);
    windows.erase(std::remove(windows.begin(), windows.end(), root), windows.end());
    return windows;
}

} // namespace testsupport
