#include "settings/SettingsSections.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

using settings::Section;

namespace {

std::vector<std::pair<Section, AnsiString>> Read(const std::string& bytes) {
    std::istringstream in(bytes);
    std::vector<std::pair<Section, AnsiString>> seen;
    settings::ReadSections(in,
                           [&](Section s, const AnsiString& line) { seen.emplace_back(s, line); });
    return seen;
}

} // namespace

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

TEST(SettingsSections, LongLinesComeWhole) {
    const std::string body(100000, 'x');
    const auto seen = Read("[Functions]\r\nf(x)=" + body + "\r\n[Lines]\r\n1\r\n");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].second, "f(x)=" + body);
    EXPECT_EQ(seen[1], std::make_pair(Section::Lines, AnsiString("1")));
}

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

TEST(SettingsSections, MissingFileIsNotOpened) {
    bool called = false;
    EXPECT_FALSE(settings::ReadSectionsFromFile(
        "no-such-folder/Quelvo.ini", [&](Section, const AnsiString&) { called = true; }));
    EXPECT_FALSE(called);
}

TEST(SettingsSections, HeaderTextIsWhatTheReaderTakesAsHeader) {
    for (const Section section :
         {Section::Variables, Section::Functions, Section::Lines, Section::Options}) {
        const auto seen = Read(settings::HeaderText(section) + std::string("\r\nx\r\n"));
        EXPECT_EQ(seen, (std::vector<std::pair<Section, AnsiString>>{{section, "x"}}));
    }
    EXPECT_STREQ(settings::HeaderText(Section::None), "");
}
