#include "calculator/SettingsFile.h"

#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberParse.h"
#include "settings/SettingsSections.h"
#include "settings/UserListLines.h"

#include <algorithm>

namespace {

using settings::Section;

constexpr char lineEnd[] = "\r\n";
constexpr char zoomKey[] = "zoom";
constexpr int valuePrecision = 18;
constexpr int exponentDigits = 1;

// A negative level counts as 0; the bound keeps zoom's products in 32 bits.
std::int32_t UsableZoomLevel(std::int32_t level) {
    return std::clamp(level, 0, maxZoomLevel);
}

// The calculator takes all four sections: the user lists as the plotter does,
// then its history lines and its zoom level.
void ReadDataLine(Section section, const AnsiString& line, SettingsLists& lists,
                  const ZoomLevelHandler& onZoom) {
    if (settings::ReadUserListLine(section, line, lists.userVar, lists.userFunc)) return;
    AnsiString name, value;
    if (section == Section::Lines) {
        // A line of blanks is a line; history lines keep their blanks.
        if (!line.empty()) {
            lists.lines.Append(line, 0);
            ++lists.linesPos;
        }
    } else if (section == Section::Options && settings::SplitNameValue(line, name, value) &&
               name == zoomKey) {
        onZoom(UsableZoomLevel(rtl::StrToInt(value)));
    }
}

settings::DataLineHandler Reader(SettingsLists& lists, const ZoomLevelHandler& onZoom) {
    return [&lists, &onZoom](Section section, const AnsiString& line) {
        ReadDataLine(section, line, lists, onZoom);
    };
}

void AppendLine(AnsiString& text, const AnsiString& line) {
    text += line;
    text += lineEnd;
}

// Header, one line per node as `line` writes the current node, then the empty
// line that ends the section.
template <class T, class LineOf>
void AppendSection(AnsiString& text, Section section, List2<T>& list, LineOf line) {
    AppendLine(text, settings::HeaderText(section));
    ForEachNode(list, [&](const List2<T>& node) { AppendLine(text, line(node)); });
    AppendLine(text, "");
}

} // namespace

void ReadSettings(std::istream& in, SettingsLists& lists, const ZoomLevelHandler& onZoom) {
    settings::ReadSections(in, Reader(lists, onZoom));
}

bool ReadSettingsFile(const char* fileName, SettingsLists& lists, const ZoomLevelHandler& onZoom) {
    return settings::ReadSectionsFromFile(fileName, Reader(lists, onZoom));
}

AnsiString SettingsText(SettingsLists& lists, std::int32_t zoomLevel) {
    AnsiString text;
    AppendSection(text, Section::Variables, lists.userVar, [](const List2<double>& list) {
        return list.GetName() + "=" +
               rtl::FloatToStrF(list.GetValue(), rtl::TFloatFormat::ffGeneral, valuePrecision,
                                exponentDigits);
    });
    AppendSection(text, Section::Functions, lists.userFunc, [](const List2<AnsiString>& list) {
        return list.GetName() + "=" + list.GetValue();
    });
    AppendSection(text, Section::Lines, lists.lines,
                  [](const List2<std::int16_t>& list) { return list.GetName(); });
    AppendLine(text, settings::HeaderText(Section::Options));
    AppendLine(text, zoomKey + AnsiString("=") + rtl::IntToStr(zoomLevel));
    return text;
}
