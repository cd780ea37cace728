#pragma once
// Every text the GUI layer shows of its own, in one place.

namespace gui::text {

inline constexpr const char* UnknownException = "Unknown exception";
// "Picture size 20000 x 1000 is too large: at most 8192 pixels a side".
inline constexpr const char* PictureSizeBefore = "Picture size ";
inline constexpr const char* PictureSizeBetween = " x ";
inline constexpr const char* PictureTooLargeBefore = " is too large: at most ";
inline constexpr const char* PictureTooLargeAfter = " pixels a side";

} // namespace gui::text
