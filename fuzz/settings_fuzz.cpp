// Feeds arbitrary bytes to the calculator's settings reader as Quelvo.ini,
// into fresh lists as the start-up does. A zoom value that is not an integer
// is an expected outcome; any other exception, a crash, a leak, undefined
// behaviour or a hang is a finding.
//
// Then, as a user would: the start-up's empty line is opened, Save writes the
// lists, and the next start reads them again. Lists, history and zoom level
// must come back the same, with every line taken (so no backup is asked for),
// except where the format cannot carry them: a history line that reads as a
// section header opens that section instead. The same holds for the saved
// file as editors may leave it: with LF or lone CR line ends, or with a
// byte-order mark at its start.
#include "calculator/SettingsFile.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "settings/SettingsSections.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// True when the reading took every line that holds anything.
bool Read(SettingsContents& program, const std::string& bytes) {
    std::istringstream in(bytes);
    SettingsLists lists = program.Lists();
    try {
        return ReadSettings(in, lists, [&program](std::int32_t level) {
            if (level < 0 || level > maxZoomLevel) __builtin_trap();
            program.zoomLevel = level;
        });
    } catch (const rtl::EConvertError&) {
        return false;
    }
}

// The text with each CR LF line end replaced by `lineEnd`.
std::string WithLineEnds(const std::string& text, const char* lineEnd) {
    std::string changed;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) __builtin_trap(); // Save ends every line so
        changed.append(text, start, end - start) += lineEnd;
        start = end + 2;
    }
    return changed;
}

template <class T> std::vector<std::pair<AnsiString, T>> Nodes(List2<T>& list) {
    std::vector<std::pair<AnsiString, T>> nodes;
    ForEachNode(list, [&nodes](const List2<T>& node) {
        nodes.emplace_back(node.GetName(), node.GetValue());
    });
    return nodes;
}

bool SameValue(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameVariables(SettingsContents& a, SettingsContents& b) {
    const auto first = Nodes(a.userVar);
    const auto second = Nodes(b.userVar);
    if (first.size() != second.size()) return false;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i].first != second[i].first || !SameValue(first[i].second, second[i].second))
            return false;
    return true;
}

bool HistoryHoldsAHeader(SettingsContents& program) {
    using settings::Section;
    for (const auto& [text, value] : Nodes(program.lines))
        for (const Section section :
             {Section::Variables, Section::Functions, Section::Lines, Section::Options})
            if (text == settings::HeaderText(section)) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rtl::FormatSettings.DecimalSeparator = '.';
    rtl::FormatSettings.ThousandSeparator = ' ';
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SettingsContents first;
    Read(first, std::string(reinterpret_cast<const char*>(data), size));
    const auto history = Nodes(first.lines);
    if (first.linesPos != static_cast<std::int32_t>(history.size())) __builtin_trap();
    for (const auto& [text, value] : history)
        if (text.empty() || value != 0) __builtin_trap();
    if (HistoryHoldsAHeader(first)) return 0;

    first.lines.Append("", 0);
    SettingsLists lists = first.Lists();
    const std::string saved = SettingsText(lists, first.zoomLevel);
    for (const std::string& file :
         {saved, WithLineEnds(saved, "\n"), WithLineEnds(saved, "\r"), "\xEF\xBB\xBF" + saved}) {
        SettingsContents second;
        if (!Read(second, file) || !SameVariables(first, second) ||
            Nodes(first.userFunc) != Nodes(second.userFunc) || Nodes(second.lines) != history ||
            second.linesPos != first.linesPos || second.zoomLevel != first.zoomLevel)
            __builtin_trap();
    }
    return 0;
}
