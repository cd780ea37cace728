#pragma once
// The size of the screen the programs run on, in pixels.

namespace gui {

class TScreen {
  public:
    static int Width();
    static int Height();
};

} // namespace gui
