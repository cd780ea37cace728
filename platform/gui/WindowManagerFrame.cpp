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

using Clock = std::chrono::steady_clock;

// How long the GUI thread waits for a window manager's frame, all told: one
// that is slower still frames the window when it shows it, and the form
// follows then.
constexpr std::chrono::milliseconds answerBound{400};
// The part of it spent before the window is mapped, for the answer to a frame
// request: a window manager that answers them does so at once.
constexpr std::chrono::milliseconds requestBound{200};

// What the application has learnt of its window manager, for as long as the
// application object lives.
struct Knowledge {
    QPointer<QCoreApplication> application;
    std::optional<QMargins> stated[2];
    bool asked[2] = {};
    // When the first query of each kind began: the while counts from there,
    // however many steps ask.
    Clock::time_point askedAt[2];
    // A frame request went unanswered before the window was mapped.
    bool ignoresRequests = false;
    // Nothing came in the whole while.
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

// Asked on a connection of its own, whose events the GUI thread can wait for
// without running Qt's event loop inside a form's call.
struct FrameQuery::Asking {
    Clock::time_point start;
    xcb::Connection own;
    xcb_window_t window = XCB_NONE;
    bool requested = false;
    bool byParents = false;

    // The frame the window manager puts round the window, once it does,
    // before the deadline.
    std::optional<QMargins> WaitUntil(Clock::time_point deadline) const {
        if (byParents)
            return xcb::WaitForReparent(own, window, deadline) ? xcb::FrameByParents(own, window)
                                                               : std::nullopt;
        if (!xcb::WaitForPropertyChange(own, window, xcb::QtAtoms().frameExtents, deadline))
            return std::nullopt;
        return xcb::FrameExtents(own, xcb::QtAtoms(), window);
    }
};

// Watched before anything is asked, so that no answer slips by between asking
// and waiting.
FrameQuery::FrameQuery(const QWidget& window, Decoration kind) : kind_(kind) {
    const Clock::time_point start = Clock::now();
    Knowledge* knowledge = Current();
    const int index = IndexOf(kind);
    if (knowledge == nullptr || knowledge->stated[index] ||
        (knowledge->keptWaiting && knowledge->asked[index]))
        return;
    if (!knowledge->asked[index]) knowledge->askedAt[index] = start;
    auto asking = std::make_unique<Asking>();
    asking->start = knowledge->askedAt[index];
    if (asking->own.Failed()) return;
    const xcb::Atoms& atoms = xcb::QtAtoms();
    asking->window = xcb::WindowId(window);
    const xcb_window_t root = xcb::RootOf(asking->own, asking->window);
    if (root == XCB_NONE) return;
    xcb::WatchProperties(asking->own, asking->window);
    if (!xcb::WindowManagerRuns(asking->own, atoms, root)) {
        // Nothing frames the windows where no window manager runs.
        if (!xcb::RedirectHeld(asking->own, root)) {
            knowledge->stated[0] = knowledge->stated[1] = QMargins();
            return;
        }
        // One that follows no conventions (EWMH) states no frame: the window's
        // parents tell it once it has framed the window, as it maps it.
        asking->byParents = true;
        knowledge->stated[index] = xcb::FrameByParents(asking->own, asking->window);
    } else {
        knowledge->stated[index] = xcb::FrameExtents(asking->own, atoms, asking->window);
    }
    if (knowledge->stated[index]) return;
    if (!asking->byParents && !knowledge->asked[index] &&
        xcb::AnswersFrameRequests(asking->own, atoms, root)) {
        asking->requested = true;
        xcb::SendToWindowManager(asking->own, root, asking->window, atoms.requestFrameExtents);
    }
    knowledge->asked[index] = true;
    if (!knowledge->keptWaiting) asking_ = std::move(asking);
}

FrameQuery::~FrameQuery() = default;

std::optional<QMargins> FrameQuery::Stated() const {
    const Knowledge* knowledge = Current();
    if (knowledge == nullptr) return QMargins();
    return knowledge->stated[IndexOf(kind_)];
}

std::optional<QMargins> FrameQuery::BeforeMapping() {
    Knowledge* knowledge = Current();
    if (const auto stated = Stated();
        stated || !asking_ || !asking_->requested || knowledge->ignoresRequests)
        return stated;
    if (const auto answer = asking_->WaitUntil(asking_->start + requestBound)) {
        LearnFrame(kind_, *answer);
        return answer;
    }
    knowledge->ignoresRequests = true;
    return std::nullopt;
}

std::optional<QMargins> FrameQuery::AfterMapping() {
    if (const auto stated = Stated(); stated || !asking_) return stated;
    // Qt's request to map the window reaches the server now, not when its
    // event loop next runs.
    xcb_flush(xcb::QtConnection());
    if (const auto frame = asking_->WaitUntil(asking_->start + answerBound)) {
        LearnFrame(kind_, *frame);
        return frame;
    }
    Current()->keptWaiting = true;
    asking_.reset();
    return std::nullopt;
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
