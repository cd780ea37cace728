/*
 * ReadSections cuts the stream into pieces at LF, then each piece at CR, and tests every line
 * against the header table; a header changes the current section, any other line goes to the
 * handler with it. ReadSectionsFromFile feeds it from a regular file through DescriptorInput and
 * reports whether a read failed. HeaderText reads the same table, so the reader and the writer use
 * the same header text.
 */
#include "settings/SettingsSections.h"

#include "settings/FileInput.h"

#include <istream>
#include <string_view>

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

// As many editors begin a UTF-8 file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Only an exact match is a header: added spaces or another letter case make it a data line.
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
    AnsiString piece;
    bool atStart = true;
    // Each piece up to an LF holds one line or, with lone CRs, several.
    while (std::getline(in, piece)) {
        std::string_view lines = piece;
        // The mark is looked for only at the start of the first piece.
        if (atStart && lines.substr(0, byteOrderMark.size()) == byteOrderMark)
            lines.remove_prefix(byteOrderMark.size());
        atStart = false;
        // The CR of a CR LF line end, or a lone CR at the end of the file.
        if (!lines.empty() && lines.back() == '\r') lines.remove_suffix(1);
        // The piece "x=1\rY" gives the lines "x=1" and "Y"; "a\r" gives only "a", its last CR
        // already removed.
        for (;;) {
            const auto end = lines.find('\r');
            const AnsiString line(lines.substr(0, end));
            if (!IsHeader(line, section)) onLine(section, line);
            if (end == std::string_view::npos) break;
            lines.remove_prefix(end + 1);
        }
    }
}

FileReading ReadSectionsFromFile(const char* fileName, const DataLineHandler& onLine) {
    const int descriptor = OpenRegularFile(fileName);
    if (descriptor < 0) return FileReading::NotOpened;
    DescriptorInput buffer(descriptor);
    std::istream in(&buffer);
    ReadSections(in, onLine);
    return buffer.Failed() ? FileReading::Interrupted : FileReading::Complete;
}

bool SplitNameValue(const AnsiString& line, AnsiString& name, AnsiString& value) {
    const auto equals = line.find('=');
    if (equals == AnsiString::npos) return false;
    // The line " a = b=c " gives the name "a" and the value "b=c".
    name = rtl::Trim(line.substr(0, equals));
    value = rtl::Trim(line.substr(equals + 1));
    return true;
}

} // namespace settings
