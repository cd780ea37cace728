#include "tests/desktop/DesktopSession.h"

#include "tests/desktop/StandInWindowManager.h"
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
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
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

constexpr struct {
    std::string_view name;
    WindowManager kind;
} windowManagerNames[] = {
    {"none", WindowManager::none},       {"openbox", WindowManager::openbox},
    {"fluxbox", WindowManager::fluxbox}, {"twm", WindowManager::twm},
    {"silent", WindowManager::silent},   {"late-framing", WindowManager::lateFraming},
};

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

// A window of the session's own, to see what the window manager does with
// one; it goes with the connection.
xcb_window_t MakeProbe(xcb_connection_t* connection) {
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, RootWindow(connection), 0, 0, 100,
                      100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    return probe;
}

} // namespace

std::optional<WindowManager> TakeWindowManagerOption(int& argc, char** argv,
                                                     WindowManager fallback) {
    constexpr std::string_view option = "--window-manager=";
    std::optional<WindowManager> chosen = fallback;
    int kept = 0;
    for (int n = 0; n < argc; ++n) {
        const std::string_view argument = argv[n];
        if (argument.substr(0, option.size()) != option) {
            argv[kept++] = argv[n];
            continue;
        }
        const auto* named = std::find_if(
            std::begin(windowManagerNames), std::end(windowManagerNames),
            [&](const auto& entry) { return entry.name == argument.substr(option.size()); });
        chosen = named != std::end(windowManagerNames) ? std::optional(named->kind) : std::nullopt;
    }
    argc = kept;
    argv[kept] = nullptr;
    return chosen;
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, int keepOpen, int output)
    : pid_(Spawn(arguments, environment, keepOpen, output)) {}

ChildProcess::~ChildProcess() {
    Stop(SIGTERM);
}

