// Names a line does not use must not make it dearer: every case runs with empty
// lists and with 10 000 unused user functions and 10 000 unused variables, side
// by side (argument 0 and 10000). The unused names are defined first, so the
// names a case uses stand at the end of the lists.
#include "engine/EngineMessages.h"
#include "engine/InToPostfix.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int manyNames = 10000;

struct Lists {
    List2<double> userVar;
    List2<AnsiString> userFunc;
    InToPostfix engine{userVar, userFunc};

    explicit Lists(benchmark::State& state) {
        const auto unused = static_cast<int>(state.range(0));
        for (int k = 1; k <= unused; ++k) {
            const std::string n = std::to_string(k);
            Run("g" + n + "(x) = x*" + n);
            Run("v" + n + " = " + n);
        }
    }

    double Run(const std::string& line) {
        engine.infix = line;
        engine.ToPostfix("");
        return engine.functionDefined ? 0.0 : engine.ToResult(2);
    }

    // Removes the entry at `position` of the list that the last line added to.
    void DropAt(std::int32_t position) {
        if (engine.functionDefined) {
            userFunc.GoTo(position);
            userFunc.Remove();
        } else {
            userVar.GoTo(position);
            userVar.Remove();
        }
    }
};

void Calculation(benchmark::State& state) {
    Lists lists(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(lists.Run("sin(1)+cos(1)+2*3"));
}

// The graph program's inner loop: x set, the stored line converted again.
void PlotSample(benchmark::State& state) {
    Lists lists(state);
    lists.engine.infix = "sin(x)*x^2+3";
    int column = 0;
    for (auto _ : state) {
        lists.engine.x = -5.0 + (column++ % 1000) * 0.01;
        lists.engine.ToPostfix("");
        benchmark::DoNotOptimize(lists.engine.ToResult(2));
    }
}

// f1 calls f2, ..., f10 adds 1: ten nested user-function calls.
void ChainOfTen(benchmark::State& state) {
    Lists lists(state);
    for (int k = 1; k < 10; ++k)
        lists.Run("f" + std::to_string(k) + "(x) = f" + std::to_string(k + 1) + "(x)");
    lists.Run("f10(x) = x+1");
    for (auto _ : state)
        benchmark::DoNotOptimize(lists.Run("f1(2)"));
}

// Every iteration defines or assigns the 10 001st name; the pause takes it out
// again.
void NewName(benchmark::State& state, const char* line) {
    Lists lists(state);
    const auto added = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        lists.Run(line);
        state.PauseTiming();
        lists.DropAt(added);
        state.ResumeTiming();
    }
}

// Ten functions that each call the next four times, about a million calls
// within the nesting limit: the bound on user-function work refuses the call
// tree at the same point whatever else is defined.
void RunawayCallTree(benchmark::State& state) {
    Lists lists(state);
    for (int k = 1; k <= 10; ++k) {
        const std::string next = "r" + std::to_string(k + 1) + "(x)";
        lists.Run("r" + std::to_string(k) + "(x) = " + next + "+" + next + "+" + next + "+" + next);
    }
    lists.Run("r11(x) = x");
    for (auto _ : state) {
        try {
            lists.Run("r1(1)");
            state.SkipWithError("the call tree was not refused");
        } catch (const ConstantMessage&) {
        }
    }
}

} // namespace

BENCHMARK(Calculation)->Arg(0)->Arg(manyNames);
BENCHMARK(PlotSample)->Arg(0)->Arg(manyNames);
BENCHMARK(ChainOfTen)->Arg(0)->Arg(manyNames);
BENCHMARK_CAPTURE(NewName, function, "h(x) = x+1")
    ->Arg(0)
    ->Arg(manyNames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NewName, variable, "w = 1")
    ->Arg(0)
    ->Arg(manyNames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RunawayCallTree)->Arg(0)->Arg(manyNames)->Unit(benchmark::kMillisecond);
