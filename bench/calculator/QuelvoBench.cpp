// What a user waits for in Quelvo's window with empty lists and with 10 000
// user functions and 10 000 user variables, side by side (argument 0 and
// 10000): each case goes through the window's handlers and includes the list
// box refill and the layout and painting that follow it.
#include "bench/calculator/QuelvoStart.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "calculator/UserLists.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int manyNames = 10000;
// Tall enough to show both list boxes, which the start-up shrinks away.
constexpr int expandedHeight = 480;

// The window after its start-up, expanded, with `unused` functions and
// variables listed and the function h(x) last.
class Quelvo {
  public:
    // The folder holds no settings file, so none is read.
    explicit Quelvo(benchmark::State& state)
        : unused_(static_cast<int>(state.range(0))), window_(StartQuelvo(folder_.path())) {
        if (window_ == nullptr) std::abort();
        window_->SetHeight(expandedHeight);
        for (int k = 1; k <= unused_; ++k) {
            const std::string n = std::to_string(k);
            userFunc->Append("g" + n + "(x)", "x*" + n);
            userVar->Append("v" + n, k);
        }
        userFunc->Append("h(x)", "x+1");
        FillinUserFunc();
        FillinUserVar();
        QCoreApplication::processEvents();
    }

    TF_Quelvo& Window() { return *window_; }
    int Unused() const { return unused_; }

    // Enter in the input line.
    void Calculate(const char* line) {
        window_->E_infix->SetText(QString::fromLatin1(line));
        window_->B_calculateClick(window_->E_infix);
        QCoreApplication::processEvents();
    }

    // Takes out the function or variable that the last line added, and
    // refills its box.
    void DropNewest(bool function) {
        if (function) {
            userFunc->GoTo(unused_ + 1);
            userFunc->Remove();
            FillinUserFunc();
        } else {
            userVar->GoTo(unused_);
            userVar->Remove();
            FillinUserVar();
        }
    }

  private:
    QTemporaryDir folder_;
    int unused_;
    std::unique_ptr<TF_Quelvo> window_;
};

void Calculation(benchmark::State& state) {
    Quelvo quelvo(state);
    for (auto _ : state)
        quelvo.Calculate("sin(1)+cos(1)+2*3");
}

// Every iteration defines or assigns the 10 001st name; the pause takes it
// out again.
void NewName(benchmark::State& state, const char* line, bool function) {
    Quelvo quelvo(state);
    for (auto _ : state) {
        quelvo.Calculate(line);
        state.PauseTiming();
        quelvo.DropNewest(function);
        state.ResumeTiming();
    }
}

// Remove on the last row, h(x); the pause puts it back.
void RemoveFunction(benchmark::State& state) {
    Quelvo quelvo(state);
    TF_Quelvo& window = quelvo.Window();
    for (auto _ : state) {
        window.LB_functions->SetItemIndex(quelvo.Unused());
        window.B_removeClick(window.B_remove);
        QCoreApplication::processEvents();
        state.PauseTiming();
        userFunc->Append("h(x)", "x+1");
        FillinUserFunc();
        state.ResumeTiming();
    }
}

// Change on the last row, h(x), then Enter: the definition is stored again in
// its place.
void ChangeFunction(benchmark::State& state) {
    Quelvo quelvo(state);
    TF_Quelvo& window = quelvo.Window();
    for (auto _ : state) {
        window.LB_functions->SetItemIndex(quelvo.Unused());
        window.B_renameClick(window.B_rename);
        window.B_calculateClick(window.E_infix);
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(Calculation)->Arg(0)->Arg(manyNames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewName, function, "k(x) = x+2", true)
    ->Arg(0)
    ->Arg(manyNames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NewName, variable, "w = 1", false)
    ->Arg(0)
    ->Arg(manyNames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RemoveFunction)->Arg(0)->Arg(manyNames)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeFunction)->Arg(0)->Arg(manyNames)->Unit(benchmark::kMillisecond);
