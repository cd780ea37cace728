// One conversion of a line of 400 000 terms, 2x+2x+…+1 (1.2 million
// characters), beside the same line written 2*x+2*x+…+1: the implicit "*"s
// must not make a long line dearer than writing them out does.
#include "bench/AllocationCount.h"
#include "engine/InToPostfix.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int terms = 400000;

std::string LongLine(const std::string& term) {
    std::string line;
    line.reserve((term.size() + 1) * terms + 1);
    for (int n = 0; n < terms; ++n)
        line += term + "+";
    return line + "1";
}

void LongLine(benchmark::State& state, const char* term) {
    const std::string line = LongLine(term);
    List2<double> userVar;
    List2<AnsiString> userFunc;
    InToPostfix engine(userVar, userFunc);
    const std::size_t allocationsBefore = AllocationCount();
    // The line is stored anew each time: the conversion leaves it rewritten.
    for (auto _ : state)
        engine.ToPostfix(line);
    state.counters["chars"] = static_cast<double>(line.size());
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - allocationsBefore),
                           benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(LongLine, implied_products, "2x")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LongLine, explicit_products, "2*x")->Unit(benchmark::kMillisecond);
