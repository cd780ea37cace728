#include "graph/SettingsImport.h"

#include "graph/ProgramState.h"
#include "settings/SettingsSections.h"
#include "settings/UserListLines.h"

// Unlike the calculator, the plotter takes only these two sections: history
// lines and options are not its own. No name is looked up before it is added.
void ReadInifile() {
    settings::ReadSectionsFromFile(INIFILE, [](settings::Section section, const AnsiString& line) {
        settings::ReadUserListLine(section, line, *userVar, *userFunc);
    });
    // Also without a file, so that expressions without user names still plot.
    inoutfix = std::make_unique<InToPostfix>(*userVar, *userFunc);
}
