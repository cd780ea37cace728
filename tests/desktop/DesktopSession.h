#pragma once
// A desktop of its own for a window test: an X server (Xvfb) on a display it
// picks itself, with a real window manager that frames windows as a user's
// desktop does, or with a stand-in for one, or with none. The test's windows
// go there through Qt's xcb platform. The window manager reads settings of
// the session's own only, never the user's. Every program is stopped by
// process id when the session goes, and stops by itself if the test dies
// first.
#include "tests/support/WindowTestSupport.h"

#include <QTemporaryDir>

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A program started for the test, ended by its process id when this goes
// (Stop(SIGTERM)).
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
    // Sends `signal`, and SIGKILL if the program is still there after a
    // bound.
    void Stop(int signal);

  private:
    pid_t pid_;
};

enum class WindowManager {
    none,
    // Answers frame requests before it maps the window.
    openbox,
    // Lists frame requests among those it answers and answers none; it states
    // a window's frame only once it has mapped the window.
    fluxbox,
    // Follows none of the window manager conventions that name frames or take
    // requests from programs: it states no frame at all, and only the user
    // moves or maximizes a window.
    twm,
    // Says that it answers frame requests, and answers none: one that hangs,
    // is still starting or never implemented them. It frames nothing.
    silent,
    // The silent one, which then states a frame on each window, as fluxbox
    // does, but always after the program has changed the window once it was
    // mapped; it still draws none.
    lateFraming,
};

// Takes --window-manager=NAME off the command line (so Qt Test never reads
// it): the kind it names, else `fallback`; none when it names no kind.
std::optional<WindowManager> TakeWindowManagerOption(int& argc, char** argv,
                                                     WindowManager fallback);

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

    // Whether the window manager puts a frame round a window.
    bool DrawsFrames() const {
        return kind_ == WindowManager::openbox || kind_ == WindowManager::fluxbox ||
               kind_ == WindowManager::twm;
    }
    // Whether the window manager states on a window the frame it puts round
    // it (_NET_FRAME_EXTENTS), and whether it does so already when asked
    // about a window it has not mapped yet.
    bool StatesFrames() const {
        return kind_ == WindowManager::openbox || kind_ == WindowManager::fluxbox ||
               kind_ == WindowManager::lateFraming;
    }
    bool StatesFramesBeforeMapping() const { return kind_ == WindowManager::openbox; }
    // Whether programs and pagers can ask the window manager to move or
    // maximize a window (twm lets only the user do that).
    bool TakesRequests() const { return kind_ != WindowManager::twm; }
    // Whether ChangeTheme() changes the frames while the window manager runs.
    // fluxbox can take another style while it runs, but then states the
    // frames of the style before, one change late.
    bool ChangesTheme() const { return kind_ == WindowManager::openbox; }
    // The window manager takes another theme, whose title bars are higher or
    // lower than those of the one before, as when the user picks another one.
    void ChangeTheme();

  private:
    void Start();
    bool StartServer();
    std::vector<std::string> WindowManagerCommand();
    bool WaitForWindowManager();
    // The path of a settings file in the session's folder, written with
    // `contents`.
    std::string WriteSettings(const QString& name, const QByteArray& contents);
    void WriteFluxboxSettings();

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

// The entry point of a test program whose windows need a window manager:
// `windowManager`, unless the command line names another with
// --window-manager=NAME.
template <class Test>
int RunDesktopTest(int argc, char** argv, WindowManager windowManager = WindowManager::openbox) {
    const auto chosen = TakeWindowManagerOption(argc, argv, windowManager);
    if (!chosen) {
        std::fprintf(stderr, "No such window manager\n");
        return 2;
    }
    DesktopSession desktop(*chosen);
    if (!desktop.Failure().empty()) {
        std::fprintf(stderr, "No desktop for the test: %s\n", desktop.Failure().c_str());
        return 1;
    }
    return RunWindowTest<Test>(argc, argv);
}

} // namespace testsupport
