#include "tests/desktop/DesktopSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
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

// Starts `arguments` (no shell; the program is looked up in PATH) with
// `environment` added, its output dropped and `keepOpen` left open. The child
// gets SIGTERM when the test process dies, so nothing outlives a crash.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            int keepOpen = -1) {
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
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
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

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : XCB_NONE;
}

bool HasFrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents) {
    const ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    return reply && xcb_get_property_value_length(reply.get()) == 16;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment, int keepOpen)
    : pid_(Spawn(arguments, environment, keepOpen)) {}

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

DesktopSession::DesktopSession() {
    Start();
    if (!failure_.empty()) return;
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

void DesktopSession::Start() {
    if (!StartServer()) return;
    windowManager_ =
        std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                       std::vector<std::string>{"DISPLAY=" + display_});
    if (!WaitForWindowManager()) failure_ = "openbox did not take " + display_ + " in time";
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

// Ready once openbox answers a frame request for a window of the session's
// own. It names itself on the root window before it reads such requests, and
// drops those that come earlier, so the request is sent again until answered.
bool DesktopSession::WaitForWindowManager() {
    xcb_connection_t* connection = xcb_connect(display_.c_str(), nullptr);
    bool answered = false;
    if (xcb_connection_has_error(connection) == 0) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        const xcb_window_t probe = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = probe;
        request.type = Intern(connection, "_NET_REQUEST_FRAME_EXTENTS");
        const xcb_atom_t extents = Intern(connection, "_NET_FRAME_EXTENTS");
        const auto deadline = Clock::now() + startBound;
        while (!answered && Clock::now() < deadline && windowManager_->Running()) {
            xcb_send_event(connection, 0, screen->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&request));
            xcb_flush(connection);
            const auto resend = Clock::now() + std::chrono::milliseconds(50);
            while (!answered && Clock::now() < resend) {
                answered = HasFrameExtents(connection, probe, extents);
                if (!answered) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
    }
    xcb_disconnect(connection);
    return answered;
}

} // namespace testsupport
