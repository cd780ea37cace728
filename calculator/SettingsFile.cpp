#include "calculator/SettingsFile.h"

#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/NumberParse.h"
#include "settings/SettingsSections.h"
#include "settings/UserListLines.h"

#include <sys/stat.h>

#include <algorithm>
#include <string_view>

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
// then its history lines and its zoom level. True when the line's contents are
// kept in the lists or the zoom level.
bool ReadDataLine(Section section, const AnsiString& line, SettingsLists& lists,
                  const ZoomLevelHandler& onZoom) {
    AnsiString name, value;
    switch (section) {
    case Section::Variables:
    case Section::Functions:
        return settings::ReadUserListLine(section, line, lists.userVar, lists.userFunc);
    case Section::Lines:
        // A line of blanks is a line; history lines keep their blanks.
        if (line.empty()) return false;
        lists.lines.Append(line, 0);
        ++lists.linesPos;
        return true;
    case Section::Options:
        if (!settings::SplitNameValue(line, name, value) || name != zoomKey) return false;
        onZoom(UsableZoomLevel(rtl::StrToInt(value)));
        return true;
    case Section::None:
        break;
    }
    return false;
}

// `passedOver` becomes true at a line that holds more than blanks and is not
// kept: the next Save would not write it again.
settings::DataLineHandler Reader(SettingsLists& lists, const ZoomLevelHandler& onZoom,
                                 bool& passedOver) {
    return [&lists, &onZoom, &passedOver](Section section, const AnsiString& line) {
        if (!ReadDataLine(section, line, lists, onZoom) && !rtl::Trim(line).empty())
            passedOver = true;
    };
}

// Every entry is one line: a line break inside one, which no edit field lets
// through, cuts it there as a single-line edit cuts a pasted text, so the file
// keeps its lines and sections.
void AppendLine(AnsiString& text, std::string_view line) {
    text += line.substr(0, line.find_first_of("\r\n"));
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

bool ReadSettings(std::istream& in, SettingsLists& lists, const ZoomLevelHandler& onZoom) {
    bool passedOver = false;
    settings::ReadSections(in, Reader(lists, onZoom, passedOver));
    return !passedOver;
}

SettingsFileReading ReadSettingsFile(const char* fileName, SettingsLists& lists,
                                     const ZoomLevelHandler& onZoom) {
    bool passedOver = false;
    const settings::FileReading reading =
        settings::ReadSectionsFromFile(fileName, Reader(lists, onZoom, passedOver));
    const bool opened = reading != settings::FileReading::NotOpened;
    struct stat status {};
    return {opened, reading == settings::FileReading::Complete && !passedOver,
            opened || (stat(fileName, &status) == 0 && S_ISREG(status.st_mode))};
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
