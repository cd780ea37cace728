#pragma once
// Zoom scales the controls' fonts, positions and sizes and the window's width
// from the layout recorded at the first activation, never from the current one.

// Records the window's outer size and every control's font size and geometry,
// once.
void ZoomInitialize();
// Applies zoomLevel to every recorded control and the window's width; the
// window's height follows the shrunk or expanded state.
void ZoomForm();
