#pragma once
// The font family to ask for, given a face named by the programs' design.
#include <QString>

namespace gui {

// A face of the platform the programs were written for that is not installed
// here becomes the installed face nearest in width: fontconfig's own choice
// for "MS Sans Serif" is its default sans face, far wider than the old
// 8-point screen face, so captions would be cut. Other names pass unchanged
// (fontconfig finds metric twins for "Arial" and "Courier New").
QString InstalledFamily(const QString& name);

} // namespace gui
