// The design of the main window's controls: one row per control, in creation
// order, and the creation that walks it.
#include "calculator/MainWindow.h"

#include "platform/gui/BitBtn.h"
#include "platform/gui/Button.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/ControlDesign.h"
#include "platform/gui/Edit.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/TextConversion.h"

#include <QColor>

#include <iterator>
#include <variant>

namespace {

// Pointer to the window member that receives one control; the variant's alternative carries the
// control's type along with the member, across ten control types.
template <class Control> using Slot = Control* TF_Quelvo::*;
using ControlSlot =
    std::variant<Slot<gui::TLabel>, Slot<gui::TEdit>, Slot<gui::TButton>, Slot<gui::TBitBtn>,
                 Slot<gui::TListBox>, Slot<gui::TComboBox>, Slot<gui::TGroupBox>,
                 Slot<gui::TRadioButton>, Slot<gui::TPanel>, Slot<gui::TCheckBox>>;

// RightAlignedOnWindow differs from OnWindow only for labels; InGroupBox makes GroupBox1 the
// parent.
enum class Placement { OnWindow, RightAlignedOnWindow, InGroupBox };

// Where a field is 0 or null the control keeps the window's font and its own
// background. Sizes in points at 96 pixels per inch: a character height of 13
// pixels is 10 points, 12 pixels 9 points.
struct Look {
    const char* fontName;
    int points;
    bool bold;
    // Colours are ARGB values; 0 here means keep, not transparent black.
    QRgb color;
    QRgb background;
};

struct ControlSpec {
    ControlSlot slot;
    const char* name;
    const char* caption; // caption or text, Windows-1252
    // An empty hint leaves the control's hint unset.
    const char* hint;
    // Left, top, width, height in the parent's coordinates, so a radio button's bounds are inside
    // the group box, RB_deg at 16, 8.
    gui::DesignBounds bounds;
    Placement placement;
    Look look;
};

// Full alpha in each, so none equals 0, the Look value that means keep; black therefore still gets
// applied on the largeBold labels.
constexpr QRgb black = 0xFF000000;
constexpr QRgb yellow = 0xFFFFFF00;
constexpr QRgb lime = 0xFF00FF00;

// plain keeps font and colours; large only raises the size to 10 points, a 13-pixel character
// height.
constexpr Look plain{nullptr, 0, false, 0, 0};
constexpr Look large{nullptr, 10, false, 0, 0};
constexpr Look largeBold{nullptr, 10, true, black, 0};
// Input and result lines are bold 10 points, yellow or lime text on a black background.
constexpr Look inputLine{nullptr, 10, true, yellow, black};
constexpr Look resultLine{nullptr, 10, true, lime, black};
// Both user lists use the fixed-width Courier New at 9 points, so their columns line up.
constexpr Look listRows{"Courier New", 9, false, 0, 0};

// Short names for the table rows.
constexpr Placement window = Placement::OnWindow;
constexpr Placement groupBox = Placement::InGroupBox;

// Shared by Label_x and Label_xx.
constexpr const char* separatorHint =
    "Click to cycle thousands/decimal separator, double click to use x";

using F = TF_Quelvo;
// clang-format off
constexpr ControlSpec controlTable[] = {
    {&F::Label_x, "Label_x", "[ ]", separatorHint, {299, 41, 11, 16}, window, large},
    {&F::Label4, "Label4", "User variables:", "", {392, 96, 70, 13}, window, plain},
    {&F::Label5, "Label5", "User functions:", "", {32, 96, 71, 13}, window, plain},
    {&F::L_line, "L_line", "1", "Active expression line", {16, 11, 9, 16},
     Placement::RightAlignedOnWindow, largeBold},
    {&F::Label1, "Label1", ":", "", {25, 10, 5, 16}, window, largeBold},
    {&F::Label2, "Label2", "Decimal fraction:", "", {448, 72, 79, 13}, window, plain},
    {&F::Label_xx, "Label_xx", "x", separatorHint, {288, 41, 6, 16}, window, large},
    {&F::L_zoom, "L_zoom", "Zoom:", "", {322, 72, 30, 13}, window, plain},
    {&F::E_infix, "E_infix", "", "Enter an expression here", {40, 8, 537, 25}, window, inputLine},
    {&F::E_result, "E_result", "", "Result of the last calculation", {316, 38, 261, 24}, window,
     resultLine},
    {&F::B_calculate, "B_calculate", "Calculate", "Calculate the result", {40, 40, 75, 21}, window,
     plain},
    {&F::B_clear, "B_clear", "&Clear", "Clear the current line", {120, 40, 75, 21}, window, plain},
    {&F::B_clearAll, "B_clearAll", "Clear &all", "Clear all the lines", {201, 40, 75, 21}, window,
     plain},
    {&F::LB_values, "LB_values", "", "", {376, 112, 201, 225}, window, listRows},
    {&F::B_remove, "B_remove", "Remove", "Remove the selected userfunction and/or variable",
     {288, 128, 75, 21}, window, plain},
    {&F::B_save, "B_save", "&Save", "Save functions, variables, expressions", {288, 304, 75, 21},
     window, plain},
    {&F::LB_functions, "LB_functions", "", "", {16, 112, 258, 225}, window, listRows},
    {&F::B_up, "B_up", "", "Goto previous expression line", {577, 8, 16, 12}, window, plain},
    {&F::B_down, "B_down", "", "Goto next expression line", {577, 20, 16, 12}, window, plain},
    {&F::B_rename, "B_rename", "Change", "Change the selected userfunction", {288, 152, 75, 21},
     window, plain},
    {&F::CB_fraction, "CB_fraction", "10", "", {536, 70, 41, 21}, window, plain},
    {&F::GroupBox1, "GroupBox1", "", "", {40, 64, 235, 28}, window, plain},
    {&F::RB_deg, "RB_deg", "Deg", "Degrees", {16, 8, 41, 17}, groupBox, plain},
    {&F::RB_rad, "RB_rad", "Rad", "Radians", {72, 8, 49, 17}, groupBox, plain},
    {&F::RB_gra, "RB_gra", "Gra", "Gradients", {128, 8, 41, 17}, groupBox, plain},
    {&F::RB_dms, "RB_dms", "\xB0 ' \"", "Degrees, minutes, seconds", {184, 8, 41, 17}, groupBox,
     plain},
    {&F::StatusPanel, "StatusPanel", "", "", {0, 341, 600, 20}, window, plain},
    {&F::CB_functions, "CB_functions", "", "Show function definitions", {16, 95, 14, 17}, window,
     plain},
    {&F::CB_variables, "CB_variables", "", "Show values", {376, 95, 14, 17}, window, plain},
    {&F::B_graphics, "B_graphics", "&Graphics", "Draw the function", {288, 176, 75, 21}, window,
     plain},
    {&F::B_shrink, "B_shrink", "-", "Shrink-expand window", {578, 45, 16, 17}, window, plain},
    {&F::B_zoomUp, "B_zoomUp", "+", "Zoom in: enlarge the window and its text",
     {377, 71, 18, 18}, window, plain},
    {&F::B_zoomDown, "B_zoomDown", "-", "Zoom out: reduce the window and its text",
     {360, 71, 18, 18}, window, plain},
};
// clang-format on
static_assert(std::size(controlTable) == 33, "the main window has 33 controls");

// Only L_line is RightAlignedOnWindow; every other label is set left-justified explicitly.
void ApplyAlignment(gui::TLabel& label, Placement placement) {
    label.SetAlignment(placement == Placement::RightAlignedOnWindow
                           ? gui::TAlignment::taRightJustify
                           : gui::TAlignment::taLeftJustify);
}
// Non-label controls bind here, since the TLabel overload matches only labels; their placement is
// ignored.
void ApplyAlignment(QWidget&, Placement) {}

// Applied in this order: name, bounds, alignment, text, hint, then each Look field only when set.
// For L_line: bounds 16, 11, 9, 16, right-justified, caption 1, its hint, then size 10, bold and
// black; font name and background stay.
template <class Control> void ApplyDesign(Control& control, const ControlSpec& spec) {
    control.setObjectName(QString::fromLatin1(spec.name));
    control.SetBounds(spec.bounds.left, spec.bounds.top, spec.bounds.width, spec.bounds.height);
    // A label sizes itself to its caption and font from the edge it is aligned to.
    ApplyAlignment(control, spec.placement);
    // Caption or text, whichever the control type takes, converted from Windows-1252, as RB_dms's
    // degree sign needs.
    gui::SetDesignText(control, gui::ToUnicode(spec.caption));
    if (*spec.hint != '\0') control.SetHint(gui::ToUnicode(spec.hint));
    const Look& look = spec.look;
    if (look.fontName != nullptr) control.SetFontName(QString::fromLatin1(look.fontName));
    if (look.points != 0) control.SetFontSize(look.points);
    if (look.bold) control.SetFontBold(true);
    if (look.color != 0) control.SetFontColor(QColor::fromRgb(look.color));
    if (look.background != 0) control.SetColor(QColor::fromRgb(look.background));
}

} // namespace

// GroupBox1's row comes before the four radio-button rows, so the member is already filled when
// they read it; an InGroupBox row placed above it would get a null parent.
void TF_Quelvo::CreateControls() {
    for (const ControlSpec& spec : controlTable) {
        QWidget* parent =
            spec.placement == Placement::InGroupBox ? static_cast<QWidget*>(GroupBox1) : nullptr;
        // The generic lambda is instantiated for each control type, so ApplyDesign and the
        // ApplyAlignment overload see the concrete class.
        gui::CreateControl(*this, spec.slot, parent,
                           [&](auto& control) { ApplyDesign(control, spec); });
    }
}
