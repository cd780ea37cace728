#pragma once
// The history of expression lines: `lines`, the active line `linesPos` and the
// label L_line that shows its number.

// Appends an empty line, counts it in linesPos and shows the number; on the
// last line the new line becomes the active one.
void OpenNewEmptyLine();
