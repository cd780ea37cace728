#include "settings/SettingsSections.h"

#include <fstream>

namespace settings {
namespace {

struct Header {
    const char* text;
    Section section;
};

constexpr Header headers[] = {
    {"[Variables]", Section::Variables},
    {"[Functions]", Section::Functions},
    {"[Lines]", Section::Lines},
    {"[Options]", Section::Options},
};

bool IsHeader(const AnsiString& line, Section& section) {
    for (const Header& header : headers)
        if (line == header.text) {
            section = header.section;
            return true;
        }
    return false;
}

} // namespace

const char* HeaderText(Section section) {
    for (const Header& header : headers)
        if (header.section == section) return header.text;
    return "";
}

void ReadSections(std::istream& in, const DataLineHandler& onLine) {
    Section section = Section::None;
    AnsiString line;
    while (std::getline(in, line)) {
        // Text mode: the CR of a CR LF line end is not part of the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!IsHeader(line, section)) onLine(section, line);
    }
}

bool ReadSectionsFromFile(const char* fileName, const DataLineHandler& onLine) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return false;
    ReadSections(in, onLine);
    return true;
}

bool SplitNameValue(const AnsiString& line, AnsiString& name, AnsiString& value) {
    const auto equals = line.find('=');
    if (equals == AnsiString::npos) return false;
    name = rtl::Trim(line.substr(0, equals));
    value = rtl::Trim(line.substr(equals + 1));
    return true;
}

} // namespace settings
