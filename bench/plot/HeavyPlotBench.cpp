// The heavy plots through Vantro's windows: the time from Calc graph until the
// handler returns and the window has shown the picture, the picture made at the
// first drawing included. Each case says how it must end; a case that ends
// otherwise fails the bench. Besides the heavy cases that the bound stops, the
// heaviest plots that still draw whole, and a plain first plot into the
// default picture of a 1920 x 1080 screen and into the largest picture.
#include "bench/plot/HeavyPlotBench.h"

#include "graph/GraphWindow.h"
#include "graph/OptionsWindow.h"
#include "graph/ProgramState.h"
#include "platform/gui/Edit.h"
#include "tests/graph/HeavyFunctions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

struct HeavyPlot {
    const char* name;
    std::vector<std::string> functions;
    const char* width;
    const char* height;
    const char* expression;
    const char* labelSize;
    const char* labelTicks;
    const char* ending; // the error box's text; empty for a plot drawn whole
};

const char* const refused = "Recursion to high!";
const char* const tooLong = "Plot stopped: it took too long";

const HeavyPlot heavyPlots[] = {
    {"RefusedFunction/1880", CallChain("r", 11, 4), "1880", "1000", "r1(x)", "9", "0", refused},
    {"EightLevelsOfFourCalls/1880", CallChain("u", 9, 4), "1880", "1000", "u1(x)", "9", "0",
     tooLong},
    {"EightLevelsOfFourCalls/8192", CallChain("u", 9, 4), "8192", "1000", "u1(x)", "9", "0",
     tooLong},
    {"TenLevelsOfThreeCalls/1880", CallChain("t", 11, 3), "1880", "1000", "t1(x)", "9", "0",
     tooLong},
    {"HugeLabels/8192x8192", {}, "8192", "8192", "x", "32768", "0.00125", tooLong},
    // Just under the bound: 2086 samples of six levels of three calls.
    {"WholeSixLevelsOfThreeCalls/2100", CallChain("t", 7, 3), "2100", "1000", "t1(x)", "9", "0",
     ""},
    {"WholeSteepCurve/8192x8192", {}, "8192", "8192", "sin(1000*x)", "9", "0", ""},
    {"FirstPlotDefaultPicture/1880x1000", {}, "1880", "1000", "sin(x)", "9", "0", ""},
    {"FirstPlotLargestPicture/8192x8192", {}, "8192", "8192", "sin(x)", "9", "0", ""},
};

// Vantro's two windows as the program makes them, over a settings file that
// holds the plot's functions, in a folder of their own.
class Vantro {
  public:
    explicit Vantro(const HeavyPlot& plot) {
        QFile settings(folder_.filePath(QStringLiteral("Quelvo.ini")));
        if (settings.open(QIODevice::WriteOnly))
            settings.write(QByteArray::fromStdString(FunctionsSection(plot.functions)));
        settings.close();
        QDir::setCurrent(folder_.path());
        ResetProgramState();
        options_ = std::make_unique<TF_options>();
        graph_ = std::make_unique<TF_graph>();
        const std::pair<gui::TEdit*, const char*> fields[] = {
            {options_->E_imWidth, plot.width},          {options_->E_imHeight, plot.height},
            {options_->E_expression, plot.expression},  {options_->E_Font, plot.labelSize},
            {options_->E_labelTicksX, plot.labelTicks}, {options_->E_labelTicksY, plot.labelTicks},
        };
        for (const auto& [field, text] : fields)
            field->SetText(QString::fromLatin1(text));
    }
    ~Vantro() {
        graph_.reset();
        options_.reset();
        QDir::setCurrent(previous_);
    }
    Vantro(const Vantro&) = delete;
    Vantro& operator=(const Vantro&) = delete;

    // Calc graph, then the events it left for the windows, such as showing
    // the picture; what the error box would show, or "".
    std::string CalcGraph() {
        std::string ending;
        try {
            options_->B_calcClick(nullptr);
        } catch (const std::exception& e) {
            ending = e.what();
        }
        QCoreApplication::processEvents();
        return ending;
    }

  private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir folder_;
    std::unique_ptr<TF_options> options_;
    std::unique_ptr<TF_graph> graph_;
};

void AnswerAfterCalcGraph(benchmark::State& state, const HeavyPlot& plot) {
    for (auto _ : state) {
        Vantro vantro(plot);
        const auto start = std::chrono::steady_clock::now();
        const std::string ending = vantro.CalcGraph();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (ending != plot.ending) {
            state.SkipWithError(("ended with \"" + ending + "\"").c_str());
            break;
        }
    }
}

} // namespace

void RegisterHeavyPlots() {
    for (const HeavyPlot& plot : heavyPlots)
        benchmark::RegisterBenchmark(plot.name, AnswerAfterCalcGraph, plot)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
}
