#include "platform/rtl/ProgramStart.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace rtl {

namespace {

// Waits for a child that is known to end at once.
int EndOf(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// True when the program's exec succeeded: the report pipe closes on exec
// without a word, while a failed exec writes its error number into it.
bool ExecSucceeded(int reportEnd) {
    int error = 0;
    ssize_t got = 0;
    while ((got = read(reportEnd, &error, sizeof error)) < 0 && errno == EINTR) {
    }
    return got == 0;
}

} // namespace

// The program is started by a short-lived middle process that ends at once,
// so the program is adopted by the system's init, which reaps it: nothing of
// ours has to wait for it (no thread, no signal handler), and no other child
// of this process is touched. Between fork and exec only async-signal-safe
// calls are made, since the caller may run several threads.
bool StartProgram(const std::string& path, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    char** const environment = environ;

    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t middle = fork();
    if (middle == 0) {
        close(report[0]);
        const pid_t program = fork();
        if (program == 0) {
            execve(path.c_str(), argv.data(), environment);
            const int error = errno;
            (void)!write(report[1], &error, sizeof error);
            _exit(127);
        }
        _exit(program < 0 ? 1 : 0);
    }
    close(report[1]);
    bool started = false;
    if (middle > 0) {
        const int status = EndOf(middle);
        started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && ExecSucceeded(report[0]);
    }
    close(report[0]);
    return started;
}

} // namespace rtl
