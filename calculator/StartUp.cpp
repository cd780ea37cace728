// Start-up work at the window's first activation, the status line's two texts,
// and shut-down.
#include "calculator/CalculatorTexts.h"
#include "calculator/History.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Panel.h"
#include "platform/gui/TextConversion.h"

// The form fires OnActivate only when it becomes the application's active form,
// which in this program is once: after it is first shown.
void TF_Quelvo::FormActivate(gui::TObject*) {
    MARGIN = Height() + 3 - (StatusPanel->Top() + StatusPanel->Height());
    SetHeight(MARGIN + E_result->Top() + E_result->Height());
    B_shrink->SetCaption(gui::ToUnicode(texts::Shrunk));
    StatusPanel->SetCaption(gui::ToUnicode(STATUSTEXT));
    OpenNewEmptyLine();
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
