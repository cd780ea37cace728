#pragma once
// The history of expression lines: `lines`, the active line `linesPos` and the
// label L_line that shows its number. The input line is the editing copy of
// the active line; only StoreInputLine puts it back.

// The active line takes the input line's text, untrimmed.
void StoreInputLine();
// The input line takes the active line's text; L_line shows its number.
void ShowActiveLine();
// Appends an empty line, counts it in linesPos and shows the number; on the
// last line the new line becomes the active one.
void OpenNewEmptyLine();
