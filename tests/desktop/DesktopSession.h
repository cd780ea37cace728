#pragma once
// A desktop of its own for a window test: an X server (Xvfb) on a display it
// picks itself, with the openbox window manager, which frames windows as a
// user's desktop does. The test's windows go there through Qt's xcb platform.
// Both programs are stopped by process id when the session goes, and stop by
// themselves if the test dies first.
#include "tests/support/WindowTestSupport.h"

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A program started for the test, ended by its process id when this goes:
// SIGTERM, then SIGKILL if it is still there after a bound.
class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, int keepOpen = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();

  private:
    pid_t pid_;
};

class DesktopSession {
  public:
    // Starts both and waits, within a bound, until the window manager runs.
    DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Empty when the desktop is ready, else what went wrong.
    const std::string& Failure() const { return failure_; }

  private:
    void Start();
    bool StartServer();
    bool WaitForWindowManager();

    // Declared in this order, so the window manager stops first.
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string display_;
    std::string failure_;
};

// The entry point of a test program whose windows need a window manager.
template <class Test> int RunDesktopTest(int argc, char** argv) {
    DesktopSession desktop;
    if (!desktop.Failure().empty()) {
        std::fprintf(stderr, "No desktop for the test: %s\n", desktop.Failure().c_str());
        return 1;
    }
    return RunWindowTest<Test>(argc, argv);
}

} // namespace testsupport
