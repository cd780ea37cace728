#pragma once
// The system calls through which the settings files are opened and written. A
// test replaces one to make it fail, since permissions stop nothing for root
// and a full disk cannot be made at will.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace settings {

struct FileCalls {
    // ::open.
    std::function<int(const char* path, int flags, mode_t mode)> open;
    // ::write.
    std::function<ssize_t(int descriptor, const void* data, std::size_t size)> write;
    // Makes a new file, open for writing: fails with EEXIST when the name is
    // taken, whatever it is (a file, a link, a pipe), and never follows a link.
    std::function<int(const char* path, mode_t mode)> createNew;
    // Makes sure the disk holds room for the file's bytes from `offset` on,
    // `length` of them, growing the file as needed: 0, or the error number
    // (as ::posix_fallocate).
    std::function<int(int descriptor, off_t offset, off_t length)> reserve;
    // ::fsync, for files and folders.
    std::function<int(int descriptor)> sync;
    // ::fchown: fails where the process may not give the file that owner or
    // group.
    std::function<int(int descriptor, uid_t owner, gid_t group)> changeOwner;
};

// The calls in use: the system's unless a test replaced some.
const FileCalls& CurrentFileCalls();
FileCalls& TestSeamFileCalls();
void ResetFileCalls();

// Writes all the bytes, going on after a short write; false at the first
// write that fails.
bool WriteWhole(int descriptor, std::string_view bytes);

// Syncs the folder that holds `path`, so that a file renamed into it keeps its
// new name after a power cut. A folder the user may not read, which cannot be
// opened for it, or whose file system does not sync folders counts as synced.
bool SyncFolderOf(const std::string& path);

} // namespace settings
