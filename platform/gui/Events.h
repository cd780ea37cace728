#pragma once
// Event types of the controls and the one way they are fired. A handler is a
// std::function member of the control; an empty one is not called.
#include <QObject>

#include <cstdint>
#include <functional>
#include <utility>

namespace gui {

using TObject = QObject;
using TShiftState = Qt::KeyboardModifiers;

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is a virtual-key code (38 up, 40 down); setting it to 0 keeps the key from
// the control.
using TKeyEvent = std::function<void(TObject* Sender, unsigned short& Key, TShiftState Shift)>;
// Key is the typed UTF-16 code unit; setting it to 0 swallows it, another value
// is typed instead.
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;

// What closing a form does: caHide hides it, caNone keeps it open.
enum class TCloseAction { caNone, caHide };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
// A help request (F1): the handler clears CallHelp so that no help system is
// asked; there is none here in any case.
using THelpEvent = std::function<bool(std::uint16_t Command, std::intptr_t Data, bool& CallHelp)>;

// Runs a handler. An exception that escapes it while the application dispatches
// an event is kept for the application's default error box and false is
// returned, so the control abandons the rest of that event; outside event
// dispatch the exception propagates to the caller.
bool RunHandler(const std::function<void()>& handler);

template <class Event, class... Args> bool Fire(const Event& event, Args&&... args) {
    if (!event) return true;
    return RunHandler([&] { event(std::forward<Args>(args)...); });
}

// An event that calls a member handler of a window.
template <class Window, class Result, class... Args>
auto Handler(Window* window, Result (Window::*handler)(Args...)) {
    return [window, handler](Args... args) { return (window->*handler)(args...); };
}

} // namespace gui
