// Zoom and shrink: the recorded layout, its scaling, and the window's height in
// the shrunk and expanded states.
#include "calculator/Zoom.h"

#include "calculator/CalculatorTexts.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/GroupBox.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"
#include "platform/gui/RadioButton.h"
#include "platform/gui/Screen.h"
#include "platform/gui/TextConversion.h"
#include "platform/gui/ZoomScaling.h"

#include <algorithm>

namespace {

constexpr std::int32_t zoomStep = 10;

// The kinds of component that take part. A component belongs to the first
// kind it is an instance of (a bitmap button is a button); the group box
// keeps its font.
struct ZoomKind {
    bool (*is)(const QWidget* component);
    bool scalesFont;
};

template <class Control> bool Is(const QWidget* component) {
    return dynamic_cast<const Control*>(component) != nullptr;
}

constexpr ZoomKind zoomKinds[] = {
    {Is<gui::TEdit>, true},        {Is<gui::TLabel>, true},    {Is<gui::TButton>, true},
    {Is<gui::TListBox>, true},     {Is<gui::TComboBox>, true}, {Is<gui::TGroupBox>, false},
    {Is<gui::TRadioButton>, true}, {Is<gui::TCheckBox>, true}, {Is<gui::TPanel>, true},
};

const ZoomKind* KindOf(const QWidget* component) {
    const auto* kind = std::find_if(std::begin(zoomKinds), std::end(zoomKinds),
                                    [component](const ZoomKind& k) { return k.is(component); });
    return kind != std::end(zoomKinds) ? kind : nullptr;
}

// Calls step(component, kind, record) for each component that takes part, by
// component number; numbers beyond the records take no part.
template <class Step> void ForEachZoomedComponent(Step step) {
    const int count = std::min(F_Quelvo->ComponentCount(), zoomRecords);
    for (int n = 0; n < count; ++n) {
        QWidget& component = *F_Quelvo->Components(n);
        if (const ZoomKind* kind = KindOf(&component)) step(component, *kind, zoomControlValues[n]);
    }
}

std::int32_t Scaled(std::int32_t value) {
    return gui::ScaledControlValue(value, zoomLevel);
}

double ZoomedWindowSize(std::int32_t size) {
    return gui::ZoomedWindowSize(size, zoomLevel);
}

bool Expanded() {
    return F_Quelvo->B_shrink->Caption() == gui::ToUnicode(texts::Expanded);
}

// The window ends MARGIN below the control's bottom edge.
void FitHeightTo(const QWidget& lowest) {
    F_Quelvo->SetHeight(lowest.y() + lowest.height() + MARGIN);
}

} // namespace

void ZoomInitialize() {
    if (zoomSaved) return;
    zoomSaved = true;
    zoomWindowWidth = F_Quelvo->Width();
    zoomWindowHeight = F_Quelvo->Height();
    ForEachZoomedComponent([](const QWidget& component, const ZoomKind& kind, ZoomRecord& record) {
        if (kind.scalesFont) record.fontSize = component.font().pointSize();
        record.left = component.x();
        record.top = component.y();
        record.width = component.width();
        record.height = component.height();
    });
}

void ZoomForm() {
    ForEachZoomedComponent([](QWidget& component, const ZoomKind& kind, const ZoomRecord& record) {
        // A label sizes itself to a new font; the recorded geometry then wins.
        if (kind.scalesFont) gui::SetFontSize(component, Scaled(record.fontSize));
        component.setGeometry(Scaled(record.left), Scaled(record.top), Scaled(record.width),
                              Scaled(record.height));
    });
    F_Quelvo->SetWidth(static_cast<int>(ZoomedWindowSize(zoomWindowWidth)));
    FitHeightTo(Expanded() ? static_cast<const QWidget&>(*F_Quelvo->StatusPanel)
                           : *F_Quelvo->E_result);
}

// Refused while the window at the current level, with its recorded (shrunk)
// height, is not smaller than the screen; the step itself may pass it.
void TF_Quelvo::B_zoomUpClick(gui::TObject*) {
    if (ZoomedWindowSize(zoomWindowWidth) >= gui::TScreen::Width()) return;
    if (ZoomedWindowSize(zoomWindowHeight) >= gui::TScreen::Height()) return;
    zoomLevel += zoomStep;
    ZoomForm();
}

// Levels 0 and 1 stay; other levels step down to 0 at the least.
void TF_Quelvo::B_zoomDownClick(gui::TObject*) {
    if (zoomLevel < 2) return;
    zoomLevel = std::max(zoomLevel - zoomStep, 0);
    ZoomForm();
}

// The caption tells the state: "-" expanded, "+" shrunk.
void TF_Quelvo::B_shrinkClick(gui::TObject*) {
    if (Expanded()) {
        FitHeightTo(*E_result);
        B_shrink->SetCaption(gui::ToUnicode(texts::Shrunk));
    } else {
        FitHeightTo(*StatusPanel);
        B_shrink->SetCaption(gui::ToUnicode(texts::Expanded));
    }
    E_infix->SetFocus();
}