void ChildProcess::Stop(int signal) {
    if (!Running()) return;
    kill(pid_, signal);
    const auto deadline = Clock::now() + stopBound;
    while (Clock::now() < deadline) {
        if (!Running()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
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

// A window manager holds nothing that must outlive the session, and fluxbox
// now and then hangs in its handler of SIGTERM.
DesktopSession::~DesktopSession() {
    current = nullptr;
    if (windowManager_) windowManager_->Stop(SIGKILL);
}

// The window manager's home and settings folders are the session's own, which
// start empty (so the system's settings are taken where the session writes
// none) and where a new theme can be put later.
void DesktopSession::Start() {
    if (!StartServer() || kind_ == WindowManager::none) return;
    const std::string folder = settingsFolder_.path().toStdString();
    const std::vector<std::string> environment{
        "DISPLAY=" + display_, "HOME=" + folder, "XDG_CONFIG_HOME=" + folder,
        "XDG_CACHE_HOME=" + folder + "/.cache", "XDG_DATA_HOME=" + folder + "/.local/share"};
    windowManager_ = std::make_unique<ChildProcess>(WindowManagerCommand(), environment);
    if (!WaitForWindowManager())
        failure_ = "the window manager did not take " + display_ + " in time";
}

std::vector<std::string> DesktopSession::WindowManagerCommand() {
    switch (kind_) {
    case WindowManager::openbox:
        return {"openbox", "--sm-disable"};
    case WindowManager::fluxbox:
        WriteFluxboxSettings();
        return {"fluxbox"};
    case WindowManager::twm:
        // Windows are placed where they ask, or else by twm, never by the
        // user's pointer. The X server's own font stands in for twm's
        // default ones, which an X server may lack.
        return {"twm", "-s", "-f",
                WriteSettings(QStringLiteral("twmrc"),
                              "NoGrabServer\nRandomPlacement\nTitleFont \"fixed\"\n"
                              "ResizeFont \"fixed\"\nMenuFont \"fixed\"\nIconFont \"fixed\"\n"
                              "IconManagerFont \"fixed\"\n")};
    case WindowManager::silent:
        return {SILENT_WINDOW_MANAGER};
    case WindowManager::lateFraming:
        return {SILENT_WINDOW_MANAGER, standin::lateFramingOption};
    case WindowManager::none:
        break;
    }
    return {};
}

std::string DesktopSession::WriteSettings(const QString& name, const QByteArray& contents) {
    const QString path = QDir(settingsFolder_.path()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(contents);
    return path.toStdString();
}

// fluxbox reads its settings from its folder in the home folder; made
// beforehand, it is not filled with the system's settings (which would also
// replace a settings file named on the command line). The style's background
// would start a program that sets the root window's picture, and that shows
// a window when it finds none.
void DesktopSession::WriteFluxboxSettings() {
    QDir(settingsFolder_.path()).mkpath(QStringLiteral(".fluxbox"));
    const QByteArray overlay = QByteArray::fromStdString(
        WriteSettings(QStringLiteral("fluxbox-overlay"), "background: none\n"));
    WriteSettings(QStringLiteral(".fluxbox/init"),
                  "session.configVersion: 13\nsession.styleOverlay: " + overlay + "\n");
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

// openbox reads its settings folder again when told so.
void DesktopSession::ChangeTheme() {
    if (!ChangesTheme()) return;
    largeTitles_ = !largeTitles_;
    const char* const settings = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <name>Clearlooks</name>
    <font place="ActiveWindow"><name>sans</name><size>%1</size></font>
    <font place="InactiveWindow"><name>sans</name><size>%1</size></font>
  </theme>
</openbox_config>
)";
    QDir(settingsFolder_.path()).mkpath(QStringLiteral("openbox"));
    WriteSettings(QStringLiteral("openbox/rc.xml"),
                  QString::fromLatin1(settings).arg(largeTitles_ ? 14 : 8).toUtf8());
    const gui::xcb::Connection connection(display_.c_str());
    const xcb_window_t root = RootWindow(connection);
    const std::uint32_t reconfigure = 1;
    gui::xcb::SendToWindowManager(connection, root, root, InternAtom(connection, "_OB_CONTROL"),
                                  {reconfigure});
}

// Each kind is ready once it shows that it runs, looked for a slice of time
// after another while it runs: openbox once it answers a frame request for a
// window of the session's own (it names itself on the root window before it
// reads such requests, and drops those that come earlier, so the request is
// sent again until answered); fluxbox and twm once they manage a window of the
// session's own, whose state (WM_STATE) they mark as they map it, and fluxbox
// once it has also stated the work area its toolbar leaves; the
// stand-in once it names itself, which it does once it listens.
bool DesktopSession::WaitForWindowManager() {
    const gui::xcb::Connection connection(display_.c_str());
    if (connection.Failed()) return false;
    const auto atoms = gui::xcb::Atoms::Intern(connection);
    const xcb_window_t root = RootWindow(connection);
    std::function<bool(Clock::time_point)> slice;
    switch (kind_) {
    case WindowManager::openbox: {
        const xcb_window_t probe = MakeProbe(connection);
        gui::xcb::WatchProperties(connection, probe);
        slice = [&, probe](Clock::time_point end) {
            gui::xcb::SendToWindowManager(connection, root, probe, atoms.requestFrameExtents);
            return gui::xcb::WaitForPropertyChange(connection, probe, atoms.frameExtents, end);
        };
        break;
    }
    case WindowManager::fluxbox:
    case WindowManager::twm: {
        const xcb_window_t probe = MakeProbe(connection);
        const xcb_atom_t managed = InternAtom(connection, "WM_STATE");
        gui::xcb::WatchProperties(connection, probe);
        xcb_map_window(connection, probe);
        xcb_flush(connection);
        const xcb_atom_t workArea = InternAtom(connection, "_NET_WORKAREA");
        const bool keepsRoom = kind_ == WindowManager::fluxbox;
        gui::xcb::WatchProperties(connection, root);
        slice = [&, probe, managed, workArea, keepsRoom,
                 isManaged = false](Clock::time_point end) mutable {
            if (!isManaged)
                isManaged = gui::xcb::WaitForPropertyChange(connection, probe, managed, end);
            // fluxbox keeps room for its toolbar: the work area that programs
            // centre their windows in is known once it says so.
            const auto said = [&] {
                return !gui::xcb::Property(connection, root, workArea, XCB_ATOM_CARDINAL).empty();
            };
            if (!isManaged || !keepsRoom || said()) return isManaged;
            gui::xcb::WaitForPropertyChange(connection, root, workArea, end);
            return said();
        };
        break;
    }
    case WindowManager::silent:
    case WindowManager::lateFraming:
        gui::xcb::WatchProperties(connection, root);
        slice = [&](Clock::time_point end) {
            if (gui::xcb::WindowManagerRuns(connection, atoms, root)) return true;
            gui::xcb::WaitForPropertyChange(connection, root, atoms.supportingWmCheck, end);
            return false;
        };
        break;
    case WindowManager::none:
        return true;
    }
    const auto deadline = Clock::now() + startBound;
    while (Clock::now() < deadline && windowManager_->Running())
        if (slice(std::min(deadline, Clock::now() + resendInterval))) return true;
    return false;
}

} // namespace testsupport
