// Quelvo's window with a settings file of 10 000 entries in each list, on the
// offscreen platform: the whole start-up (window, reading, both list boxes
// filled, the history's new line) and a click on Save.
#include "bench/SettingsData.h"
#include "bench/calculator/QuelvoStart.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

// A folder holding a settings file of 10 000 entries in each list, made once.
const QTemporaryDir& SettingsFolder() {
    static const QTemporaryDir folder = [] {
        QTemporaryDir made;
        SettingsContents data;
        FillSettings(data);
        if (!made.isValid() || !QDir::setCurrent(made.path()) || !SaveSettings(data, INIFILE))
            std::abort();
        return made;
    }();
    return folder;
}

void StartUpWithTenThousandEach(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<TF_Quelvo> window = StartQuelvo(SettingsFolder().path());
        if (window == nullptr || linesPos != settingsEntries + 1)
            state.SkipWithError("start-up did not read the file");
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void SaveWithTenThousandEach(benchmark::State& state) {
    const std::unique_ptr<TF_Quelvo> window = StartQuelvo(SettingsFolder().path());
    if (window == nullptr) {
        state.SkipWithError("the window did not become active");
        return;
    }
    for (auto _ : state)
        QTest::mouseClick(window->B_save, Qt::LeftButton);
}

} // namespace

BENCHMARK(StartUpWithTenThousandEach)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWithTenThousandEach)->Unit(benchmark::kMillisecond);
