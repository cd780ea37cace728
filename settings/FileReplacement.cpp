#include "settings/FileReplacement.h"

#include "settings/FileInput.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace settings {

namespace {

FileCalls SystemCalls() {
    return {[](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
            [](int descriptor, const void* data, std::size_t size) {
                return ::write(descriptor, data, size);
            },
            [](const char* path, mode_t mode) {
                return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            }};
}

FileCalls calls = SystemCalls();

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path that `path` leads to through its symbolic links; false unless it
// names the file open as `opened` (the kernel followed the same links).
bool FollowLinks(std::string& path, const struct stat& opened) {
    namespace fs = std::filesystem;
    constexpr int maxLinks = 40; // as the kernel's own limit
    fs::path at = path;
    std::error_code error;
    for (int link = 0; link < maxLinks && fs::is_symlink(fs::symlink_status(at, error)); ++link) {
        const fs::path next = fs::read_symlink(at, error);
        if (error) return false;
        at = at.parent_path() / next; // an absolute target replaces the folder
    }
    struct stat status {};
    if (stat(at.c_str(), &status) != 0 || !SameFile(status, opened)) return false;
    path = at.string();
    return true;
}

// Twelve letters and digits from the system's random source: about 71 bits,
// beyond guessing. Empty when the source fails.
std::string RandomName() {
    constexpr char symbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[12];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return "";
    std::string name;
    for (const unsigned char byte : bytes)
        name += symbols[byte % (sizeof symbols - 1)];
    return name;
}

} // namespace

FileReplacement::FileReplacement(std::string fileName) : target_(std::move(fileName)) {
    int target = calls.open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0);
    bool created = false;
    if (target < 0 && errno == ENOENT) {
        // Created as an open for writing would, so a new file gets the usual
        // permissions and a link that leads nowhere yet leads to it.
        target = calls.open(target_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
        created = target >= 0;
    }
    if (target < 0) return;
    targetDescriptor_ = target;
    if (fstat(target, &targetStatus_) != 0 || !S_ISREG(targetStatus_.st_mode) ||
        !FollowLinks(target_, targetStatus_))
        return;
    createdTarget_ = created;
    const int error = OpenTemporary();
    if (error == 0) return;
    // In place only where the folder refuses new files: for another cause,
    // such as a full disk, writing there would put the file itself at risk.
    failed_ = error != EACCES && error != EPERM;
    descriptor_ = std::exchange(targetDescriptor_, -1);
}

// Made anew under a random name: a name that is taken is left alone and
// another one tried. 0, or the error that stopped it.
int FileReplacement::OpenTemporary() {
    constexpr int attempts = 100;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::string random = RandomName();
        if (random.empty()) return errno;
        std::string name = target_ + "." + random + ".tmp";
        // No one else may read it before it has the old file's permissions.
        const int descriptor = calls.createNew(name.c_str(), 0600);
        if (descriptor >= 0) {
            fchmod(descriptor, targetStatus_.st_mode & 07777);
            descriptor_ = descriptor;
            temporaryName_ = std::move(name);
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

FileReplacement::~FileReplacement() {
    if (descriptor_ >= 0) close(descriptor_);
    if (targetDescriptor_ >= 0) close(targetDescriptor_);
    if (committed_) return;
    if (!temporaryName_.empty()) unlink(temporaryName_.c_str());
    if (createdTarget_) RemoveCreatedFile();
}

// Only while the name still holds the file this object made.
void FileReplacement::RemoveCreatedFile() const {
    struct stat status {};
    if (stat(target_.c_str(), &status) == 0 && SameFile(status, targetStatus_))
        unlink(target_.c_str());
}

bool FileReplacement::Write(std::string_view bytes) {
    while (IsOpen() && !failed_ && !bytes.empty()) {
        const ssize_t written = calls.write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
        } else {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            written_ += static_cast<std::size_t>(written);
        }
    }
    return IsOpen() && !failed_;
}

bool FileReplacement::Commit() {
    if (!IsOpen() || failed_) return false;
    const int descriptor = std::exchange(descriptor_, -1);
    const bool inPlace = temporaryName_.empty();
    // In place, what is left of the old contents beyond the new ones goes.
    const bool cut = !inPlace || ftruncate(descriptor, static_cast<off_t>(written_)) == 0;
    const bool flushed = fsync(descriptor) == 0;
    const bool closed = close(descriptor) == 0;
    committed_ = cut && flushed && closed &&
                 (inPlace || std::rename(temporaryName_.c_str(), target_.c_str()) == 0);
    failed_ = !committed_;
    return committed_;
}

bool FileReplacement::KeepBackup() const {
    if (!IsOpen() || failed_ || written_ > 0) return false;
    if (createdTarget_) return true; // there was no file to keep
    const int descriptor = OpenRegularFile(target_.c_str());
    if (descriptor < 0) return false;
    DescriptorInput old(descriptor);
    FileReplacement backup(target_ + backupSuffix);
    std::vector<char> block(1 << 16);
    for (std::streamsize got; (got = old.sgetn(block.data(), block.size())) > 0;)
        backup.Write(std::string_view(block.data(), static_cast<std::size_t>(got)));
    return !old.Failed() && backup.Commit();
}

FileCalls& TestSeamFileCalls() {
    return calls;
}

void ResetFileCalls() {
    calls = SystemCalls();
}

} // namespace settings
