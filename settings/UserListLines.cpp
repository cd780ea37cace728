/*
 * Turns one data line of the user sections into a new last entry of the matching user list, with
 * values read by the runtime's atof.
 */
#include "settings/UserListLines.h"

#include "platform/rtl/NumberParse.h"

namespace settings {

bool ReadUserListLine(Section section, const AnsiString& line, List2<double>& userVar,
                      List2<AnsiString>& userFunc) {
    // A line of another section is rejected before it is ever split.
    if (section != Section::Variables && section != Section::Functions) return false;
    AnsiString name, value;
    if (!SplitNameValue(line, name, value)) return false;
    if (section == Section::Variables)
        userVar.Append(name, rtl::atof(value));
    else
        userFunc.Append(name, value);
    return true;
}

} // namespace settings
