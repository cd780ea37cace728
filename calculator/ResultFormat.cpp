#include "calculator/ResultFormat.h"

#include "calculator/CalculatorTexts.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "engine/ResultText.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/TextConversion.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberParse.h"

namespace {

bool DegreesMinutesSecondsShown() {
    return !F_Quelvo->RB_deg->Checked() && !F_Quelvo->RB_rad->Checked() &&
           !F_Quelvo->RB_gra->Checked() && F_Quelvo->RB_dms->Checked();
}

AnsiString Decimal(double value) {
    const int decimals = rtl::_wtoi(F_Quelvo->CB_fraction->Text().toStdU16String());
    const AnsiString text = rtl::FormatFloat(
        DecimalsPattern(separator == ',' || separator == '.' ? "#0." : "#,##0.", decimals), value);
    // Grouping is never used together with the comma.
    return separator == ',' ? rtl::StringReplace(text, ".", ",") : text;
}

} // namespace

AnsiString GetResultFormatted() {
    return DegreesMinutesSecondsShown() ? DegreesMinutesSecondsText(result) : Decimal(result);
}

// Grouped, then decimal point, then decimal comma, then grouped again.
void TF_Quelvo::Label_xClick(gui::TObject*) {
    switch (separator) {
    case '.':
        separator = ',';
        Label_x->SetCaption(gui::ToUnicode(texts::SeparatorComma));
        break;
    case ' ':
        separator = '.';
        Label_x->SetCaption(gui::ToUnicode(texts::SeparatorPoint));
        break;
    default:
        separator = ' ';
        Label_x->SetCaption(gui::ToUnicode(texts::SeparatorGrouped));
        break;
    }
    E_result->SetText(gui::ToUnicode(GetResultFormatted()));
}

void TF_Quelvo::CB_fractionChange(gui::TObject*) {
    E_result->SetText(gui::ToUnicode(GetResultFormatted()));
}

// Byte order, unsigned, a beginning sorting first: one character stays when it
// is a digit 1 to 9; any other length stays from "10" to "15", so 100 and 12x
// stay while 0, 16, 150 and the empty text do not.
void TF_Quelvo::CB_fractionExit(gui::TObject*) {
    const AnsiString text = gui::ToAnsi(CB_fraction->Text());
    const bool kept = text.size() == 1 ? text >= "1" && text <= "9" : text >= "10" && text <= "15";
    if (!kept) CB_fraction->SetText(gui::ToUnicode(texts::DecimalsReplacement));
}
