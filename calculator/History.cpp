#include "calculator/History.h"

#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "platform/gui/Label.h"
#include "platform/gui/TextConversion.h"
#include "platform/rtl/AnsiString.h"

void OpenNewEmptyLine() {
    lines->Append("", 0);
    ++linesPos;
    F_Quelvo->L_line->SetCaption(gui::ToUnicode(rtl::IntToStr(linesPos)));
}
