#include "platform/gui/Application.h"

#include "platform/gui/Dialogs.h"
#include "platform/gui/Events.h"
#include "platform/gui/GuiMessages.h"
#include "platform/gui/TextConversion.h"

namespace gui {

namespace {
// Depth of nested event dispatch and the exception a handler left behind in it.
// Exceptions are parked rather than thrown through Qt's own frames, which are not
// built to unwind.
int dispatchDepth = 0;
std::exception_ptr parkedError;
} // namespace

bool RunHandler(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        if (dispatchDepth == 0) throw;
        if (!parkedError) parkedError = std::current_exception();
        return false;
    }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    ++dispatchDepth;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (...) {
        if (!parkedError) parkedError = std::current_exception();
    }
    --dispatchDepth;
    if (parkedError) ShowException(std::exchange(parkedError, nullptr));
    return handled;
}

void TApplication::ShowException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        ShowErrorBox(ToUnicode(e.what()));
    } catch (...) {
        ShowErrorBox(text::UnknownException);
    }
}

} // namespace gui
