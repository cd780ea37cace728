#include "settings/FileReplacement.h"

#include "settings/FileNames.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace settings {

namespace {

// Where `path` leads through its symbolic links; the end need not exist.
std::optional<std::string> LinkEnd(const std::string& path) {
    const auto chain = LinkChain(path);
    if (!chain) return std::nullopt;
    return chain->back().string();
}

// True once the disk holds room for the file's first `size` bytes, the file
// then at least that long; otherwise it keeps its old length and bytes. Room
// is made from the first hole on (its end, for a file without holes), so a
// hole inside the file is covered as well as its growth. Blocks before it need
// none, and where the system makes room by writing a byte into each block,
// it first reads that byte: this descriptor may only write.
bool MakeRoom(int descriptor, off_t size) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return false;
    // Fails where the file is empty; a file system that cannot tell reports
    // a hole at the end.
    const off_t hole = std::max<off_t>(lseek(descriptor, 0, SEEK_HOLE), 0);
    if (lseek(descriptor, 0, SEEK_SET) != 0) return false;
    if (size <= hole) return true;
    if (CurrentFileCalls().reserve(descriptor, hole, size - hole) == 0) return true;
    // A reservation that failed may have grown the file part of the way.
    while (ftruncate(descriptor, status.st_size) != 0 && errno == EINTR) {
    }
    return false;
}

} // namespace

FileReplacement::FileReplacement(std::string fileName)
    : name_(std::move(fileName)), target_(name_) {
    if (!OpenTarget()) return;
    open_ = true;
    auto temporary = std::make_unique<TemporaryFile>(target_);
    const int error = temporary->Error();
    if (error == 0 && temporary->SetOwner(targetStatus_.st_uid, targetStatus_.st_gid))
        temporary_ = std::move(temporary);
    else
        // In place where the folder refuses new files or the new one could not
        // have the file's owner and group, and only there: for another cause,
        // such as a full disk, writing there would put the file itself at risk.
        failed_ = error != 0 && error != EACCES && error != EPERM;
}

// The name may come or go between the steps; a few rounds settle it.
bool FileReplacement::OpenTarget() {
    constexpr int rounds = 3;
    const FileCalls& calls = CurrentFileCalls();
    for (int round = 0; round < rounds; ++round) {
        struct stat named {};
        if (stat(name_.c_str(), &named) != 0) {
            if (errno != ENOENT) return false;
            // Made where a link that leads nowhere yet leads, and exclusively:
            // a file that someone else makes meanwhile is not this one's own.
            const std::optional<std::string> end = LinkEnd(name_);
            if (!end) return false;
            const int descriptor = calls.createNew(end->c_str(), 0666);
            if (descriptor < 0 && errno == EEXIST) continue;
            if (descriptor < 0) return false;
            targetDescriptor_ = descriptor;
            createdTarget_ = true;
            target_ = *end;
            return fstat(descriptor, &targetStatus_) == 0;
        }
        // Opening a device or a pipe may do something of its own.
        if (!S_ISREG(named.st_mode)) return false;
        const int descriptor = calls.open(name_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0);
        if (descriptor < 0 && errno == ENOENT) continue;
        if (descriptor < 0) return false;
        targetDescriptor_ = descriptor;
        struct stat followed {};
        const std::optional<std::string> end = LinkEnd(name_);
        // The file opened, where the links led the kernel.
        if (fstat(descriptor, &targetStatus_) != 0 || !S_ISREG(targetStatus_.st_mode) || !end ||
            stat(end->c_str(), &followed) != 0 || !SameFile(followed, targetStatus_))
            return false;
        target_ = *end;
        return true;
    }
    return false;
}

FileReplacement::~FileReplacement() {
    if (targetDescriptor_ >= 0) close(targetDescriptor_);
    temporary_.reset();
    if (!committed_ && createdTarget_) RemoveCreatedFile();
}

