#pragma once
// The texts Quelvo's handlers write into its controls (Windows-1252), in one
// place. Captions and hints of the design are in the control table.

namespace texts {

inline constexpr const char* ErrorSeeStatusBar = "Error (see status bar)";
inline constexpr const char* DefinitionSeparator = " = ";
inline constexpr const char* SeparatorGrouped = "[ ]";
inline constexpr const char* SeparatorPoint = "[.]";
inline constexpr const char* SeparatorComma = "[,]";
// B_shrink's caption tells the window's state.
inline constexpr const char* Shrunk = "+";
inline constexpr const char* Expanded = "-";
inline constexpr const char* ErrorOpeningSettings = "Error opening Quelvo.ini";
inline constexpr const char* ErrorWritingSettings = "Error writing Quelvo.ini";
inline constexpr const char* ErrorWritingSettingsBackup = "Error writing Quelvo.ini.bak";
// In the status line after the first Save of a run whose start-up could not
// read all that Quelvo.ini held, followed by the name of the backup beside it:
// Quelvo.ini.bak, or the first free of Quelvo.ini.bak.1, .2 ... where what has
// that name is not to be replaced.
inline constexpr const char* KeptSettingsBackupAs =
    "Saved. The old Quelvo.ini held lines that were not read: it is kept as ";
// What leaving the decimals box makes of a text it does not take.
inline constexpr const char* DecimalsReplacement = "10";

} // namespace texts
