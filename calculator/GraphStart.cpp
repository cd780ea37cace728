// Starting the graph program with the input line as the expression to plot.
#include "calculator/MainWindow.h"
#include "platform/gui/Edit.h"
#include "platform/gui/TextConversion.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/ProgramStart.h"

#include <string>
#include <vector>

namespace {
// Looked for in the current directory only.
constexpr char graphProgramFile[] = "./Vantro";
constexpr char graphProgramName[] = "Vantro";
} // namespace

// The trimmed line is one argument whatever it holds (blanks and quotes
// inside stay as they are); an empty line gives none. A program that cannot
// be started reports nothing, and nothing else changes.
void TF_Quelvo::B_graphicsClick(gui::TObject*) {
    const AnsiString line = rtl::Trim(gui::ToAnsi(E_infix->Text()));
    std::vector<std::string> args{graphProgramName};
    if (!line.empty()) args.push_back(line);
    rtl::StartProgram(graphProgramFile, args);
}
