#pragma once
// What the tests of the file layer stand on: a fresh folder per test, a look
// at the bytes, modes and names in it, and the system calls restored
// afterwards.
#include "settings/FileReplacement.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class FileFolderTest : public ::testing::Test {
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
    std::string Entries(const std::filesystem::path& folder) const {
        std::set<std::string> sorted;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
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
    // As a file the user may write but not read would, which root reads
    // whatever its mode.
    static void RefuseReading() {
        settings::TestSeamFileCalls().open = [](const char* path, int flags, mode_t mode) {
            if ((flags & O_ACCMODE) == O_RDONLY && (flags & O_DIRECTORY) == 0) {
                errno = EACCES;
                return -1;
            }
            return ::open(path, flags, mode);
        };
    }
    // As for a user who may not give a file another owner or group.
    static void RefuseOwners() {
        settings::TestSeamFileCalls().changeOwner = [](int, uid_t, gid_t) {
            errno = EPERM;
            return -1;
        };
    }
    // The user and group nobody, which only root may give a file.
    static constexpr unsigned nobody = 65534;
    static bool MayGiveAnyOwner() { return geteuid() == 0; }
    // Puts a file with that mode, given to nobody where the process may, and
    // returns its status.
    static struct stat PutNobodys(const std::string& name, const std::string& bytes, mode_t mode) {
        Put(name, bytes);
        chmod(name.c_str(), mode);
        if (MayGiveAnyOwner()) chown(name.c_str(), nobody, nobody);
        return Status(name);
    }
    // `name` is the very file `old` was, with its owner, group and mode.
    static void ExpectSameFile(const std::string& name, const struct stat& old) {
        const struct stat status = Status(name);
        EXPECT_EQ(status.st_ino, old.st_ino) << name;
        EXPECT_EQ(status.st_uid, old.st_uid) << name;
        EXPECT_EQ(status.st_gid, old.st_gid) << name;
        EXPECT_EQ(status.st_mode, old.st_mode) << name;
    }
    // Save as the calculator does it.
    static bool Save(const std::string& name, const std::string& bytes) {
        settings::FileReplacement file(name);
        return file.Write(bytes) && file.Commit();
    }

    testsupport::TemporaryFolder folder_;
};
