#pragma once
// What tests that start programs share: finding the processes that run in a
// test's own folder, reading their command lines, ending them, and keeping
// the test's output out of the programs they start. No Qt, so the run-time
// tests use it too.
#include <csignal>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace testsupport {

// Polls `condition` until it holds or `seconds` have passed; whether it held.
// A bound on a failure only: a passing test never waits for it.
inline bool WaitFor(const std::function<bool()>& condition, int seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The processes other than this one whose current folder is `folder`: those
// that a test started there and that still run (or wait to be reaped).
inline std::vector<pid_t> ProcessesIn(const std::filesystem::path& folder) {
    std::error_code error;
    const auto wanted = std::filesystem::canonical(folder, error);
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        std::error_code gone;
        if (pid != getpid() && std::filesystem::read_symlink(entry.path() / "cwd", gone) == wanted)
            found.push_back(pid);
    }
    return found;
}

// Waits until `condition` holds, as WaitFor does, but gives up as soon as no
// process is left in `folder` to bring it about; whether it held. So a test
// fails at once when the program it waits for was never started or has ended.
inline bool WaitWhileRunningIn(const std::filesystem::path& folder,
                               const std::function<bool()>& condition) {
    WaitFor([&] { return condition() || ProcessesIn(folder).empty(); });
    return condition();
}

// Its argument vector, each element ended by a zero byte; "" while the
// program is still being loaded or once it has gone.
inline std::string CommandLine(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ends every process running in `folder` and waits, within a bound, until
// none is left; whether none is.
inline bool EndProcessesIn(const std::filesystem::path& folder) {
    return WaitFor([&folder] {
        const std::vector<pid_t> left = ProcessesIn(folder);
        for (pid_t pid : left)
            ::kill(pid, SIGKILL);
        return left.empty();
    });
}

// For its lifetime, what this process starts writes its standard output and
// error into `file` (appended) instead of the test's: a program left running
// must never hold the test runner's pipe open.
class OutputKeptFromChildren {
  public:
    explicit OutputKeptFromChildren(const std::string& file = "/dev/null")
        : output_(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0)),
          error_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int into = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        dup2(into, STDOUT_FILENO);
        dup2(into, STDERR_FILENO);
        close(into);
    }
    ~OutputKeptFromChildren() {
        dup2(output_, STDOUT_FILENO);
        dup2(error_, STDERR_FILENO);
        close(output_);
        close(error_);
    }
    OutputKeptFromChildren(const OutputKeptFromChildren&) = delete;
    OutputKeptFromChildren& operator=(const OutputKeptFromChildren&) = delete;

  private:
    int output_;
    int error_;
};

} // namespace testsupport
