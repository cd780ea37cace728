// What a plot request draws into a 1905 x 1000 picture with the options
// window's start values (x and y from -10 to 10, a labelled tick every 1) and
// grid lines: the picture cleared, the axes, and the curve.
#include "bench/AllocationCount.h"
#include "engine/InToPostfix.h"
#include "graph/Drawing.h"
#include "graph/PlotParameters.h"
#include "graph/PlotWork.h"
#include "platform/gui/Canvas.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Plot {
    QImage picture{1905, 1000, QImage::Format_RGB32};
    gui::TCanvas canvas{picture};
    List2<double> userVar;
    List2<AnsiString> userFunc;
    InToPostfix engine{userVar, userFunc};

    explicit Plot(const AnsiString& line) {
        ResetPlotParameters();
        imWidth1 = picture.width();
        imHeight1 = picture.height();
        imWidthMar = imWidth1 - borderSize;
        imHeightMar = imHeight1 - borderSize;
        minX = minY = -10;
        maxX = maxY = 10;
        labelTicksX = labelTicksY = 1;
        fontsize = 9;
        gridLines = true;
        colorIm = 0x0000FF;
        expression = line;
    }

    void Define(const std::string& line) {
        engine.infix = line;
        engine.ToPostfix("");
    }

    void Draw() {
        canvas.Brush.Color = 0xFFFFFF;
        canvas.FillRect({0, 0, picture.width(), picture.height()});
        PlotWork work(canvas);
        DrawAxis(canvas, work);
        DrawFunction(canvas, engine, work);
    }
};

void Measure(benchmark::State& state, Plot& plot) {
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state)
        plot.Draw();
    state.counters["allocs/plot"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}

void SinTimesX(benchmark::State& state) {
    Plot plot("sin(x)*x");
    Measure(state, plot);
}

// f1 calls f2, ..., f10 adds 1: ten nested sub-engines per sample.
void ChainOfTen(benchmark::State& state) {
    Plot plot("f1(x)");
    for (int k = 1; k < 10; ++k)
        plot.Define("f" + std::to_string(k) + "(x) = f" + std::to_string(k + 1) + "(x)");
    plot.Define("f10(x) = x+1");
    Measure(state, plot);
}

} // namespace

BENCHMARK(SinTimesX)->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(ChainOfTen)->Unit(benchmark::kMillisecond)->Repetitions(9);
