#pragma once
// The program's command line as its entry point received it, Qt's options
// included, as Qt never sees them: ParamStr(0) is the program, ParamStr(1) to
// ParamStr(ParamCount()) the arguments, each decoded from UTF-8, or from
// Windows-1252 where it is not valid UTF-8 (as Quelvo passes its line). On
// Linux an argument is one element of argv, so quotes that the starting program
// put around it are already gone.
#include <QString>

#include <string>
#include <vector>

namespace gui {

int ParamCount();
// "" for an index outside 0 to ParamCount().
QString ParamStr(int index);

// The application object records main's arguments here; a test sets its own.
void SetProgramArguments(std::vector<std::string> arguments);

} // namespace gui
