/*
 * Keeps one process-wide FileCalls table filled with the system calls: CurrentFileCalls lends it
 * read-only, TestSeamFileCalls lends it writable, and a member replaced there holds for every
 * later caller until ResetFileCalls refills it. WriteWhole and SyncFolderOf call through the same
 * table.
 */
#include "settings/FileCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace settings {

namespace {

FileCalls SystemCalls() {
    return {[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
            [](int descriptor, const void* data, std::size_t size) {
                return ::write(descriptor, data, size);
            },
            [](const char* path, mode_t mode) {
                return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            },
            [](int descriptor, off_t offset, off_t length) {
                return ::posix_fallocate(descriptor, offset, length);
            },
            [](int descriptor) { return ::fsync(descriptor); },
            [](int descriptor, uid_t owner, gid_t group) {
                return ::fchown(descriptor, owner, group);
            }};
}

FileCalls calls = SystemCalls();

} // namespace

const FileCalls& CurrentFileCalls() {
    return calls;
}

FileCalls& TestSeamFileCalls() {
    return calls;
}

void ResetFileCalls() {
    calls = SystemCalls();
}

bool WriteWhole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls.write(descriptor, bytes.data(), bytes.size());
        // An interrupted write is tried again; a write of zero bytes counts as failure, or the
        // loop would never end.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // Only the bytes written are dropped: 10 bytes with 4 written leave 6 for the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, so the current directory is synced then.
    const int descriptor =
        calls.open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    // Access refused counts as synced; any other failure to open is reported.
    if (descriptor < 0) return errno == EACCES;
    // EINVAL, from a file system that does not sync folders, counts as synced.
    const bool synced = calls.sync(descriptor) == 0 || errno == EINVAL;
    close(descriptor);
    return synced;
}

} // namespace settings
