#include "settings/FileReplacement.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, with the system calls restored afterwards.
class FileReplacementTest : public ::testing::Test {
  protected:
    void TearDown() override { settings::ResetFileCalls(); }

    std::string File() const { return folder_.Path("Quelvo.ini"); }
    static void Put(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string Contents(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Everything in the folder, so a left-over temporary file shows.
    std::string Entries() const {
        std::ostringstream names;
        for (const auto& entry : fs::directory_iterator(folder_.Folder()))
            names << entry.path().filename().string() << ' ';
        return names.str();
    }

    testsupport::TemporaryFolder folder_;
};

} // namespace

TEST_F(FileReplacementTest, ReplacesTheFileWholeAndKeepsItsPermissions) {
    Put(File(), "old contents, longer than the new ones");
    chmod(File().c_str(), 0640);
    {
        settings::FileReplacement file(File());
        ASSERT_TRUE(file.IsOpen());
        EXPECT_TRUE(file.Write("new\r\n"));
        EXPECT_TRUE(file.Write(""));
        EXPECT_TRUE(file.Commit());
        EXPECT_FALSE(file.IsOpen());
    }
    EXPECT_EQ(Contents(File()), "new\r\n");
    struct stat status {};
    ASSERT_EQ(stat(File().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), "Quelvo.ini ");
}

TEST_F(FileReplacementTest, CreatesAMissingFile) {
    settings::FileReplacement file(File());
    ASSERT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.Write("[Options]\r\n"));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(Contents(File()), "[Options]\r\n");
}

// As an open for writing would refuse them; a pipe must not block the save.
TEST_F(FileReplacementTest, RefusesWhatCannotBeWritten) {
    struct Case {
        const char* what;
        void (*make)(const std::string& name);
    };
    const Case cases[] = {
        {"folder", [](const std::string& name) { fs::create_directory(name); }},
        {"pipe without reader", [](const std::string& name) { mkfifo(name.c_str(), 0666); }},
    };
    for (const Case& c : cases) {
        c.make(File());
        {
            settings::FileReplacement file(File());
            EXPECT_FALSE(file.IsOpen()) << c.what;
            EXPECT_FALSE(file.Write("x")) << c.what;
            EXPECT_FALSE(file.Commit()) << c.what;
        }
        EXPECT_EQ(Entries(), "Quelvo.ini ") << c.what;
        fs::remove(File());
    }
}

TEST_F(FileReplacementTest, OpenThatFailsWritesNothing) {
    Put(File(), "old");
    settings::TestSeamFileCalls().open = [](const char*, int, mode_t) {
        errno = EACCES;
        return -1;
    };
    {
        settings::FileReplacement file(File());
        EXPECT_FALSE(file.IsOpen());
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(Contents(File()), "old");
    EXPECT_EQ(Entries(), "Quelvo.ini ");
}

// A full disk after some bytes: the old file stays whole, the temporary file
// goes, and nothing is written after the failure.
TEST_F(FileReplacementTest, WriteThatFailsKeepsTheOldFile) {
    Put(File(), "old");
    int calls = 0;
    settings::TestSeamFileCalls().write = [&calls](int descriptor, const void* data,
                                                   std::size_t size) -> ssize_t {
        if (++calls > 1) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(descriptor, data, size / 2);
    };
    {
        settings::FileReplacement file(File());
        ASSERT_TRUE(file.IsOpen());
        EXPECT_FALSE(file.Write("0123456789"));
        EXPECT_FALSE(file.Write("more"));
        EXPECT_EQ(calls, 2);
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(Contents(File()), "old");
    EXPECT_EQ(Entries(), "Quelvo.ini ");
}

// A write may take only part of the bytes; the rest follows.
TEST_F(FileReplacementTest, ShortWritesAreContinued) {
    settings::TestSeamFileCalls().write = [](int descriptor, const void* data, std::size_t size) {
        return ::write(descriptor, data, size > 3 ? 3 : size);
    };
    settings::FileReplacement file(File());
    EXPECT_TRUE(file.Write("0123456789"));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(Contents(File()), "0123456789");
}
