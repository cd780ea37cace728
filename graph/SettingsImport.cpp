#include "graph/SettingsImport.h"

#include "graph/ProgramState.h"
#include "platform/rtl/NumberParse.h"
#include "settings/SettingsSections.h"

// Unlike the calculator, the plotter takes only these two sections: history
// lines and options are not its own. No name is looked up before it is added.
void ReadInifile() {
    settings::ReadSectionsFromFile(INIFILE, [](settings::Section section, const AnsiString& line) {
        AnsiString name;
        AnsiString value;
        if (section == settings::Section::Variables && settings::SplitNameValue(line, name, value))
            userVar->Append(name, rtl::atof(value));
        else if (section == settings::Section::Functions &&
                 settings::SplitNameValue(line, name, value))
            userFunc->Append(name, value);
    });
    // Also without a file, so that expressions without user names still plot.
    inoutfix = std::make_unique<InToPostfix>(*userVar, *userFunc);
}
