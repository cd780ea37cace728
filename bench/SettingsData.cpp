/*
 * Fills each list with settingsEntries entries and saves them the way the calculator's Save does,
 * for the settings benches.
 */
#include "bench/SettingsData.h"

#include "settings/FileReplacement.h"

void FillSettings(SettingsContents& data) {
    for (int i = 0; i < settingsEntries; ++i) {
        const std::string n = std::to_string(i);
        data.userVar.Append("v" + n, i / 7.0);
        data.userFunc.Append("f" + n + "(x,y)", "x*y + v" + n + " - sin(x)/" + n);
        data.lines.Append("v" + n + " = " + n + "/7 ; line " + n, 0);
    }
    data.linesPos = settingsEntries;
}

bool SaveSettings(SettingsContents& data, const std::string& fileName) {
    SettingsLists lists = data.Lists();
    settings::FileReplacement file(fileName);
    // Commit runs only when Write succeeded, so a failed write returns false without committing.
    return file.Write(SettingsText(lists, data.zoomLevel)) && file.Commit();
}
