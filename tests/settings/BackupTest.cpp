// The copy of the old file that Save keeps as Quelvo.ini.bak: a new file of
// the old one's bytes, owner, group and mode, beside the name the user sees,
// that replaces whatever had the backup's name and never writes through it;
// under a free name beside it where that name is the file itself. A file that
// cannot be read is kept as another name of itself.
#include "tests/settings/FileFolderTest.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class BackupTest : public FileFolderTest {
  protected:
    std::string Backup() const { return File() + ".bak"; }
    // Keeps the backup, then saves "new" over the file.
    bool KeepBackupAndSave() {
        settings::FileReplacement file(File());
        const bool kept = file.KeepBackup();
        keptAs_ = file.BackupName();
        return kept && file.Write("new") && file.Commit();
    }
    // Everything in the folder goes.
    void Empty() const {
        for (const auto& entry : fs::directory_iterator(folder_.Folder()))
            fs::remove_all(entry.path());
    }

    std::string keptAs_; // by the last KeepBackupAndSave
};

} // namespace

TEST_F(BackupTest, KeepsTheOldFile) {
    Put(File(), "old\rlines");
    Put(Backup(), "an older backup");
    {
        settings::FileReplacement file(File());
        EXPECT_TRUE(file.KeepBackup());
        EXPECT_TRUE(file.Write("new"));
        EXPECT_FALSE(file.KeepBackup()); // the file may already be changing
        EXPECT_TRUE(file.Commit());
    }
    EXPECT_EQ(Contents(File()), "new");
    EXPECT_EQ(Contents(Backup()), "old\rlines");
    EXPECT_EQ(Entries(), "Quelvo.ini Quelvo.ini.bak ");
}

// Mended: a link of the backup's name, planted or left behind, was written
// through, so the old file's bytes clobbered the file it led to (or Quelvo.ini
// itself, and the unread lines were lost).
TEST_F(BackupTest, APlantedLinkIsReplacedNotFollowed) {
    struct Case {
        const char* what;
        std::string leadsTo; // from the folder
    };
    const Case cases[] = {
        {"link to a file elsewhere", "elsewhere/victim"},
        {"link to a file elsewhere, absolute", folder_.Path("elsewhere/victim")},
        {"link to Quelvo.ini itself", "Quelvo.ini"},
        {"link that leads nowhere", "elsewhere/none"},
    };
    for (const Case& c : cases) {
        fs::create_directory(folder_.Path("elsewhere"));
        Put(folder_.Path("elsewhere/victim"), "the victim's own");
        Put(File(), "old\r\nunread line\r\n");
        fs::create_symlink(c.leadsTo, Backup());
        EXPECT_TRUE(KeepBackupAndSave()) << c.what;
        EXPECT_FALSE(fs::is_symlink(Backup())) << c.what;
        EXPECT_EQ(Contents(Backup()), "old\r\nunread line\r\n") << c.what;
        EXPECT_EQ(Contents(File()), "new") << c.what;
        EXPECT_EQ(Contents(folder_.Path("elsewhere/victim")), "the victim's own") << c.what;
        EXPECT_EQ(Entries(folder_.Path("elsewhere")), "victim ") << c.what;
        EXPECT_EQ(Entries(), "Quelvo.ini Quelvo.ini.bak elsewhere ") << c.what;
        fs::remove_all(folder_.Path("elsewhere"));
        fs::remove(Backup());
    }
}

// Mended: the backup was made with the usual mode for new files, so a file
// only its owner could read became readable by everyone in its copy.
TEST_F(BackupTest, HasTheOldFilesMode) {
    const mode_t modes[] = {0600, 0640, 0644, 0660, 0400};
    for (const mode_t mode : modes) {
        Put(File(), "old");
        chmod(File().c_str(), mode);
        Put(Backup(), "an older backup, open to all");
        chmod(Backup().c_str(), 0666);
        {
            settings::FileReplacement file(File());
            EXPECT_TRUE(file.KeepBackup()) << std::oct << mode;
        }
        EXPECT_EQ(Status(Backup()).st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(Contents(Backup()), "old") << std::oct << mode;
        chmod(File().c_str(), 0600);
    }
}

// Mended: the backup belonged to the user who saved, in that user's group.
TEST_F(BackupTest, HasTheOldFilesOwnerAndGroup) {
    if (!MayGiveAnyOwner()) GTEST_SKIP() << "only root gives a file another owner";
    Put(File(), "old");
    chmod(File().c_str(), 0640);
    ASSERT_EQ(chown(File().c_str(), nobody, nobody), 0);
    {
        settings::FileReplacement file(File());
        EXPECT_TRUE(file.KeepBackup());
    }
    const struct stat status = Status(Backup());
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nobody);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(Contents(Backup()), "old");
}

