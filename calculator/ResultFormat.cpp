#include "calculator/ResultFormat.h"

#include "calculator/CalculatorTexts.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/TextConversion.h"
#include "platform/rtl/CheckedMath.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberParse.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr char degreeMark = '\xB0';
// Lifts a value like 19.999999999999996 minutes to 20; it pulls negative
// minutes toward zero.
constexpr double minuteNudge = 0.00000001;
// Any pattern longer than this raises the platform's error; building a longer
// one from a huge number of decimals would only cost memory.
constexpr int decimalsBeyondAnyPattern = 256;

bool DegreesMinutesSecondsShown() {
    return !F_Quelvo->RB_deg->Checked() && !F_Quelvo->RB_rad->Checked() &&
           !F_Quelvo->RB_gra->Checked() && F_Quelvo->RB_dms->Checked();
}

// Every part truncated, never rounded; each written part carries its own sign.
AnsiString DegreesMinutesSeconds(double value) {
    AnsiString text;
    const std::int32_t degrees = rtl::TruncToInt32(value);
    if (degrees != 0) text += rtl::IntToStr(degrees) + degreeMark;
    const double minutes = (value - degrees) * 60.0 + minuteNudge;
    const std::int32_t wholeMinutes = rtl::TruncToInt32(minutes);
    text += rtl::IntToStr(wholeMinutes) + '\'';
    const std::int32_t seconds = rtl::TruncToInt32((minutes - wholeMinutes) * 60.0);
    if (seconds != 0) text += rtl::IntToStr(seconds) + '"';
    return text;
}

AnsiString Decimal(double value) {
    const int decimals = rtl::_wtoi(F_Quelvo->CB_fraction->Text().toStdU16String());
    AnsiString pattern = separator == ',' || separator == '.' ? "#0." : "#,##0.";
    pattern.append(static_cast<std::size_t>(std::clamp(decimals, 0, decimalsBeyondAnyPattern)),
                   '#');
    const AnsiString text = rtl::FormatFloat(pattern, value);
    // Grouping is never used together with the comma.
    return separator == ',' ? rtl::StringReplace(text, ".", ",") : text;
}

} // namespace

AnsiString GetResultFormatted() {
    return DegreesMinutesSecondsShown() ? DegreesMinutesSeconds(result) : Decimal(result);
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
