#pragma once
// Zoom of the options window in steps of 10 per cent, from the design sizes
// recorded once, when the window is made. Belongs to this run alone: nothing of
// it is saved.
#include <cstdint>

class TF_options;

// One record per component number: font size in points, Left, Top, Width and
// Height in pixels. Components from number 40 on are not zoomed.
inline constexpr int zoomRecords = 40;
inline constexpr int zoomFields = 5;

extern bool zoomSaved;
// The percentage added to every recorded size: 1 at start, then 11, 21, ... or -9.
extern std::int32_t zoomLevel;
extern std::int32_t zoomControlValues[zoomRecords][zoomFields];
// The window's outer size when the baseline was recorded.
extern std::int32_t zoomWindowWidth;
extern std::int32_t zoomWindowHeight;

// Records the baseline of the window and its zoomed controls, unless it has
// been recorded before.
void RecordZoomBaseline(TF_options& window);
// Applies zoomLevel to F_options and its controls.
void ZoomForm();

void ResetZoomState();
