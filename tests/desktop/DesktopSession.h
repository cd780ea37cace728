#pragma once
// A desktop of its own for a window test: an X server (Xvfb) on a display it
// picks itself, with the openbox window manager, which frames windows as a
// user's desktop does, or with a silent stand-in for one, or with none. The
// test's windows go there through Qt's xcb platform. Every program is stopped
// by process id when the session goes, and stops by itself if the test dies
// first.
#include "tests/support/WindowTestSupport.h"

#include <QTemporaryDir>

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
    // Output goes to `output` when given, else nowhere.
    ChildProcess(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, int keepOpen = -1, int output = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_;
};

enum class WindowManager {
    none,
    openbox,
    // Says that it answers frame requests, and answers none: one that hangs,
    // is still starting or never implemented them. It frames nothing.
    silent,
};

class DesktopSession {
  public:
    // Starts the server and the window manager and waits, within a bound,
    // until the window manager runs.
    explicit DesktopSession(WindowManager windowManager = WindowManager::openbox);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Empty when the desktop is ready, else what went wrong.
    const std::string& Failure() const { return failure_; }

    // The test program's session.
    static DesktopSession& Current() { return *current; }

    // openbox takes another theme, whose title bars are higher or lower than
    // those of the one before, as when the user picks another one.
    void ChangeTheme();

  private:
    void Start();
    bool StartServer();
    bool WaitForWindowManager();

    static inline DesktopSession* current = nullptr;

    WindowManager kind_;
    bool largeTitles_ = false;
    // Declared in this order, so the window manager stops first, and its
    // settings go last.
    QTemporaryDir settingsFolder_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string display_;
    std::string failure_;
};

// The entry point of a test program whose windows need a window manager.
template <class Test>
int RunDesktopTest(int argc, char** argv, WindowManager windowManager = WindowManager::openbox) {
    DesktopSession desktop(windowManager);
    if (!desktop.Failure().empty()) {
        std::fprintf(stderr, "No desktop for the test: %s\n", desktop.Failure().c_str());
        return 1;
    }
    return RunWindowTest<Test>(argc, argv);
}

} // namespace testsupport
