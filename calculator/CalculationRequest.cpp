// The calculation request: the input line goes to the engine; the value, or the
// engine's message, comes back into the window.
#include "calculator/CalculatorTexts.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "calculator/ResultFormat.h"
#include "calculator/UserLists.h"
#include "engine/EngineMessages.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/TextConversion.h"

#include <cstdint>

namespace {

// Messages from this length on go to the status line.
constexpr std::size_t statusLineMessageLength = 40;

// First match wins; with no button on, the degrees-minutes-seconds display.
std::int16_t AngleMode() {
    if (F_Quelvo->RB_deg->Checked()) return 1;
    if (F_Quelvo->RB_rad->Checked()) return 2;
    if (F_Quelvo->RB_gra->Checked()) return 3;
    return 6;
}

} // namespace

// Engine messages end the request here; the platform's errors leave it for the
// default error box, with what was done so far kept.
void TF_Quelvo::B_calculateClick(gui::TObject*) {
    LB_functions->SetItemIndex(-1);
    LB_values->SetItemIndex(-1);
    const AnsiString line = gui::ToAnsi(E_infix->Text());
    if (rtl::Trim(line).empty()) {
        E_infix->SetFocus();
        return;
    }
    inoutfix->infix = line;
    try {
        inoutfix->ToPostfix("");
        if (inoutfix->functionDefined) {
            FillinUserFunc();
            inoutfix->functionDefined = false;
        } else {
            result = inoutfix->ToResult(AngleMode());
            E_result->SetText(gui::ToUnicode(GetResultFormatted()));
            if (inoutfix->variableAssigned) {
                FillinUserVar();
                inoutfix->variableAssigned = false;
            }
        }
        E_infix->SetFocus();
        E_infix->SelectAll();
    } catch (const ConstantMessage& message) {
        ShowEngineMessage(message.what());
    } catch (const BuiltMessage& message) {
        ShowEngineMessage(message.Text());
    }
}

void TF_Quelvo::ShowEngineMessage(const AnsiString& message) {
    if (message.size() >= statusLineMessageLength) {
        E_result->SetText(gui::ToUnicode(texts::ErrorSeeStatusBar));
        StatusPanel->SetCaption(gui::ToUnicode(message));
    } else {
        E_result->SetText(gui::ToUnicode(message));
    }
    E_infix->SetFocus();
}

// Enter calculates and does not reach the line.
void TF_Quelvo::E_infixKeyPress(gui::TObject* Sender, char16_t& Key) {
    if (Key == u'\r') {
        Key = 0;
        B_calculateClick(Sender);
    }
}
