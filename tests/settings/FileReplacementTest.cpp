#include "settings/FileReplacement.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    // Everything in the folder, sorted, so a left-over temporary file shows.
    std::string Entries(const fs::path& folder) const {
        std::set<std::string> sorted;
        for (const auto& entry : fs::directory_iterator(folder))
            sorted.insert(entry.path().filename().string());
        std::string names;
        for (const std::string& name : sorted)
            names += name + ' ';
        return names;
    }
    std::string Entries() const { return Entries(folder_.Folder()); }
    static struct stat Status(const std::string& name) {
        struct stat status {};
        EXPECT_EQ(stat(name.c_str(), &status), 0) << name;
        return status;
    }
    // As a folder the user may not write would, which root is never refused.
    static void RefuseTemporaryFiles() {
        settings::TestSeamFileCalls().createNew = [](const char*, mode_t) {
            errno = EACCES;
            return -1;
        };
    }
    // Save as the calculator does it.
    static bool Save(const std::string& name, const std::string& bytes) {
        settings::FileReplacement file(name);
        return file.Write(bytes) && file.Commit();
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
        // Followed, a link must not let a save replace a device.
        {"link to a device",
         [](const std::string& name) { fs::create_symlink("/dev/null", name); }},
        {"link to a folder", [](const std::string& name) { fs::create_symlink("/tmp", name); }},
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

// Mended: the temporary file had the name Quelvo.ini.<pid>.tmp and was opened
// without O_EXCL, so a file of that name that another user planted received
// the settings, or blocked every save.
TEST_F(FileReplacementTest, APlantedTemporaryNameReceivesNothing) {
    const std::string planted = File() + "." + std::to_string(getpid()) + ".tmp";
    Put(planted, "planted");
    chmod(planted.c_str(), 0666);
    EXPECT_TRUE(Save(File(), "settings"));
    EXPECT_EQ(Contents(File()), "settings");
    EXPECT_EQ(Contents(planted), "planted");
    EXPECT_EQ(Entries(), "Quelvo.ini " + fs::path(planted).filename().string() + " ");
}

// Even a name that was guessed: the file is made anew under another name.
TEST_F(FileReplacementTest, ATakenTemporaryNameIsNeverOpened) {
    std::vector<std::string> tried;
    settings::TestSeamFileCalls().createNew = [&tried](const char* path, mode_t mode) {
        tried.emplace_back(path);
        if (tried.size() == 1) Put(path, "planted");
        return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    };
    EXPECT_TRUE(Save(File(), "settings"));
    ASSERT_EQ(tried.size(), 2u);
    EXPECT_NE(tried[0], tried[1]);
    EXPECT_EQ(Contents(tried[0]), "planted");
    EXPECT_EQ(Contents(File()), "settings");
}

// Mended: a save renamed the new file over the link, which became a plain
// file while its target kept the old contents.
TEST_F(FileReplacementTest, SavesThroughALink) {
    struct Case {
        const char* what;
        std::string link;   // what Quelvo.ini leads to, from the folder
        std::string target; // the file written, from the folder
    };
    const std::string absolute = folder_.Path("elsewhere/target.ini");
    const Case cases[] = {
        {"relative link", "elsewhere/target.ini", "elsewhere/target.ini"},
        {"absolute link", absolute, "elsewhere/target.ini"},
        {"link to a link", "second", "elsewhere/target.ini"},
        {"link that leads nowhere yet", "elsewhere/new.ini", "elsewhere/new.ini"},
    };
    for (const Case& c : cases) {
        fs::create_directory(folder_.Path("elsewhere"));
        Put(folder_.Path("elsewhere/target.ini"), "old");
        chmod(folder_.Path("elsewhere/target.ini").c_str(), 0640);
        fs::create_symlink("elsewhere/target.ini", folder_.Path("second"));
        fs::create_symlink(c.link, File());
        EXPECT_TRUE(Save(File(), "new")) << c.what;
        EXPECT_TRUE(fs::is_symlink(File())) << c.what;
        EXPECT_EQ(fs::read_symlink(File()).string(), c.link) << c.what;
        EXPECT_EQ(Contents(folder_.Path(c.target)), "new") << c.what;
        if (c.target == "elsewhere/target.ini") {
            EXPECT_EQ(Status(folder_.Path(c.target)).st_mode & 07777, 0640u) << c.what;
        }
        EXPECT_EQ(Entries(), "Quelvo.ini elsewhere second ") << c.what;
        fs::remove_all(folder_.Path("elsewhere"));
        fs::remove(folder_.Path("second"));
        fs::remove(File());
    }
}

// Mended: with no temporary file possible beside it (a folder the user may not
// write) the file is written in place, its old tail cut. For other causes,
// such as a full disk, it is left as it was.
TEST_F(FileReplacementTest, WritesInPlaceWhereNoTemporaryFileCanBeMade) {
    struct Case {
        int error;
        bool inPlace;
    };
    const Case cases[] = {{EACCES, true}, {EPERM, true}, {ENOSPC, false}, {EEXIST, false}};
    for (const Case& c : cases) {
        const std::string old = "old contents, longer than the new ones";
        Put(File(), old);
        chmod(File().c_str(), 0640);
        const ino_t inode = Status(File()).st_ino;
        settings::TestSeamFileCalls().createNew = [&c](const char*, mode_t) {
            errno = c.error;
            return -1;
        };
        EXPECT_EQ(Save(File(), "new\r\n"), c.inPlace) << c.error;
        EXPECT_EQ(Contents(File()), c.inPlace ? "new\r\n" : old) << c.error;
        EXPECT_EQ(Status(File()).st_ino, inode) << c.error;
        EXPECT_EQ(Status(File()).st_mode & 07777, 0640u) << c.error;
        EXPECT_EQ(Entries(), "Quelvo.ini ") << c.error;
    }
}

// In place every write is still checked.
TEST_F(FileReplacementTest, WriteInPlaceThatFailsIsReported) {
    Put(File(), "old");
    RefuseTemporaryFiles();
    settings::TestSeamFileCalls().write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    settings::FileReplacement file(File());
    ASSERT_TRUE(file.IsOpen());
    EXPECT_FALSE(file.Write("new"));
    EXPECT_FALSE(file.Commit());
}

// A save that fails removes the file it had to create.
TEST_F(FileReplacementTest, FailedSaveLeavesNoNewFile) {
    settings::TestSeamFileCalls().write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_FALSE(Save(File(), "new"));
    EXPECT_EQ(Entries(), "");
}

TEST_F(FileReplacementTest, KeepsTheOldFileAsBackup) {
    Put(File(), "old\rlines");
    Put(File() + ".bak", "an older backup");
    {
        settings::FileReplacement file(File());
        EXPECT_TRUE(file.KeepBackup());
        EXPECT_TRUE(file.Write("new"));
        EXPECT_FALSE(file.KeepBackup()); // the file may already be changing
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(Contents(File()), "new");
    EXPECT_EQ(Contents(File() + ".bak"), "old\rlines");
    EXPECT_EQ(Entries(), "Quelvo.ini Quelvo.ini.bak ");
}

// Beside the file a link leads to, as the file itself; no file, no backup.
TEST_F(FileReplacementTest, BackupBesideTheLinkedFileOrNone) {
    fs::create_directory(folder_.Path("elsewhere"));
    Put(folder_.Path("elsewhere/target.ini"), "old");
    fs::create_symlink("elsewhere/target.ini", File());
    {
        settings::FileReplacement file(File());
        EXPECT_TRUE(file.KeepBackup());
    }
    EXPECT_EQ(Contents(folder_.Path("elsewhere/target.ini.bak")), "old");
    fs::remove_all(folder_.Path("elsewhere"));
    fs::remove(File());
    {
        settings::FileReplacement file(File());
        EXPECT_TRUE(file.KeepBackup());
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(Entries(), "Quelvo.ini ");
}
