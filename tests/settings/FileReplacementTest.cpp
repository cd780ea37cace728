#include "tests/settings/FileFolderTest.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
class FileReplacementTest : public FileFolderTest {};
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

// Mended: every test that plants a name gave the exclusive create a copy of
// its own, so the system's one went untested.
TEST_F(FileReplacementTest, TheSystemsExclusiveCreateLeavesATakenNameAlone) {
    using Plant = void (*)(const std::string& name, const std::string& victim);
    struct Case {
        const char* what;
        Plant plant;
        const char* contents; // read through the name afterwards
    };
    const Case cases[] = {
        {"file", [](const std::string& name, const std::string&) { Put(name, "planted"); },
         "planted"},
        {"link to a file",
         [](const std::string& name, const std::string& victim) {
             Put(victim, "planted");
             fs::create_symlink(victim, name);
         },
         "planted"},
        {"link that leads nowhere",
         [](const std::string& name, const std::string& victim) {
             fs::create_symlink(victim, name);
         },
         ""},
    };
    const std::string victim = folder_.Path("victim");
    for (const Case& c : cases) {
        c.plant(File(), victim);
        const std::string entries = Entries();
        const int descriptor = settings::CurrentFileCalls().createNew(File().c_str(), 0600);
        const int error = errno;
        if (descriptor >= 0) {
            settings::WriteWhole(descriptor, "received");
            close(descriptor);
        }
        EXPECT_EQ(descriptor, -1) << c.what;
        EXPECT_EQ(error, EEXIST) << c.what;
        EXPECT_EQ(Contents(File()), c.contents) << c.what;
        EXPECT_EQ(Entries(), entries) << c.what;
        fs::remove(File());
        fs::remove(victim);
    }
}

