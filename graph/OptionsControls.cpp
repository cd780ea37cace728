// The design of the options window's controls: one row per control, in
// creation order, and the creation that walks it.
#include "graph/OptionsWindow.h"

#include "platform/gui/Button.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/ControlDesign.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/SaveDialog.h"
#include "platform/gui/TextConversion.h"

#include <iterator>
#include <variant>

namespace {

// A pointer to the TF_options member that receives a created control of type Control. A table row
// names its member this way, and the variant below lets one table hold all five control kinds.
template <class Control> using Slot = Control* TF_options::*;
using ControlSlot = std::variant<Slot<gui::TLabel>, Slot<gui::TEdit>, Slot<gui::TButton>,
                                 Slot<gui::TComboBox>, Slot<gui::TCheckBox>>;

// One row of the design: the member to fill, the object name, the caption or initial text, a hint
// (empty for none), and the position and size in design pixels.
struct ControlSpec {
    ControlSlot slot;
    const char* name;
    const char* caption; // caption or text, Windows-1252
    const char* hint;
    // Left, top, width and height, in the order SetBounds takes them.
    gui::DesignBounds bounds;
};

// Shared by the four tick fields. A value of 0 in a label tick field is replaced at plot time by a
// twentieth of that axis's range.
constexpr const char* ticksHint = "Gives ticks marks at specified interval";

using F = TF_options;
// clang-format off
constexpr ControlSpec controlTable[] = {
    {&F::Label3, "Label3", "Function:", "", {16, 16, 44, 13}},
    {&F::Label4, "Label4", "Image width:", "", {16, 56, 60, 13}},
    {&F::Label5, "Label5", "Image height:", "", {16, 80, 64, 13}},
    {&F::Label6, "Label6", "Origin x:", "", {16, 112, 38, 13}},
    {&F::Label7, "Label7", "Origin y:", "", {16, 136, 38, 13}},
    {&F::Label8, "Label8", "Minimum x:", "", {16, 195, 52, 13}},
    {&F::Label9, "Label9", "Maximum x:", "", {16, 219, 55, 13}},
    {&F::Label10, "Label10", "Minimum y:", "", {16, 243, 52, 13}},
    {&F::Label11, "Label11", "Maximum y:", "", {16, 267, 55, 13}},
    {&F::Label12, "Label12", "Label ticks x:", "", {240, 56, 62, 13}},
    {&F::Label13, "Label13", "Label ticks y:", "", {240, 80, 62, 13}},
    {&F::Label14, "Label14", "Ticks x:", "", {240, 112, 37, 13}},
    {&F::Label15, "Label15", "Ticks y:", "", {240, 136, 37, 13}},
    {&F::Label16, "Label16", "Color graph:", "", {240, 168, 57, 13}},
    {&F::Label17, "Label17", "Font size:", "", {240, 195, 45, 13}},
    {&F::L_zoom, "L_zoom", "Zoom:", "", {16, 311, 30, 13}},
    {&F::E_expression, "E_expression", "", "", {104, 16, 321, 21}},
    {&F::E_imWidth, "E_imWidth", "", "", {104, 56, 97, 21}},
    {&F::E_imHeight, "E_imHeight", "", "", {104, 80, 97, 21}},
    {&F::E_origX, "E_origX", "0", "", {104, 112, 97, 21}},
    {&F::E_origY, "E_origY", "0", "", {104, 136, 97, 21}},
    {&F::E_minX, "E_minX", "-10", "", {104, 195, 97, 21}},
    {&F::E_maxX, "E_maxX", "10", "", {104, 219, 97, 21}},
    {&F::E_minY, "E_minY", "-10", "", {104, 243, 97, 21}},
    {&F::E_maxY, "E_maxY", "10", "", {104, 267, 97, 21}},
    {&F::E_labelTicksX, "E_labelTicksX", "0", ticksHint, {328, 56, 97, 21}},
    {&F::E_labelTicksY, "E_labelTicksY", "0", ticksHint, {328, 80, 97, 21}},
    {&F::E_ticksX, "E_ticksX", "0", ticksHint, {328, 112, 97, 21}},
    {&F::E_ticksY, "E_ticksY", "0", ticksHint, {328, 136, 97, 21}},
    {&F::B_calc, "B_calc", "&Calc graph", "", {188, 313, 75, 25}},
    {&F::CB_color, "CB_color", "Red", "", {328, 168, 97, 21}},
    {&F::CB_clear, "CB_clear", "Clear previous graph", "", {240, 229, 145, 17}},
    {&F::CB_gridLines, "CB_gridLines", "Show gridlines", "", {328, 269, 97, 17}},
    {&F::CB_points, "CB_points", "Use points", "Use points or lines to draw the function",
     {240, 249, 97, 17}},
    {&F::E_Font, "E_Font", "9", "Height of the axis labels in pixels", {328, 195, 97, 21}},
    {&F::B_save, "B_save", "&Save graph", "", {350, 313, 75, 25}},
    {&F::B_zoomUp, "B_zoomUp", "+", "", {103, 310, 18, 18}},
    {&F::B_zoomDown, "B_zoomDown", "-", "", {120, 310, 18, 18}},
    {&F::B_show, "B_show", "&Show graph", "", {269, 313, 75, 25}},
    {&F::CB_axis, "CB_axis", "Draw axis", "Draw the axes with their ticks and labels",
     {240, 269, 73, 17}},
};
// clang-format on
static_assert(std::size(controlTable) == 40, "the options window has 40 controls");

// Applies one row to the control just created for it. Being a template, it works on whichever of
// the five control types the row's slot holds.
template <class Control> void ApplyDesign(Control& control, const ControlSpec& spec) {
    control.setObjectName(QString::fromLatin1(spec.name));
    control.SetBounds(spec.bounds.left, spec.bounds.top, spec.bounds.width, spec.bounds.height);
    // A label sizes itself to its caption and font from its left edge.
    gui::SetDesignText(control, gui::ToUnicode(spec.caption));
    // A row with an empty hint sets no hint on its control.
    if (*spec.hint != '\0') control.SetHint(gui::ToUnicode(spec.hint));
}

} // namespace

// The save dialog comes last: it is component 40, after the 40 controls.
void TF_options::CreateControls() {
    // Walks the rows in order, so a control's component number is its row index: Label3 is 0,
    // E_expression is 16 and CB_axis is 39. Zoom keeps its records by that number, so reordering
    // the rows would hand each control's recorded font and bounds to another control.
    for (const ControlSpec& spec : controlTable)
        gui::CreateControl(*this, spec.slot, nullptr,
                           [&](auto& control) { ApplyDesign(control, spec); });
    // Created after the loop, so its number, 40, equals zoomRecords, and zoom never reads or
    // writes a record for it.
    SaveDialog1 = new gui::TSaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
}
