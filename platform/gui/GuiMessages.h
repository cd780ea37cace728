#pragma once
// Every text the GUI layer shows of its own, in one place.

namespace gui::text {

inline constexpr const char* UnknownException = "Unknown exception";

} // namespace gui::text
