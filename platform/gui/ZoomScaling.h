#pragma once
// The two rules by which a zoom level, a percentage added to the design, scales
// a window: one for the values of its controls, one for its own size. At a
// negative level they differ (level -9: a control's 13 gives 12, a window's 457
// gives 415.87).
#include <cstdint>

namespace gui {

// The product in 32 bits, divided with truncation toward zero, plus the value.
inline std::int32_t ScaledControlValue(std::int32_t value, std::int32_t level) {
    return value * level / 100 + value;
}

// The product in 32 bits, divided as a floating-point number, plus the size;
// callers truncate it where they set a size.
inline double ZoomedWindowSize(std::int32_t size, std::int32_t level) {
    return static_cast<double>(size * level) / 100.0 + size;
}

} // namespace gui
