#include "platform/gui/CommandLine.h"

#include "platform/gui/TextConversion.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <utility>

namespace gui {

namespace {
std::vector<std::string> programArguments;

// Quelvo hands its line over in the programs' code page, Windows-1252; a shell
// gives UTF-8. A Windows-1252 line is almost never valid UTF-8, so what does
// not decode as UTF-8 is read as Windows-1252.
QString Decoded(const std::string& argument) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(QByteArrayView(argument.data(), argument.size()));
    return utf8.hasError() ? ToUnicode(argument) : text;
}
} // namespace

int ParamCount() {
    return programArguments.empty() ? 0 : static_cast<int>(programArguments.size()) - 1;
}

QString ParamStr(int index) {
    if (index < 0 || index > ParamCount() || programArguments.empty()) return QString();
    return Decoded(programArguments[static_cast<std::size_t>(index)]);
}

void SetProgramArguments(std::vector<std::string> arguments) {
    programArguments = std::move(arguments);
}

} // namespace gui
