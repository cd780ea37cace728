#include "platform/gui/CommandLine.h"

#include <utility>

namespace gui {

namespace {
std::vector<std::string> programArguments;
} // namespace

int ParamCount() {
    return programArguments.empty() ? 0 : static_cast<int>(programArguments.size()) - 1;
}

QString ParamStr(int index) {
    if (index < 0 || index > ParamCount() || programArguments.empty()) return QString();
    return QString::fromLocal8Bit(programArguments[static_cast<std::size_t>(index)]);
}

void SetProgramArguments(std::vector<std::string> arguments) {
    programArguments = std::move(arguments);
}

} // namespace gui
