#include "settings/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace settings {

namespace {

FileCalls SystemCalls() {
    return {[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
            [](int descriptor, const void* data, std::size_t size) {
                return ::write(descriptor, data, size);
            }};
}

FileCalls calls = SystemCalls();

enum class Target { Missing, Writable, Refused };

// Whether the file as the user has it takes writing, as an open for writing
// would ask, and its permissions when it does. Never blocks, even on a pipe of
// that name.
Target Inspect(const std::string& fileName, mode_t& mode) {
    const int descriptor = calls.open(fileName.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (descriptor < 0) return errno == ENOENT ? Target::Missing : Target::Refused;
    struct stat status {};
    if (fstat(descriptor, &status) == 0) mode = status.st_mode & 07777;
    close(descriptor);
    return Target::Writable;
}

} // namespace

FileReplacement::FileReplacement(std::string fileName)
    : fileName_(std::move(fileName)),
      temporaryName_(fileName_ + "." + std::to_string(getpid()) + ".tmp") {
    mode_t mode = 0666;
    const Target target = Inspect(fileName_, mode);
    if (target == Target::Refused) return;
    descriptor_ = calls.open(temporaryName_.c_str(),
                             O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    temporaryCreated_ = descriptor_ >= 0;
    // The new file keeps the permissions the user gave the old one.
    if (temporaryCreated_ && target == Target::Writable) fchmod(descriptor_, mode);
}

FileReplacement::~FileReplacement() {
    if (descriptor_ >= 0) close(descriptor_);
    if (temporaryCreated_ && !committed_) unlink(temporaryName_.c_str());
}

bool FileReplacement::Write(std::string_view bytes) {
    while (IsOpen() && !failed_ && !bytes.empty()) {
        const ssize_t written = calls.write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0)
            failed_ = true;
        else
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return IsOpen() && !failed_;
}

bool FileReplacement::Commit() {
    if (!IsOpen() || failed_) return false;
    const int descriptor = std::exchange(descriptor_, -1);
    const bool flushed = fsync(descriptor) == 0;
    const bool closed = close(descriptor) == 0;
    committed_ = flushed && closed && std::rename(temporaryName_.c_str(), fileName_.c_str()) == 0;
    failed_ = !committed_;
    return committed_;
}

FileCalls& TestSeamFileCalls() {
    return calls;
}

void ResetFileCalls() {
    calls = SystemCalls();
}

} // namespace settings