// Where it cannot have them, only the user who saved (who could read the
// file) may use it: it is never open to more people than the file was.
TEST_F(BackupTest, ThatCannotHaveTheOldOwnerIsItsOwnersAlone) {
    struct Case {
        mode_t file;
        mode_t backup;
    };
    const Case cases[] = {{0640, 0600}, {0664, 0600}, {0604, 0600}, {0600, 0600}, {0750, 0700}};
    for (const Case& c : cases) {
        Put(File(), "old");
        chmod(File().c_str(), c.file);
        RefuseOwners();
        EXPECT_TRUE(KeepBackupAndSave()) << std::oct << c.file;
        EXPECT_EQ(Status(Backup()).st_mode & 07777, c.backup) << std::oct << c.file;
        EXPECT_EQ(Contents(Backup()), "old") << std::oct << c.file;
        EXPECT_EQ(Contents(File()), "new") << std::oct << c.file;
        EXPECT_EQ(Status(File()).st_mode & 07777, c.file) << std::oct << c.file;
        chmod(File().c_str(), 0600);
    }
}

// Mended: the backup of a linked Quelvo.ini lay beside the file the link led
// to, under that file's name, while the status line named Quelvo.ini.bak.
TEST_F(BackupTest, LiesBesideTheNameGivenOrIsNone) {
    fs::create_directory(folder_.Path("elsewhere"));
    Put(folder_.Path("elsewhere/target.ini"), "old");
    fs::create_symlink("elsewhere/target.ini", File());
    EXPECT_TRUE(KeepBackupAndSave());
    EXPECT_EQ(Contents(Backup()), "old");
    EXPECT_EQ(Contents(folder_.Path("elsewhere/target.ini")), "new");
    EXPECT_EQ(Entries(folder_.Path("elsewhere")), "target.ini ");
    fs::remove_all(folder_.Path("elsewhere"));
    fs::remove(File());
    fs::remove(Backup());
    // No file, so nothing to keep.
    EXPECT_TRUE(KeepBackupAndSave());
    EXPECT_EQ(Entries(), "Quelvo.ini ");
    EXPECT_EQ(keptAs_, "");
}

// Mended: where Quelvo.ini.bak was the file saved, or a link on the way to it,
// the backup went there and the save wrote over it, or the name no longer led
// to the file saved. The old file is kept under a free name instead.
TEST_F(BackupTest, ANameOnTheWayToTheFileIsLeftAlone) {
    using Make = void (*)(const std::string& file, const std::string& backup);
    struct Case {
        const char* what;
        Make make; // the file it leads to holds "old"
        const char* keptAs;
        const char* entries;
    };
    const Case cases[] = {
        {"Quelvo.ini a link to Quelvo.ini.bak",
         [](const std::string& file, const std::string& backup) {
             Put(backup, "old");
             fs::create_symlink("Quelvo.ini.bak", file);
         },
         "Quelvo.ini.bak.1", "Quelvo.ini Quelvo.ini.bak Quelvo.ini.bak.1 "},
        {"Quelvo.ini.bak a link on the way",
         [](const std::string& file, const std::string& backup) {
             fs::create_directory(fs::path(file).parent_path() / "elsewhere");
             Put(fs::path(file).parent_path() / "elsewhere/target.ini", "old");
             fs::create_symlink("elsewhere/target.ini", backup);
             fs::create_symlink("Quelvo.ini.bak", file);
         },
         "Quelvo.ini.bak.1", "Quelvo.ini Quelvo.ini.bak Quelvo.ini.bak.1 elsewhere "},
        {"both names of one file",
         [](const std::string& file, const std::string& backup) {
             Put(file, "old");
             fs::create_hard_link(file, backup);
         },
         "Quelvo.ini.bak.1", "Quelvo.ini Quelvo.ini.bak Quelvo.ini.bak.1 "},
        {"Quelvo.ini.bak.1 taken as well",
         [](const std::string& file, const std::string& backup) {
             Put(backup, "old");
             fs::create_symlink("Quelvo.ini.bak", file);
             fs::create_symlink("elsewhere", backup + ".1");
         },
         "Quelvo.ini.bak.2", "Quelvo.ini Quelvo.ini.bak Quelvo.ini.bak.1 Quelvo.ini.bak.2 "},
    };
    // Written in place too, where the new file could not have the old one's owner.
    for (const bool inPlace : {false, true}) {
        for (const Case& c : cases) {
            c.make(File(), Backup());
            const bool linked = fs::is_symlink(File());
            if (inPlace) RefuseOwners();
            EXPECT_TRUE(KeepBackupAndSave()) << c.what << inPlace;
            EXPECT_EQ(keptAs_, folder_.Path(c.keptAs)) << c.what << inPlace;
            EXPECT_EQ(Contents(folder_.Path(c.keptAs)), "old") << c.what << inPlace;
            EXPECT_EQ(Contents(File()), "new") << c.what << inPlace;
            EXPECT_EQ(fs::is_symlink(File()), linked) << c.what << inPlace;
            EXPECT_EQ(Entries(), c.entries) << c.what << inPlace;
            settings::ResetFileCalls();
            Empty();
        }
    }
}

