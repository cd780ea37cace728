#pragma once
// The curve colours: the items of the colour box and their colours, in the
// box's order. Any other choice draws red.
#include "platform/gui/Canvas.h"

#include <iterator>

struct GraphColor {
    const char* item;
    gui::TColor color;
};

inline constexpr GraphColor graphColorTable[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},
};

inline constexpr gui::TColor defaultGraphColor = 0x0000FF;

// The colour of the item with that index, or red outside the table.
inline gui::TColor GraphColorOf(int itemIndex) {
    return itemIndex >= 0 && itemIndex < static_cast<int>(std::size(graphColorTable))
               ? graphColorTable[itemIndex].color
               : defaultGraphColor;
}
