#pragma once
// Bresenham lines clipped to a picture before rasterizing. The pixels visited
// are exactly those of the whole line that lie inside the picture: the first
// and last visible steps are computed from the line's own parameters, so a line
// whose ends lie billions of pixels away costs no more than its visible part.
#include <algorithm>
#include <cstdint>

namespace gui::raster {

// Products of two 33-bit differences need more than 64 bits.
using Wide = __int128;

inline Wide CeilDiv(Wide a, Wide b) {
    const Wide q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

struct StepRange {
    std::int64_t first;
    std::int64_t last;
};

// The steps t for which start + direction * t lies in [0, limit).
inline StepRange InsideSteps(std::int64_t start, int direction, std::int64_t limit) {
    if (direction > 0) return {-start, limit - 1 - start};
    return {start - (limit - 1), start};
}

// Visits the pixels of the line from (x0, y0) towards (x1, y1), its end pixel
// left out, that lie in [0, width) x [0, height), in order from the start, as
// plot(x, y, step) with step counted from (x0, y0) on the whole line.
//
// Step i moves one pixel along the major axis (the longer difference; x on a
// tie) and floor((2 i dMinor + dMajor) / (2 dMajor)) pixels along the other, so
// a half-way point rounds away from the start.
template <class Plot>
void RasterLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                std::int32_t width, std::int32_t height, Plot plot) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const std::int64_t dMajorSigned = xMajor ? dx : dy;
    const std::int64_t dMinorSigned = xMajor ? dy : dx;
    const int majorDir = dMajorSigned < 0 ? -1 : 1;
    const int minorDir = dMinorSigned < 0 ? -1 : 1;
    const std::int64_t dMajor = dMajorSigned * majorDir;
    const std::int64_t dMinor = dMinorSigned * minorDir;
    const std::int64_t majorLimit = xMajor ? width : height;
    const std::int64_t minorLimit = xMajor ? height : width;
    if (dMajor == 0 || majorLimit <= 0 || minorLimit <= 0) return;

    const StepRange alongMajor = InsideSteps(major0, majorDir, majorLimit);
    Wide first = std::max<std::int64_t>(0, alongMajor.first);
    Wide last = std::min(dMajor - 1, alongMajor.last);

    const StepRange alongMinor = InsideSteps(minor0, minorDir, minorLimit);
    if (dMinor == 0) {
        if (alongMinor.first > 0 || alongMinor.last < 0) return;
    } else {
        // floor((2 i dMinor + dMajor) / (2 dMajor)) >= k  <=>  i >= ceil((2k - 1) dMajor / (2
        // dMinor)) and <= k  <=>  i <= ceil((2k + 1) dMajor / (2 dMinor)) - 1.
        const Wide twoMinor = Wide{2} * dMinor;
        const Wide lowest = CeilDiv((Wide{2} * alongMinor.first - 1) * dMajor, twoMinor);
        const Wide highest = CeilDiv((Wide{2} * alongMinor.last + 1) * dMajor, twoMinor) - 1;
        first = std::max(first, lowest);
        last = std::min(last, highest);
    }
    if (first > last) return;
    // Both now lie on the line's own steps, below 2^33.
    const auto firstStep = static_cast<std::int64_t>(first);
    const auto lastStep = static_cast<std::int64_t>(last);

    const std::int64_t denominator = 2 * dMajor;
    const Wide numerator = Wide{2} * firstStep * dMinor + dMajor;
    std::int64_t minorStep = static_cast<std::int64_t>(numerator / denominator);
    std::int64_t remainder = static_cast<std::int64_t>(numerator % denominator);
    for (std::int64_t i = firstStep; i <= lastStep; ++i) {
        const auto major = static_cast<std::int32_t>(major0 + majorDir * i);
        const auto minor = static_cast<std::int32_t>(minor0 + minorDir * minorStep);
        if (xMajor)
            plot(major, minor, i);
        else
            plot(minor, major, i);
        remainder += 2 * dMinor;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++minorStep;
        }
    }
}

} // namespace gui::raster
