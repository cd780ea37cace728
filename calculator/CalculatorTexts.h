#pragma once
// The texts Quelvo's handlers write into its controls (Windows-1252), in one
// place. Captions and hints of the design are in the control table.

namespace texts {

inline constexpr const char* ErrorSeeStatusBar = "Error (see status bar)";
inline constexpr const char* DefinitionSeparator = " = ";
inline constexpr const char* SeparatorGrouped = "[ ]";
inline constexpr const char* SeparatorPoint = "[.]";
inline constexpr const char* SeparatorComma = "[,]";
inline constexpr const char* Shrunk = "+";
// What leaving the decimals box makes of a text it does not take.
inline constexpr const char* DecimalsReplacement = "10";

} // namespace texts
