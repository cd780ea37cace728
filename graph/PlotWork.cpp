#include "graph/PlotWork.h"

#include "engine/EvaluationWork.h"
#include "graph/GraphTexts.h"

namespace {

// What each thing drawn costs in work units, from measurements on the
// machine the bound was set on, where a unit is about 20 ns: the engine's
// count of a character of a token evaluated. A line's pixel is counted as on
// the widest picture, where each row of a steep line misses the
// memory cache; filling runs along the rows. A text costs a few microseconds
// of font work, and its glyphs about twice as much as filling its cell, which
// is what huge labels spend their time on.
std::int64_t DrawingWork(const gui::TCanvasWork& from, const gui::TCanvasWork& to) {
    return (to.strokes - from.strokes) / 2 + (to.strokePixels - from.strokePixels) +
           (to.filledPixels - from.filledPixels) / 32 + (to.texts - from.texts) * 200 +
           (to.textPixels - from.textPixels) / 16;
}

} // namespace

const char* PlotTooLong::what() const noexcept {
    return texts::PlotTooLong;
}

PlotWork::PlotWork(const gui::TCanvas& canvas, std::int64_t bound)
    : canvas_(canvas), canvasStart_(canvas.Work()), engineStart_(EvaluationWorkDone()),
      bound_(bound) {}

// Converting the expression costs about a unit per character, whether or not
// the conversion fails.
void PlotWork::ChargeSample(std::size_t expressionLength) {
    topLevelWork_ += static_cast<std::int64_t>(expressionLength) + 1;
    Check();
}

void PlotWork::Check() const {
    if (Done() > bound_) throw PlotTooLong();
}

std::int64_t PlotWork::Done() const {
    return topLevelWork_ + (EvaluationWorkDone() - engineStart_) +
           DrawingWork(canvasStart_, canvas_.Work());
}
