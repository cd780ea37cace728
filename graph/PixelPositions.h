#pragma once
// Turning mapped positions into pixel coordinates. A position is a double; an
// offset in pixels is added to it before the sum is truncated toward zero, only
// at the drawing call that uses it, so t(position - 2) is not always
// t(position) - 2. A NaN or a position beyond 32 bits raises the platform's
// invalid-operation error.
#include "platform/rtl/CheckedMath.h"

#include <cstdint>

inline std::int32_t At(double position) {
    return rtl::TruncToInt32(position);
}

inline std::int32_t At(double position, double offset) {
    return rtl::TruncToInt32(rtl::CheckedAdd(position, offset));
}

// Pixel arithmetic on the plot parameters wraps around as 32-bit integer
// addition does on the processor, instead of being undefined.
inline std::int32_t Plus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
