#include "platform/gui/Application.h"

#include "platform/gui/CommandLine.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Events.h"
#include "platform/gui/Form.h"
#include "platform/gui/GuiMessages.h"
#include "platform/gui/TextConversion.h"

namespace gui {

namespace {
// Depth of nested event dispatch and the exception a handler left behind in it.
// Exceptions are parked rather than thrown through Qt's own frames, which are not
// built to unwind.
int dispatchDepth = 0;
std::exception_ptr parkedError;

TForm* mainForm = nullptr;

// Qt's own view of the command line: the program's name alone, so that no
// argument is taken as one of Qt's options (-reverse, -style=..., -platform).
// QApplication keeps referring to both for its lifetime.
int qtArgumentCount = 0;
char* qtArguments[] = {nullptr, nullptr};

int& RecordArguments(int argc, char** argv) {
    SetProgramArguments(std::vector<std::string>(argv, argv + argc));
    qtArgumentCount = argc > 0 ? 1 : 0;
    qtArguments[0] = argc > 0 ? argv[0] : nullptr;
    return qtArgumentCount;
}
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

TApplication::TApplication(int argc, char** argv)
    : QApplication(RecordArguments(argc, argv), qtArguments) {}

TApplication::~TApplication() {
    while (!forms_.empty())
        forms_.pop_back();
    mainForm = nullptr;
}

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

TForm* TApplication::MainForm() {
    return mainForm;
}

void TApplication::Run() {
    if (mainForm != nullptr) mainForm->show();
    exec();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (mainForm == nullptr) mainForm = form.get();
    forms_.push_back(std::move(form));
}

} // namespace gui
