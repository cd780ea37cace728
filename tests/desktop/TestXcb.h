#pragma once
// What only the desktop tests and the stand-in window manager ask of an X
// server, beside what the forms ask (platform/gui/Xcb.h): the root window,
// atoms of their own and setting a property.
#include "platform/gui/Xcb.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <vector>

namespace testsupport {

// The root window of the connection's first screen; none when the connection
// failed.
xcb_window_t RootWindow(xcb_connection_t* connection);

// The atom of that name, made when the server has none yet.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

void SetProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                 xcb_atom_t type, const std::vector<std::uint32_t>& values);

} // namespace testsupport
