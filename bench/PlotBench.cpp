// The graph program's inner loop: the line is stored once, and every sample
// sets x, converts the stored line again and evaluates it in radians.
#include "bench/AllocationCount.h"
#include "engine/InToPostfix.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Plotter {
    List2<double> userVar;
    List2<AnsiString> userFunc;
    InToPostfix engine{userVar, userFunc};

    void Define(const std::string& line) {
        engine.infix = line;
        engine.ToPostfix("");
    }
};

void Sample(benchmark::State& state, Plotter& plotter, const std::string& line) {
    plotter.engine.infix = line;
    int column = 0;
    double sum = 0;
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        plotter.engine.x = -5.0 + (column++ % 1000) * 0.01;
        plotter.engine.ToPostfix("");
        sum += plotter.engine.ToResult(2);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}

void Expression(benchmark::State& state, const char* line) {
    Plotter plotter;
    Sample(state, plotter, line);
}

// f1 calls f2, ..., f10 adds 1: ten nested sub-engines per sample.
void ChainOfTen(benchmark::State& state) {
    Plotter plotter;
    for (int k = 1; k < 10; ++k)
        plotter.Define("f" + std::to_string(k) + "(x) = f" + std::to_string(k + 1) + "(x)");
    plotter.Define("f10(x) = x+1");
    Sample(state, plotter, "f1(x)");
}

// pi, e and user variables enter the queue as number texts each time.
void ConstantsAndVariable(benchmark::State& state) {
    Plotter plotter;
    plotter.userVar.Append("a", 1.5);
    Sample(state, plotter, "a*sin(2*pi*x)+e");
}

} // namespace

BENCHMARK_CAPTURE(Expression, sin_times_square, "sin(x)*x^2+3");
BENCHMARK_CAPTURE(Expression, cubic, "x^3-2*x+1");
BENCHMARK_CAPTURE(Expression, root_and_gauss, "sqr(abs(x))+exp(-x*x)");
BENCHMARK_CAPTURE(Expression, rational, "(x+1)*(x-1)/(x*x+1)");
BENCHMARK_CAPTURE(Expression, trig_sum, "2*sin(x)+cos(2*x)-tan(x/4)");
BENCHMARK(ChainOfTen);
BENCHMARK(ConstantsAndVariable);
