#pragma once
// Writing a file whole so that a failure half-way never leaves it truncated or
// empty: the new contents go into a temporary file beside it, which takes the
// file's name, owner, group and mode only once every byte reached the disk. A
// symbolic link is written through: the file it leads to is replaced and the
// link stays. Where the folder refuses new files (the user may not write it),
// or where the new file could not have the old one's owner and group (only
// root gives a file to another user), the file is written in place, keeping
// them, and only once the disk has room for all of it.
#include "settings/FileCalls.h"
#include "settings/FileInput.h"
#include "settings/TemporaryFile.h"

#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>

namespace settings {

// Added to a file's name for the backup that KeepBackup keeps.
inline constexpr char backupSuffix[] = ".bak";

class FileReplacement {
  public:
    // Opens the file for writing (created when missing) and the temporary file
    // beside it. The file must be a regular file the user may write: a folder,
    // a pipe or a device of that name is not even opened. A file that appears
    // under the name meanwhile is taken as it is, never as one this object
    // created.
    explicit FileReplacement(std::string fileName);
    // Removes the temporary file unless Commit succeeded, and so the file when
    // this object created it.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the file may not be written; also once Commit has run.
    bool IsOpen() const { return open_; }
    // False once any write failed, or when no temporary file could be made for
    // another cause than the folder's permissions; later writes are not tried.
    // Written in place, the bytes wait for Commit.
    bool Write(std::string_view bytes);
    // Flushes the new contents to the disk and renames the temporary file over
    // the file; false when any step so far failed, the file then as it was.
    // In place, room for the new contents is made first, in the holes of a
    // sparse file as well as beyond its end, so a full disk leaves the file as
    // it was; a write that fails after that may not.
    bool Commit();
    // Keeps the file as it is now beside the name given (even when that is a
    // link), under that name with backupSuffix added: a copy with the file's
    // owner, group and mode, a new file that replaces whatever had the
    // backup's name. A copy that cannot have the file's owner and group is
    // its owner's alone (the mode's bits for the group and others dropped),
    // never open to more people than the file. Where the backup's name is the
    // file itself or a link on the way to it, the copy takes the first free
    // name with ".1", ".2" ... added instead, replacing nothing. A file that
    // cannot be read is kept unread, as another name of it (a hard link),
    // under the backup's name or, where that is taken, the first free one of
    // these; never when it is written in place.
    // False when it could not be kept, and once Write has run.
    bool KeepBackup();
    // The name KeepBackup kept the file under; empty when there was none to
    // keep.
    const std::string& BackupName() const { return backupName_; }

  private:
    bool OpenTarget();
    bool CommitInPlace();
    bool KeepCopy(DescriptorInput& old, int descriptor, const std::string& name,
                  Placing placing) const;
    bool KeepLink(const std::string& name, Placing placing) const;
    void RemoveCreatedFile() const;

    std::string name_;   // as given
    std::string target_; // the file replaced: where the name's links lead
    struct stat targetStatus_ {};
    int targetDescriptor_ = -1;                // the file itself, open for writing
    std::unique_ptr<TemporaryFile> temporary_; // none when written in place
    std::string inPlace_;                      // the new contents, when written in place
    std::string backupName_;
    bool open_ = false;
    bool wrote_ = false;
    bool createdTarget_ = false;
    bool failed_ = false;
    bool committed_ = false;
};

} // namespace settings
