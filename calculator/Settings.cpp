#include "calculator/Settings.h"

#include "calculator/CalculatorTexts.h"
#include "calculator/History.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "calculator/SettingsFile.h"
#include "calculator/Zoom.h"
#include "platform/gui/Edit.h"
#include "platform/gui/TextConversion.h"
#include "settings/FileReplacement.h"

namespace {
SettingsLists ProgramLists() {
    return {*userVar, *userFunc, *lines, linesPos};
}
} // namespace

bool ReadInifile() {
    SettingsLists lists = ProgramLists();
    return ReadSettingsFile(INIFILE, lists, [](std::int32_t level) {
        zoomLevel = level;
        ZoomForm();
    });
}

// The new file takes the old one's place only once it is whole on the disk, so
// a failure leaves the old file as it was. The line being edited is saved with
// the history.
void TF_Quelvo::B_saveClick(gui::TObject*) {
    settings::FileReplacement file(INIFILE);
    if (!file.IsOpen()) {
        E_result->SetText(gui::ToUnicode(texts::ErrorOpeningSettings));
        return;
    }
    StoreInputLine();
    SettingsLists lists = ProgramLists();
    if (!file.Write(SettingsText(lists, zoomLevel)) || !file.Commit())
        E_result->SetText(gui::ToUnicode(texts::ErrorWritingSettings));
    E_infix->SetFocus();
}
