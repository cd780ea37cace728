/*
 * Builds and tears down the main window. The constructor publishes the window in F_Quelvo, creates
 * the 33 controls from the control table, gives them their start-up settings, attaches each event
 * to its handler and chains the tab order, then sets the global separators. Every step after
 * CreateControls reaches controls through the member pointers, which start as null, so
 * CreateControls must come first. The destructor hides the window, runs FormDestroy and only then
 * clears the global.
 */
#include "calculator/MainWindow.h"

#include "calculator/ArrowGlyph.h"
#include "calculator/ProgramState.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Button.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"
#include "platform/gui/RadioButton.h"
#include "platform/rtl/FormatSettings.h"

#include <iterator>

namespace {
// CB_fraction offers 1 to 15 decimals, the same range CB_fractionExit keeps, and the drop-down
// count matches the item count.
constexpr int decimalsItems = 15;
constexpr int listRowHeight = 15;
} // namespace

TF_Quelvo::TF_Quelvo(QWidget* owner) : TForm(owner) {
    // Set first, so helpers that reach the window through the global find it from here on.
    F_Quelvo = this;
    SetCaption(QStringLiteral("Quelvo"));
    SetFont(QStringLiteral("MS Sans Serif"), 8);
    SetClientSize(600, 361);
    SetBorderStyle(gui::TFormBorderStyle::bsSingle);
    SetPosition(gui::TPosition::poDesktopCenter);
    CreateControls();
    // Settings come before ConnectEvents, so a checked state set there reaches none of this
    // window's handlers.
    ApplyControlSettings();
    ConnectEvents();
    SetTabOrder();

    // Blank for thousands and point for decimals; the result formatting writes with these and, in
    // comma mode, only swaps the point for a comma afterwards.
    rtl::FormatSettings.ThousandSeparator = ' ';
    rtl::FormatSettings.DecimalSeparator = '.';
}

// Hidden first, so that what the controls do on losing the focus still finds
// the window and the lists.
TF_Quelvo::~TF_Quelvo() {
    hide();
    FormDestroy(this);
    // Cleared after FormDestroy, so the global still points at the window while shut-down runs.
    F_Quelvo = nullptr;
}

void TF_Quelvo::ApplyControlSettings() {
    SetDefaultButton(B_calculate);
    LB_values->SetItemHeight(listRowHeight);
    LB_functions->SetItemHeight(listRowHeight);
    // Both arrow pictures come from ArrowGlyph, the same 12 x 8 size, pointing opposite ways.
    B_up->SetGlyph(ArrowGlyph(ArrowDirection::Up));
    B_down->SetGlyph(ArrowGlyph(ArrowDirection::Down));
    for (int item = 1; item <= decimalsItems; ++item)
        CB_fraction->AddItem(QString::number(item));
    CB_fraction->SetDropDownCount(decimalsItems);
    // Radians is the start-up angle mode, so AngleMode passes 2 until another button is checked.
    RB_rad->SetChecked(true);
    // The functions box may take a third, grey state; it starts unchecked, while the variables box
    // starts checked.
    CB_functions->SetAllowGrayed(true);
    CB_functions->SetState(gui::TCheckBoxState::cbUnchecked);
    CB_variables->SetChecked(true);
}

void TF_Quelvo::ConnectEvents() {
    using gui::Handler;
    // E_infix takes two handlers: KeyDown moves in the history on Up and Down, KeyPress calculates
    // on Enter.
    OnActivate = Handler(this, &TF_Quelvo::FormActivate);
    Label_x->OnClick = Handler(this, &TF_Quelvo::Label_xClick);
    Label_xx->OnDblClick = Handler(this, &TF_Quelvo::Label_xxDblClick);
    E_infix->OnKeyDown = Handler(this, &TF_Quelvo::E_infixKeyDown);
    E_infix->OnKeyPress = Handler(this, &TF_Quelvo::E_infixKeyPress);
    B_calculate->OnClick = Handler(this, &TF_Quelvo::B_calculateClick);
    LB_values->OnDblClick = Handler(this, &TF_Quelvo::LB_valuesDblClick);
    B_remove->OnClick = Handler(this, &TF_Quelvo::B_removeClick);
    LB_functions->OnClick = Handler(this, &TF_Quelvo::LB_functionsClick);
    LB_functions->OnDblClick = Handler(this, &TF_Quelvo::LB_functionsDblClick);
    B_rename->OnClick = Handler(this, &TF_Quelvo::B_renameClick);
    CB_fraction->OnChange = Handler(this, &TF_Quelvo::CB_fractionChange);
    CB_fraction->OnExit = Handler(this, &TF_Quelvo::CB_fractionExit);
    StatusPanel->OnClick = Handler(this, &TF_Quelvo::StatusPanelClick);
    StatusPanel->OnDblClick = Handler(this, &TF_Quelvo::StatusPanelDblClick);
    CB_functions->OnClick = Handler(this, &TF_Quelvo::CB_functionsClick);
    CB_variables->OnClick = Handler(this, &TF_Quelvo::CB_variablesClick);
    B_up->OnClick = Handler(this, &TF_Quelvo::B_upClick);
    B_down->OnClick = Handler(this, &TF_Quelvo::B_downClick);
    B_clear->OnClick = Handler(this, &TF_Quelvo::B_clearClick);
    B_clearAll->OnClick = Handler(this, &TF_Quelvo::B_clearAllClick);
    B_save->OnClick = Handler(this, &TF_Quelvo::B_saveClick);
    B_shrink->OnClick = Handler(this, &TF_Quelvo::B_shrinkClick);
    B_zoomUp->OnClick = Handler(this, &TF_Quelvo::B_zoomUpClick);
    B_zoomDown->OnClick = Handler(this, &TF_Quelvo::B_zoomDownClick);
    B_graphics->OnClick = Handler(this, &TF_Quelvo::B_graphicsClick);
}

// The group box and the status panel take no focus themselves; the group box's
// place in the order is that of its radio buttons.
void TF_Quelvo::SetTabOrder() {
    // 23 entries; each adjacent pair becomes one setTabOrder call, so the loop makes 22, placing
    // every entry right after the one before it.
    QWidget* const order[] = {E_infix,      E_result,     B_calculate, B_clear, B_clearAll,
                              RB_deg,       RB_rad,       RB_gra,      RB_dms,  CB_fraction,
                              B_remove,     B_rename,     B_graphics,  B_save,  CB_functions,
                              CB_variables, LB_functions, LB_values,   B_up,    B_down,
                              B_shrink,     B_zoomDown,   B_zoomUp};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}
