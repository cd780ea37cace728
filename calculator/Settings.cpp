#include "calculator/Settings.h"

#include "calculator/CalculatorTexts.h"
#include "calculator/History.h"
#include "calculator/MainWindow.h"
#include "calculator/ProgramState.h"
#include "calculator/SettingsFile.h"
#include "calculator/Zoom.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Panel.h"
#include "platform/gui/TextConversion.h"
#include "settings/FileReplacement.h"

namespace {
SettingsLists ProgramLists() {
    return {*userVar, *userFunc, *lines, linesPos};
}

// Set while Quelvo.ini may hold what the start-up did not read, until a Save
// has kept it beside the new file.
bool backupBeforeSave = false;
} // namespace

bool ReadInifile() {
    backupBeforeSave = true; // stays when the reading ends at an error
    SettingsLists lists = ProgramLists();
    const SettingsFileReading reading = ReadSettingsFile(INIFILE, lists, [](std::int32_t level) {
        zoomLevel = level;
        ZoomForm();
    });
    // A file that could not be opened may hold anything.
    backupBeforeSave = reading.exists && !reading.complete;
    return reading.opened;
}

// The new file takes the old one's place only once it is whole on the disk
// (written in place, where the folder takes no new file, once the disk has room
// for it), so a failure leaves the old file as it was. The line being edited is
// saved with the history. What the start-up could not read is not lost: the
// first Save keeps the old file as the backup, and saves nothing when it cannot.
// The status line names the backup, and says nothing of one where there was
// no file left to keep.
void TF_Quelvo::B_saveClick(gui::TObject*) {
    settings::FileReplacement file(INIFILE);
    if (!file.IsOpen()) {
        E_result->SetText(gui::ToUnicode(texts::ErrorOpeningSettings));
        return;
    }
    const bool keepBackup = backupBeforeSave;
    if (keepBackup) {
        if (!file.KeepBackup()) {
            E_result->SetText(gui::ToUnicode(texts::ErrorWritingSettingsBackup));
            return;
        }
        backupBeforeSave = false; // kept, whatever becomes of this Save
    }
    StoreInputLine();
    SettingsLists lists = ProgramLists();
    if (!file.Write(SettingsText(lists, zoomLevel)) || !file.Commit())
        E_result->SetText(gui::ToUnicode(texts::ErrorWritingSettings));
    else if (!file.BackupName().empty())
        StatusPanel->SetCaption(gui::ToUnicode(texts::KeptSettingsBackupAs + file.BackupName()));
    E_infix->SetFocus();
}
