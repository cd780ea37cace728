// Quelvo's window benches run on the offscreen platform unless another is asked
// for, so they need no display.
#include "bench/PlatformMessages.h"
#include "platform/gui/Application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchsupport::DropPlatformNotes();
    gui::TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
