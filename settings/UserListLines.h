#pragma once
// What a data line of "[Variables]" or "[Functions]" means to both programs:
// a new entry of the user lists, appended without looking for its name.
#include "engine/List2.h"
#include "platform/rtl/AnsiString.h"
#include "settings/SettingsSections.h"

namespace settings {

// "[Variables]": name=value appends (name, atof(value)); "[Functions]":
// head=body appends (head, body). True when the line appended an entry; false,
// with nothing done, for a line without '=' or a line of any other section.
bool ReadUserListLine(Section section, const AnsiString& line, List2<double>& userVar,
                      List2<AnsiString>& userFunc);

} // namespace settings
