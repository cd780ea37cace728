#include "settings/TemporaryFile.h"

#include "settings/FileCalls.h"

#include <cerrno>
#include <cstdio>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace settings {

// Twelve letters and digits from the system's random source: about 71 bits,
// beyond guessing.
std::string TemporaryName(const std::string& name) {
    constexpr char symbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[12];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return "";
    std::string random;
    for (const unsigned char byte : bytes)
        random += symbols[byte % (sizeof symbols - 1)];
    return name + "." + random + ".tmp";
}

// A link is made only where the name is free; the file then drops its old one.
bool TakeName(const std::string& from, const std::string& to, Placing placing) {
    if (placing == Placing::Replacing) return std::rename(from.c_str(), to.c_str()) == 0;
    if (link(from.c_str(), to.c_str()) != 0) return false;
    unlink(from.c_str());
    return true;
}

TemporaryFile::TemporaryFile(std::string name) : name_(std::move(name)) {
    constexpr int attempts = 100;
    error_ = EEXIST;
    for (int attempt = 0; attempt < attempts && error_ == EEXIST; ++attempt) {
        std::string temporaryName = TemporaryName(name_);
        if (temporaryName.empty()) {
            error_ = errno;
            break;
        }
        // No one else may read it before it has the mode it is to have.
        descriptor_ = CurrentFileCalls().createNew(temporaryName.c_str(), 0600);
        error_ = descriptor_ >= 0 ? 0 : errno;
        if (descriptor_ >= 0) temporaryName_ = std::move(temporaryName);
    }
    failed_ = error_ != 0;
}

TemporaryFile::~TemporaryFile() {
    if (descriptor_ >= 0) close(descriptor_);
    if (!temporaryName_.empty() && !renamed_) unlink(temporaryName_.c_str());
}

bool TemporaryFile::Write(std::string_view bytes) {
    if (!failed_) failed_ = descriptor_ < 0 || !WriteWhole(descriptor_, bytes);
    return !failed_;
}

bool TemporaryFile::SetOwner(uid_t owner, gid_t group) {
    return descriptor_ >= 0 && CurrentFileCalls().changeOwner(descriptor_, owner, group) == 0;
}

bool TemporaryFile::Commit(mode_t mode, Placing placing) {
    if (failed_ || descriptor_ < 0) return false;
    const int descriptor = std::exchange(descriptor_, -1);
    // A file system without modes (vfat) refuses it: the file then stays
    // private, never more open than the mode asked for.
    fchmod(descriptor, mode);
    const bool flushed = CurrentFileCalls().sync(descriptor) == 0;
    const bool closed = close(descriptor) == 0;
    if (!flushed || !closed) return false;
    renamed_ = TakeName(temporaryName_, name_, placing);
    return renamed_ && SyncFolderOf(name_);
}

} // namespace settings
