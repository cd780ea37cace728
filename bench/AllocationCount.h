#pragma once
// Counts the heap allocations of the whole bench program, so a benchmark can
// report how many one iteration makes.
#include <cstddef>

std::size_t AllocationCount();
