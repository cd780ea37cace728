/*
 * Converts between the program's Windows-1252 AnsiString and Qt's UTF-16 QString through the rtl
 * code-page helpers.
 */
#include "platform/gui/TextConversion.h"

#include "platform/rtl/CodePage1252.h"

namespace gui {

QString ToUnicode(const AnsiString& s) {
    const std::u16string wide = rtl::Windows1252ToUtf16(s);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

AnsiString ToAnsi(const QString& s) {
    return rtl::Utf16ToWindows1252(s.toStdU16String());
}

} // namespace gui
