#pragma once
// A plot request is bounded like one calculation. One calculation is safe,
// but a plot is thousands of them, with the axes, labels and grid lines on
// top, and the window answers nothing while it draws. So everything a request
// evaluates and draws is counted, in the units of the engine's count of
// evaluation work (engine/EvaluationWork.h), and past the bound (about a
// second of work) the request stops where it is. The count depends on the
// plot alone, never on the clock, so the same plot stops at the same place
// every time.
#include "platform/gui/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <exception>

// The request's work passed the bound; what was drawn stays.
class PlotTooLong : public std::exception {
  public:
    const char* what() const noexcept override;
};

inline constexpr std::int64_t maxPlotWork = 50000000;

class PlotWork {
  public:
    // Counts from now on what is drawn on `canvas` and what the engine
    // evaluates on this thread.
    explicit PlotWork(const gui::TCanvas& canvas, std::int64_t bound = maxPlotWork);

    // Adds one sample's conversion of an expression that long, then checks.
    void ChargeSample(std::size_t expressionLength);
    // Raises PlotTooLong once the work done has passed the bound.
    void Check() const;
    std::int64_t Done() const;

  private:
    const gui::TCanvas& canvas_;
    const gui::TCanvasWork canvasStart_;
    const std::int64_t engineStart_;
    const std::int64_t bound_;
    std::int64_t topLevelWork_ = 0;
};
