// The shared steps of the history and the handlers that move in it or clear it.
#include "calculator/History.h"

#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/TextConversion.h"
#include "platform/rtl/AnsiString.h"

namespace {

constexpr unsigned short upKey = 38;
constexpr unsigned short downKey = 40;

void ShowLineNumber() {
    F_Quelvo->L_line->SetCaption(gui::ToUnicode(rtl::IntToStr(linesPos)));
}

bool LineFollowsActiveLine() {
    lines->GoTo(linesPos);
    return lines->HasCurrent();
}

// After a move the whole line is selected, ready to be typed over.
void ShowActiveLineSelected() {
    ShowActiveLine();
    F_Quelvo->E_infix->SelectAll();
}

} // namespace

void StoreInputLine() {
    lines->GoTo(linesPos - 1);
    lines->Rename(gui::ToAnsi(F_Quelvo->E_infix->Text()), 0);
}

void ShowActiveLine() {
    lines->GoTo(linesPos - 1);
    F_Quelvo->E_infix->SetText(gui::ToUnicode(lines->GetName()));
    ShowLineNumber();
}

void OpenNewEmptyLine() {
    lines->Append("", 0);
    ++linesPos;
    ShowLineNumber();
}

void TF_Quelvo::B_upClick(gui::TObject*) {
    if (linesPos >= 2) {
        StoreInputLine();
        --linesPos;
        ShowActiveLineSelected();
    }
    E_infix->SetFocus();
}

// On the last line a line that is not blank is kept and a new empty line opens.
void TF_Quelvo::B_downClick(gui::TObject*) {
    if (LineFollowsActiveLine()) {
        StoreInputLine();
        ++linesPos;
        ShowActiveLineSelected();
    } else if (!rtl::Trim(gui::ToAnsi(E_infix->Text())).empty()) {
        StoreInputLine();
        OpenNewEmptyLine();
        E_infix->SetText(QString());
    }
    E_infix->SetFocus();
}

// Deletes the active line without storing it first; the line after it, or else
// the one before, becomes active.
void TF_Quelvo::B_clearClick(gui::TObject*) {
    const bool lineFollows = LineFollowsActiveLine();
    lines->GoTo(linesPos - 1);
    if (linesPos == 1 && !lineFollows) {
        lines->Rename("", 0);
    } else {
        lines->Remove();
        if (!lineFollows) --linesPos;
    }
    ShowActiveLine();
    E_infix->SetFocus();
}

void TF_Quelvo::B_clearAllClick(gui::TObject*) {
    linesPos = 1;
    lines->RemoveAll();
    lines->Append("", 0);
    ShowLineNumber();
    E_infix->SetText(QString());
    E_infix->SetFocus();
}

// Up and Down move in the history whatever the shift state, and do not reach
// the input line.
void TF_Quelvo::E_infixKeyDown(gui::TObject* Sender, unsigned short& Key, gui::TShiftState) {
    if (Key == upKey) {
        B_upClick(Sender);
        Key = 0;
    } else if (Key == downKey) {
        B_downClick(Sender);
        Key = 0;
    }
}
