#include "graph/OptionsZoom.h"

#include "graph/OptionsWindow.h"
#include "graph/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Screen.h"
#include "platform/gui/ZoomScaling.h"

#include <algorithm>

bool zoomSaved = false;
std::int32_t zoomLevel = 1;
std::int32_t zoomControlValues[zoomRecords][zoomFields] = {};
std::int32_t zoomWindowWidth = 0;
std::int32_t zoomWindowHeight = 0;

namespace {

enum Field { fontSize, left, top, width, height };

// The kinds of control that zoom, all with their font.
template <class... Kinds> bool IsOneOf(const QWidget* component) {
    return (... || (dynamic_cast<const Kinds*>(component) != nullptr));
}

bool Zooms(const QWidget* component) {
    return IsOneOf<gui::TEdit, gui::TLabel, gui::TButton, gui::TListBox, gui::TComboBox,
                   gui::TCheckBox>(component);
}

// The components that have a record.
int ZoomedCount(const TF_options& window) {
    return std::min(window.ComponentCount(), zoomRecords);
}

std::int32_t ScaledControlValue(std::int32_t value) {
    return gui::ScaledControlValue(value, zoomLevel);
}

double ZoomedWindowSize(std::int32_t size) {
    return gui::ZoomedWindowSize(size, zoomLevel);
}

} // namespace

void RecordZoomBaseline(TF_options& window) {
    if (zoomSaved) return;
    zoomSaved = true;
    zoomWindowWidth = window.Width();
    zoomWindowHeight = window.Height();
    for (int n = 0; n < ZoomedCount(window); ++n) {
        const QWidget* component = window.Components(n);
        if (!Zooms(component)) continue;
        std::int32_t* record = zoomControlValues[n];
        record[fontSize] = component->font().pointSize();
        record[left] = component->x();
        record[top] = component->y();
        record[width] = component->width();
        record[height] = component->height();
    }
}

// Font first: a label takes the size of its text then, which the recorded
// geometry overrides.
void ZoomForm() {
    TF_options& window = *F_options;
    window.SetWidth(static_cast<std::int32_t>(ZoomedWindowSize(zoomWindowWidth)));
    window.SetHeight(static_cast<std::int32_t>(ZoomedWindowSize(zoomWindowHeight)));
    for (int n = 0; n < ZoomedCount(window); ++n) {
        QWidget* component = window.Components(n);
        if (!Zooms(component)) continue;
        const std::int32_t* record = zoomControlValues[n];
        gui::SetFontSize(*component, ScaledControlValue(record[fontSize]));
        component->setGeometry(ScaledControlValue(record[left]), ScaledControlValue(record[top]),
                               ScaledControlValue(record[width]),
                               ScaledControlValue(record[height]));
    }
}

void ResetZoomState() {
    zoomSaved = false;
    zoomLevel = 1;
    std::fill(&zoomControlValues[0][0], &zoomControlValues[0][0] + zoomRecords * zoomFields, 0);
    zoomWindowWidth = 0;
    zoomWindowHeight = 0;
}

// Tested at the level before the step, so the step that passes can make the
// window larger than the screen.
void TF_options::B_zoomUpClick(gui::TObject*) {
    if (!(ZoomedWindowSize(zoomWindowWidth) < gui::TScreen::Width())) return;
    if (!(ZoomedWindowSize(zoomWindowHeight) < gui::TScreen::Height())) return;
    zoomLevel += 10;
    ZoomForm();
}

// No lower bound: from 1 the first step gives -9, after which the level is not
// above 0 any more.
void TF_options::B_zoomDownClick(gui::TObject*) {
    if (zoomLevel <= 0) return;
    zoomLevel -= 10;
    ZoomForm();
}
