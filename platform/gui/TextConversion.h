#pragma once
// Controls hold UTF-16 text, the programs 8-bit Windows-1252 text; every read and
// write of a control converts through the full table. A character that
// Windows-1252 cannot hold becomes '?'.
#include "platform/rtl/AnsiString.h"

#include <QString>

namespace gui {

QString ToUnicode(const AnsiString& s);
AnsiString ToAnsi(const QString& s);

} // namespace gui
