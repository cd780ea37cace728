/*
 * Runs the settings reader on in-memory bytes and checks each (section, line) pair it reports. The
 * cases cover which lines count as headers, CR, LF and CR LF line ends, a byte-order mark only at
 * the very start, and lines of any length. A table of lines checks SplitNameValue, and HeaderText
 * is checked against what the reader accepts. ReadSectionsFromFile runs on each file kind with a
 * guard and a line cap, so a reader that blocks or never ends fails instead of hanging.
 */
#include "settings/SettingsSections.h"
#include "tests/settings/FileKinds.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using settings::Section;

namespace {

// Feeds the bytes through a string stream and records each reported pair in call order, so one
// comparison checks the whole run.
std::vector<std::pair<Section, AnsiString>> Read(const std::string& bytes) {
    std::istringstream in(bytes);
    std::vector<std::pair<Section, AnsiString>> seen;
    settings::ReadSections(in,
                           [&](Section s, const AnsiString& line) { seen.emplace_back(s, line); });
    return seen;
}

} // namespace

// Lines before any header come under Section::None, and a blank line inside a section is still
// reported with empty text. Header lines themselves are never reported.
TEST(SettingsSections, HeadersOpenSectionsAndDataLinesFollowThem) {
    const auto seen =
        Read("before\r\n[Variables]\r\na=1\r\n\r\n[Lines]\r\n  x + 1  \r\n[Options]\r\nzoom=3");
    const std::vector<std::pair<Section, AnsiString>> expected = {
        {Section::None, "before"},    {Section::Variables, "a=1"},
        {Section::Variables, ""},     {Section::Lines, "  x + 1  "}, // history lines stay untrimmed
        {Section::Options, "zoom=3"}, // the last line needs no line end
    };
    EXPECT_EQ(seen, expected);
}

// A header counts only when it is the whole line, exactly. A trailing space, lower case or a
// leading space leaves the line as data of the current section, here Functions.
TEST(SettingsSections, OnlyExactHeadersCount) {
    const auto seen = Read("[Functions]\n[Lines] \n[lines]\n [Options]\nf(x)=x\n");
    const std::vector<std::pair<Section, AnsiString>> expected = {
        {Section::Functions, "[Lines] "},
        {Section::Functions, "[lines]"},
        {Section::Functions, " [Options]"},
        {Section::Functions, "f(x)=x"},
    };
    EXPECT_EQ(seen, expected);
}

// The 100000-character line must arrive in one callback, not in pieces, and the header after it
// must still open Lines.
TEST(SettingsSections, LongLinesComeWhole) {
    const std::string body(100000, 'x');
    const auto seen = Read("[Functions]\r\nf(x)=" + body + "\r\n[Lines]\r\n1\r\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, "f(x)=" + body);
    EXPECT_EQ(seen[1], std::make_pair(Section::Lines, AnsiString("1")));
}

// Spaces and tabs around name and value are trimmed, and later equals signs stay in the value. A
// line without '=' returns false and leaves both outputs empty.
TEST(SettingsSections, SplitNameValueAtTheFirstEqualsSign) {
    struct Case {
        const char* line;
        bool split;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"a=2.5", true, "a", "2.5"},         {" zoom \t= 30 ", true, "zoom", "30"},
        {"f(x)=x==1", true, "f(x)", "x==1"}, {"=x", true, "", "x"},
        {"no equals sign", false, "", ""},
    };
    for (const Case& c : cases) {
        AnsiString name, value;
        EXPECT_EQ(settings::SplitNameValue(c.line, name, value), c.split) << c.line;
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

// Mended: editors write a byte-order mark or lone CRs, and both hid whole
// sections from the reader.
TEST(SettingsSections, LineEndsAndByteOrderMark) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::pair<Section, AnsiString>> lines;
    };
    // "\r\r\n" ends two lines, "c" and then an empty one, so the mixed case yields five lines; a
    // trailing lone CR adds no empty line. Only the first three bytes of the file are skipped as a
    // mark, so a second mark stays text and its header no longer matches.
    const Case cases[] = {
        {"lone CR",
         "[Variables]\ra=1\r\rb=2",
         {{Section::Variables, "a=1"}, {Section::Variables, ""}, {Section::Variables, "b=2"}}},
        {"lone CR at the end", "[Lines]\rx\r", {{Section::Lines, "x"}}},
        {"CR LF, LF and CR mixed",
         "[Lines]\r\na\nb\rc\r\r\nd",
         {{Section::Lines, "a"},
          {Section::Lines, "b"},
          {Section::Lines, "c"},
          {Section::Lines, ""},
          {Section::Lines, "d"}}},
        {"byte-order mark", "\xEF\xBB\xBF[Variables]\r\na=1\r\n", {{Section::Variables, "a=1"}}},
        {"byte-order mark with CR", "\xEF\xBB\xBF[Lines]\rx", {{Section::Lines, "x"}}},
        // Windows-1252 text, "ï»¿": only the very start of the file is a mark.
        {"mark on a later line",
         "[Lines]\n\xEF\xBB\xBFx\n\xEF\xBB\xBF[Options]\n",
         {{Section::Lines, "\xEF\xBB\xBFx"}, {Section::Lines, "\xEF\xBB\xBF[Options]"}}},
        {"part of a mark", "\xEF\xBB[Lines]\n", {{Section::None, "\xEF\xBB[Lines]"}}},
        {"two marks",
         "\xEF\xBB\xBF\xEF\xBB\xBF[Lines]\n",
         {{Section::None, "\xEF\xBB\xBF[Lines]"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(c.bytes), c.lines) << c.what;
}

// Mended: a pipe of that name froze both programs in their open, and a link
// to an endless device fed them for ever.
TEST(SettingsSections, OnlyARegularFileIsRead) {
    for (const filekinds::FileKind& kind : filekinds::fileKinds) {
        const testsupport::TemporaryFolder folder;
        const std::string file = folder.Path("Quelvo.ini");
        filekinds::Make(kind.kind, file, "[Lines]\r\nx\r\n");
        // The guard is checked after the read: it must not have had to release the reader, so
        // opening and reading must never block on the file.
        const filekinds::ReaderGuard guard(file);
        std::vector<std::pair<Section, AnsiString>> seen;
        int lines = 0;
        const auto reading =
            settings::ReadSectionsFromFile(file.c_str(), [&](Section s, const AnsiString& line) {
                // Stops a reader that takes a device for a file.
                if (++lines > 1000) throw std::runtime_error("endless input read");
                seen.emplace_back(s, line);
            });
        EXPECT_FALSE(guard.HadToRelease()) << kind.what;
        // Readable kinds must give Complete and exactly one Lines entry; every other kind must
        // give NotOpened and no callback at all.
        EXPECT_EQ(reading,
                  kind.read ? settings::FileReading::Complete : settings::FileReading::NotOpened)
            << kind.what;
        EXPECT_EQ(seen, (kind.read ? decltype(seen){{Section::Lines, "x"}} : decltype(seen){}))
            << kind.what;
    }
}

TEST(SettingsSections, HeaderTextIsWhatTheReaderTakesAsHeader) {
    for (const Section section :
         {Section::Variables, Section::Functions, Section::Lines, Section::Options}) {
        // Each header followed by a line end and a data line must yield just that line under that
        // section, so writer and reader agree on the header form.
        const auto seen = Read(settings::HeaderText(section) + std::string("\r\nx\r\n"));
        EXPECT_EQ(seen, (std::vector<std::pair<Section, AnsiString>>{{section, "x"}}));
    }
    EXPECT_STREQ(settings::HeaderText(Section::None), "");
}
