// The copy of the old file that Save keeps as Quelvo.ini.bak: a new file of
// the old one's bytes and mode, beside the name the user sees, that replaces
// whatever had the backup's name and never writes through it.
#include "tests/settings/FileFolderTest.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class BackupTest : public FileFolderTest {
  protected:
    std::string Backup() const { return File() + ".bak"; }
    // Keeps the backup, then saves "new" over the file.
    bool KeepBackupAndSave() const {
        settings::FileReplacement file(File());
        const bool kept = file.KeepBackup();
        return kept && file.Write("new") && file.Commit();
    }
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
    const Case cases[] = {{0640, 0600}, {0664, 0600}, {0604, 0600}, {0400, 0400}, {02750, 0700}};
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