// Only while the name still holds the file this object made.
void FileReplacement::RemoveCreatedFile() const {
    struct stat status {};
    if (stat(target_.c_str(), &status) == 0 && SameFile(status, targetStatus_))
        unlink(target_.c_str());
}

bool FileReplacement::Write(std::string_view bytes) {
    if (!open_ || failed_) return false;
    wrote_ = true;
    if (temporary_)
        failed_ = !temporary_->Write(bytes);
    else
        inPlace_.append(bytes);
    return !failed_;
}

bool FileReplacement::Commit() {
    if (!open_ || failed_) return false;
    open_ = false;
    const bool committed =
        temporary_ ? temporary_->Commit(targetStatus_.st_mode & 07777) : CommitInPlace();
    // Renamed, the new file stays even when the folder's sync failed.
    committed_ = temporary_ ? temporary_->Renamed() : committed;
    failed_ = !committed;
    return committed;
}

// A full disk is found before a byte of the old contents changes; what is left
// of them beyond the new ones then goes.
bool FileReplacement::CommitInPlace() {
    const int descriptor = std::exchange(targetDescriptor_, -1);
    const off_t size = static_cast<off_t>(inPlace_.size());
    const bool written = MakeRoom(descriptor, size) && WriteWhole(descriptor, inPlace_) &&
                         ftruncate(descriptor, size) == 0 &&
                         CurrentFileCalls().sync(descriptor) == 0;
    return close(descriptor) == 0 && written;
}

bool FileReplacement::KeepBackup() {
    if (!open_ || failed_ || wrote_) return false;
    if (createdTarget_) return true; // there was no file to keep
    const int descriptor = OpenRegularFile(target_.c_str());
    DescriptorInput old(descriptor);
    std::string name = name_ + backupSuffix;
    Placing placing = Placing::Replacing;
    // A backup put where that name is on the way to the file would be written
    // over by the save, or the name given would no longer lead to the file
    // saved. What could not be read is unknown, so it replaces no earlier
    // backup.
    if (descriptor < 0 || IsOnTheWay(name, name_)) {
        name = FirstFreeName(name);
        placing = Placing::New;
    }
    const bool kept = !name.empty() && (descriptor >= 0 ? KeepCopy(old, descriptor, name, placing)
                                                        : KeepLink(name, placing));
    if (kept) backupName_ = name;
    return kept;
}

bool FileReplacement::KeepCopy(DescriptorInput& old, int descriptor, const std::string& name,
                               Placing placing) const {
    struct stat status {};
    // The file about to be replaced, not one that took its name meanwhile.
    if (fstat(descriptor, &status) != 0 || !SameFile(status, targetStatus_)) return false;
    TemporaryFile backup(name);
    // Never open to more people than the file: without the file's owner and
    // group, its owner (who could read the file) alone may use it.
    const mode_t mode =
        targetStatus_.st_mode &
        (backup.SetOwner(targetStatus_.st_uid, targetStatus_.st_gid) ? 07777 : 0700);
    std::vector<char> block(1 << 16);
    for (std::streamsize got; (got = old.sgetn(block.data(), block.size())) > 0;)
        backup.Write(std::string_view(block.data(), static_cast<std::size_t>(got)));
    return !old.Failed() && backup.Commit(mode, placing);
}

// Another name for the file itself (a hard link), which needs no reading: it
// keeps the bytes, owner, group and mode, and the save takes only the old name
// from it. Never where the file is written in place, which would change the
// backup too.
bool FileReplacement::KeepLink(const std::string& name, Placing placing) const {
    if (!temporary_) return false;
    const std::string temporary = TemporaryName(name);
    if (temporary.empty() || link(target_.c_str(), temporary.c_str()) != 0) return false;
    struct stat linked {};
    // The file about to be replaced, not one that took its name meanwhile.
    const bool kept = lstat(temporary.c_str(), &linked) == 0 && SameFile(linked, targetStatus_) &&
                      TakeName(temporary, name, placing);
    if (!kept) unlink(temporary.c_str());
    return kept && SyncFolderOf(name);
}

} // namespace settings