// A backup that may replace nothing takes its name only while it is free:
// one that something takes meanwhile is left as it is.
TEST_F(BackupTest, ANewNameIsTakenOnlyWhileItIsFree) {
    using Plant = void (*)(const std::string& name);
    const Plant plants[] = {
        [](const std::string& name) { Put(name, "planted"); },
        [](const std::string& name) { fs::create_symlink("nowhere", name); },
    };
    for (const Plant plant : plants) {
        Put(File(), "old");
        plant(Backup());
        const std::string entries = Entries();
        const bool link = fs::is_symlink(Backup());
        const std::string held = Contents(Backup());
        EXPECT_FALSE(settings::TakeName(File(), Backup(), settings::Placing::New));
        EXPECT_EQ(errno, EEXIST);
        EXPECT_EQ(Entries(), entries);
        EXPECT_EQ(Contents(File()), "old");
        EXPECT_EQ(fs::is_symlink(Backup()), link);
        EXPECT_EQ(Contents(Backup()), held);
        Empty();
    }
    Put(File(), "old");
    EXPECT_TRUE(settings::TakeName(File(), Backup(), settings::Placing::New));
    EXPECT_EQ(Contents(Backup()), "old");
    EXPECT_EQ(Entries(), "Quelvo.ini.bak ");
}

// Mended: a file the user may write but not read could not be kept. It is
// kept unread, as another name of it, replacing no earlier backup: what it
// held is not known.
TEST_F(BackupTest, AFileThatCannotBeReadIsKeptUnread) {
    const struct stat old = PutNobodys(File(), "unread", 0200);
    RefuseReading();
    EXPECT_TRUE(KeepBackupAndSave());
    EXPECT_EQ(keptAs_, Backup());
    // The next run can read the new file no better.
    EXPECT_TRUE(KeepBackupAndSave());
    EXPECT_EQ(keptAs_, Backup() + ".1");
    settings::ResetFileCalls();
    ExpectSameFile(Backup(), old);
    // So that the test may read them whoever runs it.
    for (const std::string& name : {File(), Backup(), Backup() + ".1"})
        chmod(name.c_str(), 0600);
    EXPECT_EQ(Contents(Backup()), "unread");
    EXPECT_EQ(Contents(Backup() + ".1"), "new");
    EXPECT_EQ(Contents(File()), "new");
    EXPECT_EQ(Entries(), "Quelvo.ini Quelvo.ini.bak Quelvo.ini.bak.1 ");
}

// Then nothing is saved, and nothing is left behind.
TEST_F(BackupTest, ThatCannotBeMadeStopsTheSave) {
    struct Case {
        const char* what;
        void (*block)(const std::string& backup);
    };
    const Case cases[] = {
        {"folder of that name", [](const std::string& backup) { fs::create_directory(backup); }},
        {"no new file possible", [](const std::string&) { RefuseTemporaryFiles(); }},
        // Another name of the file would be written over with it.
        {"unreadable, written in place",
         [](const std::string&) {
             RefuseReading();
             RefuseOwners();
         }},
    };
    for (const Case& c : cases) {
        Put(File(), "old");
        c.block(Backup());
        {
            settings::FileReplacement file(File());
            EXPECT_FALSE(file.KeepBackup()) << c.what;
        }
        EXPECT_EQ(Contents(File()), "old") << c.what;
        fs::remove(Backup());
        EXPECT_EQ(Entries(), "Quelvo.ini ") << c.what;
        settings::ResetFileCalls();
    }
}
