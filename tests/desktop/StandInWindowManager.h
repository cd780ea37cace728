#pragma once
// What the stand-in window manager (SilentWindowManager.cpp) and the tests
// that start it agree on.
#include <array>
#include <cstdint>

namespace testsupport::standin {

// The option that makes the stand-in state a frame on each top-level window
// once the program has changed the window after it was mapped: as a window
// manager that states the frame only a while after it shows the window, later
// than the program's first changes, however quick the program is.
inline constexpr const char* lateFramingOption = "--frame-late";
// That frame, as _NET_FRAME_EXTENTS gives it: left, right, top and bottom.
// These are fluxbox's widths.
inline constexpr std::array<std::uint32_t, 4> lateFrame{1, 1, 20, 1};

// The root window's property in which the stand-in lists the window of each
// frame request it gets, in the order they come.
inline constexpr const char* frameRequestsProperty = "_STAND_IN_FRAME_REQUESTS";

} // namespace testsupport::standin
