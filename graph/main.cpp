// Vantro, the plotter of one curve y = f(x).
#include "graph/GraphWindow.h"
#include "graph/OptionsWindow.h"
#include "graph/ProgramState.h"
#include "platform/gui/Application.h"
#include "platform/rtl/Exceptions.h"

// What escapes the making of the windows or the message loop is shown, an
// exception of a kind the platform does not know as one without a message; the
// program ends with 0 in every case. Every top-level window has its own
// task-bar button here, the options window included.
int main(int argc, char** argv) {
    gui::TApplication application(argc, argv);
    try {
        SetDefaultPictureSize();
        application.CreateForm<TF_options>();
        application.CreateForm<TF_graph>();
        application.Run();
    } catch (const rtl::Exception&) {
        gui::TApplication::ShowException(std::current_exception());
    } catch (...) {
        gui::TApplication::ShowException(std::make_exception_ptr(rtl::Exception("")));
    }
    return 0;
}
