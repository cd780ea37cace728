// How long Quelvo and Vantro take from their start until their first window is
// painted (Qt's painting log marks it), and how much memory they hold half a
// second later, beside a bare Qt 6 window measured in the same runs, on an X
// server with no window manager, with openbox, fluxbox and twm, and with a
// window manager that says it answers frame requests and never does. Not a
// test: it prints figures.
//   startup_bench [RUNS]   (10 runs by default)
#include "tests/desktop/DesktopSession.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::WindowManager;

constexpr std::chrono::seconds showBound{60};
constexpr std::chrono::milliseconds settleTime{500};

struct Program {
    const char* name;
    const char* file;
};

constexpr Program programs[] = {
    {"bare Qt 6 window", BARE_WINDOW_FILE},
    {"Quelvo", QUELVO_FILE},
    {"Vantro", VANTRO_FILE},
};

struct Desktop {
    const char* name;
    WindowManager windowManager;
};

constexpr Desktop desktops[] = {
    {"no window manager", WindowManager::none},
    {"openbox", WindowManager::openbox},
    {"fluxbox", WindowManager::fluxbox},
    {"twm", WindowManager::twm},
    // Last: the delay it adds is printed after it.
    {"silent window manager", WindowManager::silent},
};

struct Sample {
    double milliseconds = 0;
    long residentKiB = 0;
};

// Whether the program's output shows its first painting before the deadline.
bool WaitForFirstPainting(int output, Clock::time_point deadline) {
    std::string seen;
    char buffer[4096];
    while (Clock::now() < deadline) {
        pollfd readable{output, POLLIN, 0};
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(got));
        if (seen.find("Painting and flushing") != std::string::npos) return true;
        // Only the tail can hold the start of a mark cut in two.
        if (seen.size() > sizeof buffer) seen.erase(0, seen.size() - sizeof buffer);
    }
    return false;
}

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = 0;
    while (status >> key)
        if (key == "VmRSS:" && status >> value) return value;
    return 0;
}

std::optional<Sample> StartOnce(const Program& program) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
    const auto start = Clock::now();
    testsupport::ChildProcess child({program.file}, {"QT_LOGGING_RULES=qt.widgets.painting=true"},
                                    -1, ends[1]);
    close(ends[1]);
    const bool shown = WaitForFirstPainting(ends[0], start + showBound);
    const auto painted = Clock::now();
    std::optional<Sample> sample;
    if (shown) {
        std::this_thread::sleep_for(settleTime);
        sample = Sample{std::chrono::duration<double, std::milli>(painted - start).count(),
                        ResidentKiB(child.Pid())};
    }
    close(ends[0]);
    return sample;
}

template <class Value> Value Median(std::vector<Value> values) {
    if (values.empty()) return Value();
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

struct Figures {
    double milliseconds = 0;
    long residentKiB = 0;
    int failed = 0;
};

// The programs one after the other in every run, so that all of them meet the
// same load.
std::vector<Figures> Measure(int runs) {
    std::vector<std::vector<double>> times(std::size(programs));
    std::vector<std::vector<long>> memories(std::size(programs));
    std::vector<Figures> figures(std::size(programs));
    for (int run = 0; run < runs; ++run)
        for (std::size_t p = 0; p < std::size(programs); ++p) {
            if (const auto sample = StartOnce(programs[p])) {
                times[p].push_back(sample->milliseconds);
                memories[p].push_back(sample->residentKiB);
            } else {
                ++figures[p].failed;
            }
        }
    for (std::size_t p = 0; p < std::size(programs); ++p) {
        figures[p].milliseconds = Median(times[p]);
        figures[p].residentKiB = Median(memories[p]);
    }
    return figures;
}

void Print(const Desktop& desktop, const std::vector<Figures>& figures) {
    std::printf("%s:\n", desktop.name);
    const double bare = figures.front().milliseconds;
    for (std::size_t p = 0; p < std::size(programs); ++p) {
        std::printf("  %-17s first window painted after %6.0f ms", programs[p].name,
                    figures[p].milliseconds);
        if (p > 0 && bare > 0)
            std::printf(" (%.2f x the bare window)", figures[p].milliseconds / bare);
        std::printf(", %ld MiB resident", figures[p].residentKiB / 1024);
        if (figures[p].failed > 0) std::printf(", %d runs showed nothing", figures[p].failed);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    // The programs run in an empty folder: no settings file to read.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) return 1;
    std::printf("Start-up, median of %d runs each, bare Qt 6 window measured in the same runs\n",
                runs);
    std::vector<std::vector<Figures>> all;
    for (const Desktop& desktop : desktops) {
        const testsupport::DesktopSession session(desktop.windowManager);
        if (!session.Failure().empty()) {
            std::fprintf(stderr, "No desktop: %s\n", session.Failure().c_str());
            return 1;
        }
        all.push_back(Measure(runs));
        Print(desktop, all.back());
    }
    // What a window manager that never answers costs each program, beyond
    // what the bare window pays for it.
    const std::vector<Figures>& none = all.front();
    const std::vector<Figures>& silent = all.back();
    const double bareDelay = silent[0].milliseconds - none[0].milliseconds;
    std::printf("delay a silent window manager adds (bare window %+.0f ms):", bareDelay);
    for (std::size_t p = 1; p < std::size(programs); ++p)
        std::printf(" %s %+.0f ms", programs[p].name,
                    silent[p].milliseconds - none[p].milliseconds);
    std::printf("\n");
    return 0;
}
