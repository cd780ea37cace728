#include "tests/desktop/DesktopSession.h"

#include "tests/desktop/TestXcb.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

// On an X server Qt also talks to D-Bus, whose library keeps a buffer to the
// end; the suite's leak check is meant for our own code.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// Bounds for a machine under heavy load.
constexpr std::chrono::seconds startBound{60};
constexpr std::chrono::seconds stopBound{20};
constexpr std::chrono::milliseconds resendInterval{50};

// Starts `arguments` (no shell; the program is looked up in PATH) with
// `environment` added, its output dropped or sent to `output`, and `keepOpen`
// left open. The child gets SIGTERM when the test process dies, so nothing
// outlives a crash.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            int keepOpen, int output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(output >= 0 ? output : null, STDOUT_FILENO);
    dup2(output >= 0 ? output : null, STDERR_FILENO);
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd)
        if (fd != keepOpen) close(fd);
    for (const std::string& variable : environment)
        putenv(const_cast<char*>(variable.c_str()));
    execvp(argv[0], argv.data());
    _exit(127);
}

// The display number that Xvfb writes when it accepts connections.
std::string ReadDisplayNumber(int fd, Clock::time_point deadline) {
    std::string number;
    while (Clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char c = 0;
        if (read(fd, &c, 1) != 1) return "";
        if (c == '\n') return number;
        number += c;
    }
    return "";
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, int keepOpen, int output)
    : pid_(Spawn(arguments, environment, keepOpen, output)) {}

ChildProcess::~ChildProcess() {
    if (!Running()) return;
    kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + stopBound;
    while (Clock::now() < deadline) {
        if (!Running()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

// A child that has ended is reaped at once, so its id is never signalled
// after the system may have given it to another process.
bool ChildProcess::Running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
}

DesktopSession::DesktopSession(WindowManager windowManager) : kind_(windowManager) {
    current = this;
    Start();
    if (!failure_.empty()) return;
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

DesktopSession::~DesktopSession() {
    current = nullptr;
}

// openbox reads its settings from a folder of the session's own, which starts
// empty (so the system's are taken) and where a new theme can be put later.
void DesktopSession::Start() {
    if (!StartServer()) return;
    const std::vector<std::string> environment{
        "DISPLAY=" + display_, "XDG_CONFIG_HOME=" + settingsFolder_.path().toStdString()};
    switch (kind_) {
    case WindowManager::none:
        return;
    case WindowManager::openbox:
        windowManager_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"openbox", "--sm-disable"}, environment);
        break;
    case WindowManager::silent:
        windowManager_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{SILENT_WINDOW_MANAGER}, environment);
        break;
    }
    if (!WaitForWindowManager())
        failure_ = "the window manager did not take " + display_ + " in time";
}

bool DesktopSession::StartServer() {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        failure_ = "no pipe";
        return false;
    }
    // The write end alone is inherited, to tell the display number.
    const int writeEnd = fcntl(pipeEnds[1], F_DUPFD, 3);
    close(pipeEnds[1]);
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(writeEnd), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp"},
        std::vector<std::string>{}, writeEnd);
    close(writeEnd);
    const std::string number = ReadDisplayNumber(pipeEnds[0], Clock::now() + startBound);
    close(pipeEnds[0]);
    if (number.empty()) {
        failure_ = "Xvfb did not start";
        return false;
    }
    display_ = ":" + number;
    return true;
}

void DesktopSession::ChangeTheme() {
    QDir folder(settingsFolder_.path());
    folder.mkpath(QStringLiteral("openbox"));
    QFile settings(folder.filePath(QStringLiteral("openbox/rc.xml")));
    if (!settings.open(QIODevice::WriteOnly)) return;
    largeTitles_ = !largeTitles_;
    const QByteArray size = largeTitles_ ? "14" : "8";
    settings.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Clearlooks</name>
    <font place="ActiveWindow"><name>sans</name><size>)" +
                   size + R"(</size></font>
    <font place="InactiveWindow"><name>sans</name><size>)" +
                   size + R"(</size></font>
  </theme>
</openbox_config>
)");
    settings.close();
    const gui::xcb::Connection connection(display_.c_str());
    const xcb_window_t root = xcb::Root(connection);
    const std::uint32_t reconfigure = 1;
    gui::xcb::SendToWindowManager(connection, root, root, xcb::Atom(connection, "_OB_CONTROL"),
                                  {reconfigure});
}

// openbox is ready once it answers a frame request for a window of the
// session's own. It names itself on the root window before it reads such
// requests, and drops those that come earlier, so the request is sent again
// until answered. The silent stand-in is ready once it names itself.
bool DesktopSession::WaitForWindowManager() {
    const gui::xcb::Connection connection(display_.c_str());
    if (connection.Failed()) return false;
    const auto atoms = gui::xcb::Atoms::Intern(connection);
    const xcb_window_t root = xcb::Root(connection);
    const bool silent = kind_ == WindowManager::silent;
    const xcb_window_t watched = silent ? root : xcb_generate_id(connection);
    if (!silent)
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, watched, root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t answer = silent ? atoms.supportingWmCheck : atoms.frameExtents;
    gui::xcb::WatchProperties(connection, watched);
    const auto deadline = Clock::now() + startBound;
    while (Clock::now() < deadline && windowManager_->Running()) {
        if (silent && gui::xcb::WindowManagerRuns(connection, atoms, root)) return true;
        if (!silent)
            gui::xcb::SendToWindowManager(connection, root, watched, atoms.requestFrameExtents);
        if (gui::xcb::WaitForPropertyChange(connection, watched, answer,
                                            std::min(deadline, Clock::now() + resendInterval)) &&
            !silent)
            return true;
    }
    return false;
}

} // namespace testsupport
