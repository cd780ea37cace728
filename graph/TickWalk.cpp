#include "graph/TickWalk.h"

#include "platform/rtl/CheckedMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Whether the walk reaches its end within maxTicks ticks and every step moves
// the value: a spacing of at least one unit in the last place of the largest
// value on the way always does, by at least half the spacing.
bool EndsSoon(const TickWalk& walk, std::int64_t maxTicks) {
    if (walk.spacing < 0) return false;
    if (!(walk.spacing > 0)) return true;
    const double ticks = std::abs(walk.end - walk.origin) / walk.spacing;
    if (ticks > static_cast<double>(maxTicks)) return false;
    const double largest = std::max(std::abs(walk.origin), std::abs(walk.end));
    const double unitInTheLastPlace =
        std::nextafter(largest, std::numeric_limits<double>::infinity()) - largest;
    return walk.spacing >= unitInTheLastPlace;
}

double Next(const TickWalk& walk, double value) {
    return walk.direction == WalkDirection::Upward ? rtl::CheckedAdd(value, walk.spacing)
                                                   : rtl::CheckedSub(value, walk.spacing);
}

bool WithinEnd(const TickWalk& walk, double value) {
    return walk.direction == WalkDirection::Upward ? rtl::CheckedLessEqual(value, walk.end)
                                                   : rtl::CheckedGreaterEqual(value, walk.end);
}

} // namespace

void WalkTicks(const TickWalk& walk, std::int64_t maxTicks,
               const std::function<void(double)>& tick) {
    if (!EndsSoon(walk, maxTicks)) return;
    for (double value = Next(walk, walk.origin); WithinEnd(walk, value);) {
        tick(value);
        const double next = Next(walk, value);
        if (next == value) return;
        value = next;
    }
}
