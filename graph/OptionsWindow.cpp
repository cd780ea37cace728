/*
 * Builds the main window and makes it reachable through the global F_options. The controls come
 * from the design table, then get their settings, handlers and tab order, and last the start
 * values of the fields. The zoom baseline is taken at the very end, once every control and the
 * frame have their design sizes.
 */
#include "graph/OptionsWindow.h"

#include "graph/GraphColors.h"
#include "graph/GraphWindow.h"
#include "graph/OptionsZoom.h"
#include "graph/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/CommandLine.h"
#include "platform/gui/Edit.h"

#include <iterator>

TF_options::TF_options(QWidget* owner) : TForm(owner) {
    F_options = this;
    SetCaption(QStringLiteral("Graphics options"));
    SetFont(QStringLiteral("MS Sans Serif"), 8);
    SetClientSize(441, 346);
    SetBorderStyle(gui::TFormBorderStyle::bsSingle);
    PlaceAt(212, 116);
    // Must run before the other steps, which use the control members it fills.
    CreateControls();
    ApplyControlSettings();
    ConnectEvents();
    SetTabOrder();

    // An expression that came in more than one piece is not taken.
    if (gui::ParamCount() == 1) E_expression->SetText(gui::ParamStr(1));
    E_imWidth->SetText(QString::number(imWidth));
    E_imHeight->SetText(QString::number(imHeight));
    // The design's outer size, frame included.
    LearnFrame();
    // Only the first call records anything, and zoom scales from what it records, so this must
    // come after every control has its design bounds and font.
    RecordZoomBaseline(*this);
}

// Hidden first, so that what the controls do on losing the focus still finds
// the window.
TF_options::~TF_options() {
    hide();
    F_options = nullptr;
}

void TF_options::ApplyControlSettings() {
    SetDefaultButton(B_calc);
    SetCancelButton(B_save);
    for (const GraphColor& entry : graphColorTable)
        CB_color->AddItem(QString::fromLatin1(entry.item));
    // As many rows as there are colors, so the list opens with every color in view.
    CB_color->SetDropDownCount(static_cast<int>(std::size(graphColorTable)));
    CB_axis->SetChecked(true);
}

void TF_options::ConnectEvents() {
    OnClose = gui::Handler(this, &TF_options::FormClose);
    OnHelp = gui::Handler(this, &TF_options::FormHelp);
    B_calc->OnClick = gui::Handler(this, &TF_options::B_calcClick);
    B_save->OnClick = gui::Handler(this, &TF_options::B_saveClick);
    B_zoomUp->OnClick = gui::Handler(this, &TF_options::B_zoomUpClick);
    B_zoomDown->OnClick = gui::Handler(this, &TF_options::B_zoomDownClick);
    B_show->OnClick = gui::Handler(this, &TF_options::B_showClick);
}

// Labels take no focus.
void TF_options::SetTabOrder() {
    QWidget* const order[] = {E_expression,  E_imWidth, E_imHeight, E_origX,   E_origY,
                              E_minX,        E_maxX,    E_minY,     E_maxY,    E_labelTicksX,
                              E_labelTicksY, E_ticksX,  E_ticksY,   CB_color,  E_Font,
                              CB_clear,      CB_points, CB_axis,    B_calc,    CB_gridLines,
                              B_show,        B_save,    B_zoomUp,   B_zoomDown};
    // Links each widget to the next one: the 24 widgets give 23 calls, for indexes 1 to 23.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TF_options::B_showClick(gui::TObject*) {
    // Shows the window whether or not anything has been drawn yet.
    F_graph->show();
}

// The options window is the main window: the program ends after this.
void TF_options::FormClose(gui::TObject*, gui::TCloseAction&) {
    F_graph->show();
}

bool TF_options::FormHelp(std::uint16_t, std::intptr_t, bool& CallHelp) {
    CallHelp = false;
    return false;
}
