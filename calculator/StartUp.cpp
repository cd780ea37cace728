// Start-up work at the window's first activation, the status line's two texts,
// and shut-down.
#include "calculator/CalculatorTexts.h"
#include "calculator/History.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "calculator/Settings.h"
#include "calculator/UserLists.h"
#include "calculator/Zoom.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Panel.h"
#include "platform/gui/TextConversion.h"

#include <exception>

namespace {

// Runs a step of the start-up that may raise; the first error is kept in
// `error` for the end, so the steps after it still run.
template <class Step> void Attempt(std::exception_ptr& error, Step step) {
    try {
        step();
    } catch (...) {
        if (!error) error = std::current_exception();
    }
}

} // namespace

// The form fires OnActivate only when it becomes the application's active form,
// which in this program is once: after it is first shown. A zoom value that is
// not an integer ends the reading, and a variable that is not a number the
// refill of its list; the lists still show what was read and the history still
// gets its active line, which every history step needs, before the error box.
void TF_Quelvo::FormActivate(gui::TObject*) {
    MARGIN = Height() + 3 - (StatusPanel->Top() + StatusPanel->Height());
    SetHeight(MARGIN + E_result->Top() + E_result->Height());
    B_shrink->SetCaption(gui::ToUnicode(texts::Shrunk));
    StatusPanel->SetCaption(gui::ToUnicode(STATUSTEXT));
    ZoomInitialize();
    std::exception_ptr error;
    bool opened = true; // a reading that raised had opened the file
    Attempt(error, [&opened] { opened = ReadInifile(); });
    if (opened) {
        Attempt(error, FillinUserVar);
        Attempt(error, FillinUserFunc);
    }
    OpenNewEmptyLine();
    if (error) std::rethrow_exception(error);
}

void TF_Quelvo::FormDestroy(gui::TObject*) {
    inoutfix.reset();
    userVar.reset();
    userFunc.reset();
    lines.reset();
}

void TF_Quelvo::StatusPanelClick(gui::TObject*) {
    StatusPanel->SetCaption(gui::ToUnicode(STATUSTEXT));
}

// The click of the double click has shown the examples just before.
void TF_Quelvo::StatusPanelDblClick(gui::TObject*) {
    StatusPanel->SetCaption(gui::ToUnicode(CREATION));
}
