#pragma once
// A settings file as a heavy user might keep it: 10 000 user variables,
// 10 000 user functions and 10 000 history lines.
#include "calculator/SettingsFile.h"

#include <string>

inline constexpr int settingsEntries = 10000;

void FillSettings(SettingsContents& data);
// Save as the calculator does it; false when the file could not be written.
bool SaveSettings(SettingsContents& data, const std::string& fileName);
