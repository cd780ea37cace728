#include "platform/gui/WindowManagerFrame.h"

#include "platform/gui/Xcb.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <utility>

namespace gui {

namespace {

// How long the GUI thread waits for a window manager's answer: one that is
// slower still frames the window when it shows it, and the form follows then.
constexpr std::chrono::milliseconds answerBound{400};

// What the application has learnt of its window manager, for as long as the
// application object lives.
struct Knowledge {
    QPointer<QCoreApplication> application;
    std::optional<QMargins> stated[2];
    bool asked[2] = {};
    bool keptWaiting = false;
};

// Null off an X server.
Knowledge* Current() {
    static Knowledge knowledge;
    if (xcb::QtConnection() == nullptr) return nullptr;
    if (knowledge.application != QCoreApplication::instance()) {
        knowledge = Knowledge();
        knowledge.application = QCoreApplication::instance();
    }
    return &knowledge;
}

int IndexOf(Decoration kind) {
    return kind == Decoration::fixedSize ? 0 : 1;
}

// Asked on a connection of its own, whose events the GUI thread can wait for
// without running Qt's event loop inside a form's getter.
std::optional<QMargins> Ask(Knowledge& knowledge, xcb_window_t window) {
    const xcb::Connection own;
    if (own.Failed()) return std::nullopt;
    const xcb::Atoms& atoms = xcb::QtAtoms();
    const xcb_window_t root = xcb::RootOf(own, window);
    if (root == XCB_NONE || !xcb::WindowManagerRuns(own, atoms, root)) return QMargins();
    // Watched first, so that no answer slips by between looking and waiting.
    xcb::WatchProperties(own, window);
    if (auto extents = xcb::FrameExtents(own, atoms, window)) return extents;
    if (!xcb::AnswersFrameRequests(own, atoms, root)) return std::nullopt;
    xcb::SendToWindowManager(own, root, window, atoms.requestFrameExtents);
    const auto bound = knowledge.keptWaiting ? std::chrono::milliseconds(0) : answerBound;
    if (xcb::WaitForPropertyChange(own, window, atoms.frameExtents,
                                   std::chrono::steady_clock::now() + bound))
        return xcb::FrameExtents(own, atoms, window);
    knowledge.keptWaiting = true;
    return std::nullopt;
}

bool InManagedState(xcb_connection_t* connection, const xcb::Atoms& atoms, xcb_window_t window) {
    const auto states = xcb::Property(connection, window, atoms.wmState, XCB_ATOM_ATOM);
    return std::any_of(states.begin(), states.end(), [&atoms](std::uint32_t state) {
        return state == atoms.maximizedVert || state == atoms.maximizedHorz ||
               state == atoms.fullscreen || state == atoms.hidden;
    });
}

class FrameWatch : public QAbstractNativeEventFilter {
  public:
    std::function<void(QWidget&, const FrameChange&)> changed;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !changed) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (!OnX11() || notify->atom != xcb::QtAtoms().frameExtents) return false;
        QWidget* window = QWidget::find(notify->window);
        if (window == nullptr) return false;
        xcb_connection_t* connection = xcb::QtConnection();
        if (const auto frame = xcb::FrameExtents(connection, xcb::QtAtoms(), notify->window))
            changed(*window, {*frame, InManagedState(connection, xcb::QtAtoms(), notify->window),
                              xcb::RootGeometry(connection, notify->window)});
        return false;
    }
};

} // namespace

bool OnX11() {
    return xcb::QtConnection() != nullptr;
}

std::optional<QMargins> StatedFrame(Decoration kind) {
    const Knowledge* knowledge = Current();
    if (knowledge == nullptr) return QMargins();
    return knowledge->stated[IndexOf(kind)];
}

QMargins GuessedFrame(Decoration kind) {
    const Knowledge* knowledge = Current();
    if (knowledge == nullptr) return {};
    return knowledge->stated[1 - IndexOf(kind)].value_or(QMargins());
}

std::optional<QMargins> AskFrame(const QWidget& window, Decoration kind) {
    Knowledge* knowledge = Current();
    if (knowledge == nullptr) return QMargins();
    const int index = IndexOf(kind);
    if (knowledge->stated[index] || knowledge->asked[index]) return knowledge->stated[index];
    knowledge->asked[index] = true;
    knowledge->stated[index] = Ask(*knowledge, xcb::WindowId(window));
    return knowledge->stated[index];
}

void LearnFrame(Decoration kind, const QMargins& frame) {
    if (Knowledge* knowledge = Current()) knowledge->stated[IndexOf(kind)] = frame;
}

// One watch per application object, taken off when it goes.
void WatchWindowManagerFrames(std::function<void(QWidget& window, const FrameChange&)> changed) {
    static FrameWatch watch;
    static QPointer<QCoreApplication> watchedApplication;
    watch.changed = std::move(changed);
    if (QCoreApplication* application = QCoreApplication::instance();
        application != nullptr && watchedApplication != application) {
        application->installNativeEventFilter(&watch);
        watchedApplication = application;
    }
}

} // namespace gui
