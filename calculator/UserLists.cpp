#include "calculator/UserLists.h"

#include "calculator/CalculatorTexts.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"
#include "platform/gui/TextConversion.h"
#include "platform/rtl/FloatFormat.h"

#include <QStringList>

#include <algorithm>

namespace {

using gui::TCheckBoxState;

constexpr char variablePattern[] = "#0.##########";

// A function whose head begins with '#' is listed only while the definitions
// box is grayed.
bool IsHidden(const AnsiString& name) {
    return !name.empty() && name.front() == '#';
}

// Position in userFunc of the function that row `row` of LB_functions shows,
// or -1: while grayed every function has its row, otherwise the hidden ones
// have none.
int FunctionOfRow(int row) {
    if (row < 0) return -1;
    const bool hiddenListed = F_Quelvo->CB_functions->State() == TCheckBoxState::cbGrayed;
    int shown = -1;
    for (int position = 0;; ++position) {
        userFunc->GoTo(position);
        if (!userFunc->HasCurrent()) return -1;
        if ((hiddenListed || !IsHidden(userFunc->GetName())) && ++shown == row) return position;
    }
}

// Leaves userFunc's cursor on the selected function; on none when no row is selected.
void GoToSelectedFunction() {
    userFunc->GoTo(FunctionOfRow(F_Quelvo->LB_functions->ItemIndex()));
}

AnsiString CurrentDefinition() {
    return userFunc->GetName() + texts::DefinitionSeparator + userFunc->GetValue();
}

// text with s put in before position `at` (0-based, clipped to the text).
AnsiString InsertedAt(AnsiString text, std::size_t at, const AnsiString& s) {
    return text.insert(std::min(at, text.size()), s);
}

// Fills the box with the rows that `walk` collects, in one batch. A walk that
// an error ends leaves the rows before it in the box.
template <class Walk> void Refill(gui::TListBox& box, Walk walk) {
    QStringList rows;
    try {
        walk(rows);
    } catch (...) {
        box.SetRows(rows);
        throw;
    }
    box.SetRows(rows);
}

void PutCaret(gui::TEdit& edit, std::size_t position) {
    edit.SetFocus();
    edit.SetSelStart(static_cast<int>(position));
}

} // namespace

void FillinUserVar() {
    const bool showValues = F_Quelvo->CB_variables->Checked();
    Refill(*F_Quelvo->LB_values, [&](QStringList& rows) {
        ForEachNode(*userVar, [&](const List2<double>& variable) {
            AnsiString row = variable.GetName();
            if (showValues)
                row += texts::DefinitionSeparator +
                       rtl::FormatFloat(variablePattern, variable.GetValue());
            rows << gui::ToUnicode(row);
        });
    });
}

void FillinUserFunc() {
    const TCheckBoxState state = F_Quelvo->CB_functions->State();
    Refill(*F_Quelvo->LB_functions, [&](QStringList& rows) {
        ForEachNode(*userFunc, [&](const List2<AnsiString>& function) {
            if (state != TCheckBoxState::cbGrayed && IsHidden(function.GetName())) return;
            rows << gui::ToUnicode(state == TCheckBoxState::cbChecked ? CurrentDefinition()
                                                                      : function.GetName());
        });
    });
}

void InsertText(const AnsiString& s) {
    gui::TEdit& edit = *F_Quelvo->E_infix;
    const auto caret = static_cast<std::size_t>(edit.SelStart());
    edit.SetText(gui::ToUnicode(InsertedAt(gui::ToAnsi(edit.Text()), caret, s)));
    PutCaret(edit, caret + s.size());
}

void AppendToText(const AnsiString& s) {
    gui::TEdit& edit = *F_Quelvo->E_infix;
    AnsiString text = gui::ToAnsi(edit.Text());
    const auto start = std::min(static_cast<std::size_t>(edit.SelStart()), text.size());
    text.erase(start, static_cast<std::size_t>(edit.SelLength()));
    text += s;
    edit.SetText(gui::ToUnicode(text));
    PutCaret(edit, text.size());
}

void TF_Quelvo::LB_valuesDblClick(gui::TObject*) {
    userVar->GoTo(LB_values->ItemIndex());
    InsertText(userVar->GetName());
}

void TF_Quelvo::LB_functionsClick(gui::TObject*) {
    GoToSelectedFunction();
    StatusPanel->SetCaption(gui::ToUnicode(CurrentDefinition()));
}

// The caret goes between the "(" and the "x" of the line's first "(x", which
// may lie before the inserted name; at the start when there is none.
void TF_Quelvo::LB_functionsDblClick(gui::TObject*) {
    GoToSelectedFunction();
    InsertText(userFunc->GetName());
    E_infix->SetSelStart(rtl::Pos("(x", gui::ToAnsi(E_infix->Text())));
}

void TF_Quelvo::B_removeClick(gui::TObject*) {
    if (LB_values->ItemIndex() >= 0) {
        userVar->GoTo(LB_values->ItemIndex());
        userVar->Remove();
        FillinUserVar();
    }
    if (LB_functions->ItemIndex() >= 0) {
        GoToSelectedFunction();
        userFunc->Remove();
        FillinUserFunc();
    }
}

void TF_Quelvo::B_renameClick(gui::TObject*) {
    GoToSelectedFunction();
    if (!userFunc->HasCurrent()) return;
    E_infix->SetText(gui::ToUnicode(CurrentDefinition()));
    E_infix->SetFocus();
}

void TF_Quelvo::CB_functionsClick(gui::TObject*) {
    FillinUserFunc();
}

void TF_Quelvo::CB_variablesClick(gui::TObject*) {
    FillinUserVar();
}

void TF_Quelvo::Label_xxDblClick(gui::TObject*) {
    InsertText("x");
}

void TF_Quelvo::Label_xDblClick(gui::TObject*) {
    AppendToText("x");
}

void TF_Quelvo::Label_xxClick(gui::TObject*) {
    AppendToText("x");
}
