// Quelvo.ini with 10 000 entries in each list: the start-up's reading into
// fresh lists (CR LF or lone CR line ends), and Save (the text and the safe replacement of the
// file). Both must stay far below a second: nothing quadratic in filling or walking the lists.
#include "bench/SettingsData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// A file name of this process in the temporary folder, removed at the end.
struct TemporaryFile {
    std::string name = "/tmp/settings-bench-" + std::to_string(getpid()) + ".ini";
    ~TemporaryFile() { std::remove(name.c_str()); }
};

void SaveTenThousandEach(benchmark::State& state) {
    SettingsContents data;
    FillSettings(data);
    TemporaryFile file;
    for (auto _ : state)
        if (!SaveSettings(data, file.name)) state.SkipWithError("save failed");
}

// state.range(0) 1: the saved file with its CR LF line ends made lone CRs, as
// one editor may leave it: a single piece for the line reading to split.
void ReadTenThousandEach(benchmark::State& state) {
    TemporaryFile file;
    {
        SettingsContents saved;
        FillSettings(saved);
        if (!SaveSettings(saved, file.name)) state.SkipWithError("save failed");
    }
    if (state.range(0) == 1) {
        std::string text;
        {
            std::ifstream in(file.name, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
        std::ofstream(file.name, std::ios::binary) << text;
    }
    for (auto _ : state) {
        SettingsContents data;
        SettingsLists lists = data.Lists();
        ReadSettingsFile(file.name.c_str(), lists,
                         [&data](std::int32_t level) { data.zoomLevel = level; });
        benchmark::DoNotOptimize(data.linesPos);
    }
}

} // namespace

BENCHMARK(SaveTenThousandEach)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTenThousandEach)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
