#include "platform/rtl/ProgramStart.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder per test holding a stand-in program `record` that writes its
// arguments, one per line in brackets, into "args", waits until the file "go"
// exists and then leaves "done". A test ends only after its stand-in.
class ProgramStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ofstream(Path("record")) << "#!/bin/sh\n"
                                         "cd \"$(dirname \"$0\")\"\n"
                                         "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done"
                                         " > args.part\n"
                                         "mv args.part args\n"
                                         "while [ ! -e go ]; do sleep 0.01; done\n"
                                         "touch done\n";
        fs::permissions(Path("record"), fs::perms::owner_all);
    }
    void TearDown() override {
        if (fs::exists(Path("args"))) {
            std::ofstream(Path("go"));
            Awaited("done");
        }
    }

    std::string Path(const std::string& name) const { return folder_.Path(name); }

    // Waits up to ten seconds for the file; its contents, or "" when it never came.
    std::string Awaited(const std::string& name) const {
        for (int i = 0; i < 1000 && !fs::exists(Path(name)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testsupport::TemporaryFolder folder_;
};

// Children of this process that have ended but were not reaped.
int Zombies() {
    int zombies = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...: the name may hold blanks and parentheses.
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        long parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &parent) == 2 &&
            parent == getpid() && state == 'Z')
            ++zombies;
    }
    return zombies;
}

} // namespace

// Each element arrives as it is: blanks, quotes, an empty element and bytes
// above 127 included.
TEST_F(ProgramStartTest, ArgumentsArriveAsTheyAre) {
    ASSERT_TRUE(rtl::StartProgram(
        Path("record"), {"record", "2 * x", "say \"hi\" 'there'", "", "x\xB2", "$HOME;*"}));
    EXPECT_EQ(Awaited("args"), "[2 * x]\n[say \"hi\" 'there']\n[]\n[x\xB2]\n[$HOME;*]\n");
}

// The call returns while the program still runs; once it ends it is reaped.
TEST_F(ProgramStartTest, NotWaitedForAndNoZombieLeft) {
    ASSERT_TRUE(rtl::StartProgram(Path("record"), {"record"}));
    EXPECT_EQ(Awaited("args"), "");
    EXPECT_TRUE(fs::exists(Path("args")));
    EXPECT_FALSE(fs::exists(Path("done")));
    std::ofstream(Path("go"));
    EXPECT_EQ(Awaited("done"), "");
    int zombies = -1;
    for (int i = 0; i < 1000 && zombies != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        zombies = Zombies();
    }
    EXPECT_EQ(zombies, 0);
}

TEST_F(ProgramStartTest, WhatCannotRunIsNotStarted) {
    std::ofstream(Path("plain")) << "#!/bin/sh\ntouch ran\n";
    fs::permissions(Path("plain"), fs::perms::owner_read | fs::perms::owner_write);
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"missing", Path("missing")},
        {"not executable", Path("plain")},
        // A bare name is not looked for on the search path.
        {"bare name", "sh"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(rtl::StartProgram(c.path, {"x"})) << c.what;
    EXPECT_FALSE(fs::exists(Path("ran")));
}
