#include "platform/rtl/ProgramStart.h"
#include "tests/support/ProcessSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The test runs in a folder of its own holding a stand-in program `record`
// that writes its arguments, one per line in brackets, into "args", waits
// until the file "go" exists and then leaves "done". Whatever the outcome,
// every program still running in the folder is ended before it goes.
class ProgramStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(chdir(folder_.Folder().c_str()), 0);
        std::ofstream("record") << "#!/bin/sh\n"
                                   "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done"
                                   " > args.part\n"
                                   "mv args.part args\n"
                                   "while [ ! -e go ]; do sleep 0.01; done\n"
                                   "touch done\n";
        fs::permissions("record", fs::perms::owner_all);
    }
    void TearDown() override {
        std::ofstream("go");
        EXPECT_TRUE(testsupport::EndProcessesIn(folder_.Folder()));
        EXPECT_EQ(chdir(previous_.c_str()), 0);
    }

    // Starts a program without handing it the test's output.
    static bool Start(const std::string& path, const std::vector<std::string>& args) {
        testsupport::OutputKeptFromChildren kept;
        return rtl::StartProgram(path, args);
    }

    // Waits for the file while a program still runs in the folder to write
    // it; its contents, or nothing when it never came.
    std::optional<std::string> Awaited(const std::string& name) const {
        if (!testsupport::WaitWhileRunningIn(folder_.Folder(),
                                             [&name] { return fs::exists(name); }))
            return std::nullopt;
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    const fs::path previous_ = fs::current_path();
    testsupport::TemporaryFolder folder_;
};

// The parent's number of a process, or -1 once it has gone.
long ParentOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1;
    // pid (name) state ppid ...: the name may hold blanks and parentheses.
    const auto close = line.rfind(')');
    char state = 0;
    long parent = -1;
    if (close == std::string::npos ||
        std::sscanf(line.c_str() + close + 1, " %c %ld", &state, &parent) != 2)
        return -1;
    return parent;
}

// Children of this process, ended or not.
int Children() {
    int children = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") == std::string::npos &&
            ParentOf(static_cast<pid_t>(std::stol(name))) == getpid())
            ++children;
    }
    return children;
}

long Threads() {
    return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator());
}

} // namespace

// Each element arrives as it is: blanks, quotes, an empty element and bytes
// above 127 included.
TEST_F(ProgramStartTest, ArgumentsArriveAsTheyAre) {
    ASSERT_TRUE(
        Start("./record", {"record", "2 * x", "say \"hi\" 'there'", "", "x\xB2", "$HOME;*"}));
    EXPECT_EQ(Awaited("args"), std::optional<std::string>(
                                   "[2 * x]\n[say \"hi\" 'there']\n[]\n[x\xB2]\n[$HOME;*]\n"));
}

// The call returns while the programs still run; they are no children of this
// process, so none is left a zombie and nothing here waits for them: no thread
// is made per program, which could run short.
TEST_F(ProgramStartTest, NotWaitedForNotAChildNoThread) {
    const long threads = Threads();
    ASSERT_TRUE(Start("./record", {"record"}));
    EXPECT_EQ(Awaited("args"), std::optional<std::string>(""));
    EXPECT_FALSE(fs::exists("done"));
    EXPECT_EQ(Children(), 0);
    EXPECT_EQ(Threads(), threads);
    std::ofstream("go");
    EXPECT_EQ(Awaited("done"), std::optional<std::string>(""));
    EXPECT_EQ(Children(), 0);
}

TEST_F(ProgramStartTest, WhatCannotRunIsNotStarted) {
    std::ofstream("plain") << "#!/bin/sh\ntouch ran\n";
    fs::permissions("plain", fs::perms::owner_read | fs::perms::owner_write);
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"missing", "./missing"},
        {"not executable", "./plain"},
        // A bare name is not looked for on the search path.
        {"bare name", "sh"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Start(c.path, {"x"})) << c.what;
    EXPECT_FALSE(fs::exists("ran"));
    EXPECT_EQ(Children(), 0);
}