// Even a name that was guessed: the file is made anew under another name.
TEST_F(FileReplacementTest, ATakenTemporaryNameIsNeverOpened) {
    Put(File(), "old");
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

// Mended: the new file had the owner and group of the process that saved, so
// the members of a shared group lost the file, and one saved under sudo
// became root's.
TEST_F(FileReplacementTest, KeepsTheOwnerAndGroup) {
    if (!MayGiveAnyOwner()) GTEST_SKIP() << "only root gives a file another owner";
    struct Case {
        uid_t owner;
        gid_t group;
    };
    const Case cases[] = {{nobody, nobody}, {0, nobody}, {nobody, 0}};
    for (const Case& c : cases) {
        Put(File(), "old");
        chmod(File().c_str(), 0640);
        ASSERT_EQ(chown(File().c_str(), c.owner, c.group), 0);
        EXPECT_TRUE(Save(File(), "new")) << c.owner << ':' << c.group;
        const struct stat status = Status(File());
        EXPECT_EQ(status.st_uid, c.owner);
        EXPECT_EQ(status.st_gid, c.group);
        EXPECT_EQ(status.st_mode & 07777, 0640u) << c.owner << ':' << c.group;
        EXPECT_EQ(Contents(File()), "new") << c.owner << ':' << c.group;
        EXPECT_EQ(Entries(), "Quelvo.ini ") << c.owner << ':' << c.group;
    }
}

// Mended: where the new file could not have the old one's owner and group, it
// took the file's place with the saving user's. Now the file is written in
// place and keeps them, and its mode.
TEST_F(FileReplacementTest, WritesInPlaceWhereTheOwnerCannotBeKept) {
    const struct stat old = PutNobodys(File(), "old contents, longer than the new ones", 0640);
    RefuseOwners();
    EXPECT_TRUE(Save(File(), "new\r\n"));
    ExpectSameFile(File(), old);
    EXPECT_EQ(Contents(File()), "new\r\n");
    EXPECT_EQ(Entries(), "Quelvo.ini ");
}

// In place every write is still checked.
TEST_F(FileReplacementTest, WriteInPlaceThatFailsIsReported) {
    Put(File(), "old");
    RefuseTemporaryFiles();
    settings::TestSeamFileCalls().write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    {
        settings::FileReplacement file(File());
        ASSERT_TRUE(file.IsOpen());
        EXPECT_TRUE(file.Write("new")); // in place, the bytes wait for Commit
        EXPECT_FALSE(file.Commit());
        EXPECT_FALSE(file.Write("more"));
    }
    EXPECT_EQ(Contents(File()), "old");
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

namespace {

// While it lasts, the process may write no file beyond `bytes`: the kernel
// refuses the rest as a full disk would, and signals nothing.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    sighandler_t savedHandler_ = signal(SIGXFSZ, SIG_IGN);
};

// A full disk as a reservation meets it: no block at all, or some of them.
int NoRoom(int, off_t, off_t) {
    return ENOSPC;
}
int RoomForAPart(int descriptor, off_t offset, off_t length) {
    posix_fallocate(descriptor, offset, length / 2);
    return ENOSPC;
}

} // namespace

// Mended: written in place on a full disk, a save that grows the file wrote the
// first block over the old one and stopped there, leaving it cut mid-line.
TEST_F(FileReplacementTest, InPlaceAFullDiskLeavesTheFileAsItWas) {
    using Reserve = std::function<int(int, off_t, off_t)>;
    struct Case {
        const char* what;
        Reserve reserve; // none: the kernel's own refusal
    };
    const Case cases[] = {
        {"no room at all", NoRoom},
        {"room for a part", RoomForAPart},
        {"file size limit", nullptr},
    };
    const std::string old = "[Lines]\r\n" + std::string(3000, 'o') + "\r\n[Options]\r\nzoom=0\r\n";
    const std::string grown = "[Lines]\r\n" + std::string(9000, 'n') + "\r\n";
    for (const Case& c : cases) {
        Put(File(), old);
        RefuseTemporaryFiles();
        if (c.reserve) settings::TestSeamFileCalls().reserve = c.reserve;
        std::optional<FileSizeLimit> limit;
        if (!c.reserve) limit.emplace(4096);
        EXPECT_FALSE(Save(File(), grown)) << c.what;
        limit.reset();
        EXPECT_EQ(Contents(File()), old) << c.what;
        EXPECT_EQ(Entries(), "Quelvo.ini ") << c.what;
        // What takes no more room than the old contents needs none.
        EXPECT_TRUE(Save(File(), "[Options]\r\nzoom=0\r\n")) << c.what;
        EXPECT_EQ(Contents(File()), "[Options]\r\nzoom=0\r\n") << c.what;
        settings::ResetFileCalls();
    }
}

// Mended: the reservation covered only the growth beyond the old end, so a
// save that wrote into a hole of a sparse file ran out of room half-way and
// left new lines before old ones.
TEST_F(FileReplacementTest, InPlaceAFullDiskLeavesASparseFileAsItWas) {
    using Reserve = int (*)(int, off_t, off_t);
    const Reserve reserves[] = {NoRoom, RoomForAPart};
    constexpr off_t tailAt = 1 << 20; // a hole of about a megabyte before it
    const std::string tail = "\r\n[Options]\r\nzoom=0\r\n";
    // Into the hole, and not as long as the old contents.
    const std::string shorter = "[Lines]\r\n" + std::string(50000, 'n') + "\r\n";
    for (const Reserve reserve : reserves) {
        Put(File(), "[Lines]\r\nold\r\n");
        const int descriptor = open(File().c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_EQ(pwrite(descriptor, tail.data(), tail.size(), tailAt), ssize_t(tail.size()));
        close(descriptor);
        ASSERT_LT(Status(File()).st_blocks * 512, tailAt);
        const std::string old = Contents(File());
        RefuseTemporaryFiles();
        settings::TestSeamFileCalls().reserve = reserve;
        EXPECT_FALSE(Save(File(), shorter));
        // Megabytes: not to be printed.
        EXPECT_TRUE(Contents(File()) == old);
        EXPECT_EQ(Entries(), "Quelvo.ini ");
        // With room, the new contents are all the file holds.
        settings::ResetFileCalls();
        RefuseTemporaryFiles();
        EXPECT_TRUE(Save(File(), shorter));
        EXPECT_TRUE(Contents(File()) == shorter);
        settings::ResetFileCalls();
    }
}

// Mended: the retry that creates a missing file did not create it exclusively,
// so a file that someone else made meanwhile counted as this save's own, and
// a save that failed removed it.
TEST_F(FileReplacementTest, AFileMadeMeanwhileIsNeverRemoved) {
    bool planted = false;
    settings::TestSeamFileCalls().createNew = [&](const char* path, mode_t mode) {
        if (path == File() && !planted) {
            Put(path, "someone else's");
            planted = true;
        }
        return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    };
    settings::TestSeamFileCalls().write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_FALSE(Save(File(), "new"));
    EXPECT_TRUE(planted);
    EXPECT_EQ(Contents(File()), "someone else's");
    EXPECT_EQ(Entries(), "Quelvo.ini ");
}

// Mended: the folder was not synced after the rename, so after a power cut
// the name could still lead to the old file, or to none.
TEST_F(FileReplacementTest, TheFolderIsSyncedAfterTheRename) {
    struct Sync {
        ino_t inode;
        std::string contents; // of the file's name at that moment
    };
    std::vector<Sync> syncs;
    settings::TestSeamFileCalls().sync = [&](int descriptor) {
        struct stat status {};
        fstat(descriptor, &status);
        syncs.push_back({status.st_ino, Contents(File())});
        return ::fsync(descriptor);
    };
    Put(File(), "old");
    EXPECT_TRUE(Save(File(), "new"));
    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_EQ(syncs[0].inode, Status(File()).st_ino); // the new file, before its rename
    EXPECT_EQ(syncs[0].contents, "old");
    EXPECT_EQ(syncs[1].inode, Status(folder_.Folder()).st_ino);
    EXPECT_EQ(syncs[1].contents, "new");
}

// The new file has its name then, and stays, even one this save created.
TEST_F(FileReplacementTest, AFolderSyncThatFailsIsReported) {
    settings::TestSeamFileCalls().sync = [](int descriptor) {
        struct stat status {};
        fstat(descriptor, &status);
        if (!S_ISDIR(status.st_mode)) return ::fsync(descriptor);
        errno = EIO;
        return -1;
    };
    EXPECT_FALSE(Save(File(), "new"));
    EXPECT_EQ(Contents(File()), "new");
    EXPECT_EQ(Entries(), "Quelvo.ini ");
}
