#pragma once
// The walks that place ticks along an axis: from the origin value, by the
// spacing, accumulated by repeated addition or subtraction (not origin + k *
// spacing), for as long as the value stays within the end of the range. The
// origin value itself gets no tick.
#include <cstdint>
#include <functional>

enum class WalkDirection { Upward, Downward };

struct TickWalk {
    double origin;
    double spacing;
    // The range's maximum for an upward walk, its minimum for a downward one.
    double end;
    WalkDirection direction;
};

// Calls tick(v) for every value of the walk, in order. A walk that would not
// come back quickly draws no ticks: a negative spacing (it walks away from the
// range), and a positive one that would need more than `maxTicks` ticks or is
// too small to move the values. A zero spacing, the default that a range of
// zero width gets, yields its first value, the origin itself, once, so that
// mapping it raises as the walk would. A NaN spacing or end raises the
// platform's invalid-operation error at the end test.
void WalkTicks(const TickWalk& walk, std::int64_t maxTicks,
               const std::function<void(double)>& tick);
