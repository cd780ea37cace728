#pragma once
// What the plotter takes from the calculator's settings file.

// Appends the user variables and functions of Quelvo.ini to userVar and
// userFunc, then makes the engine over them, whether or not the file could be
// read.
void ReadInifile();
