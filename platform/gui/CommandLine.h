#pragma once
// The program's command line as its entry point received it, before Qt takes
// out the options it knows: ParamStr(0) is the program, ParamStr(1) to
// ParamStr(ParamCount()) the arguments, each decoded from the locale's
// encoding. On Linux an argument is one element of argv, so quotes that the
// starting program put around it are already gone.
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
