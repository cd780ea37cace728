// The plot benches run on Qt's offscreen platform unless told otherwise, under
// the application object that Vantro's windows need.
#include "bench/PlatformMessages.h"
#include "bench/plot/HeavyPlotBench.h"
#include "platform/gui/Application.h"
#include "platform/rtl/FormatSettings.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchsupport::DropPlatformNotes();
    gui::TApplication application(argc, argv);
    rtl::FormatSettings.DecimalSeparator = '.';
    rtl::FormatSettings.ThousandSeparator = ' ';
    RegisterHeavyPlots();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
