#pragma once
// Writing a file whole so that a failure half-way never leaves it truncated or
// empty: the new contents go into a temporary file beside it, which takes the
// file's name only once every byte reached the disk. The temporary file gets a
// name no one can guess and is always created anew, so no file that another
// user planted ever receives the contents. A symbolic link is written through:
// the file it leads to is replaced and the link stays. Where the folder
// refuses new files (the user may not write it), the file is written in
// place.
#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace settings {

// Added to a file's name for the copy that KeepBackup makes.
inline constexpr char backupSuffix[] = ".bak";

class FileReplacement {
  public:
    // Opens the file for writing (created when missing) and the temporary file
    // beside it. The file must be a regular file the user may write: a folder,
    // a pipe or a device of that name is not replaced, and nothing waits for a
    // pipe.
    explicit FileReplacement(std::string fileName);
    // Removes the temporary file unless Commit succeeded, and so the file when
    // this object created it.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the file may not be written; also once Commit has run.
    bool IsOpen() const { return descriptor_ >= 0; }
    // False once any write failed, or when no temporary file could be made for
    // another cause than the folder's permissions; later writes are not tried.
    bool Write(std::string_view bytes);
    // Flushes the new contents to the disk and renames the temporary file over
    // the file (written in place: cuts the file to the new length); false when
    // any step so far failed, the file then as it was unless it was written in
    // place.
    bool Commit();
    // Copies the file as it is now to its own name with backupSuffix added,
    // replaced the same safe way; false when the copy could not be made, and
    // once a Write has run (in place, it changed the file).
    bool KeepBackup() const;

  private:
    int OpenTemporary();
    void RemoveCreatedFile() const;

    std::string target_;        // the file replaced: the name given, or where its links lead
    std::string temporaryName_; // empty when the file is written in place
    struct stat targetStatus_ {};
    int targetDescriptor_ = -1; // the file itself, open for writing
    int descriptor_ = -1;       // where the bytes go
    std::size_t written_ = 0;
    bool createdTarget_ = false;
    bool failed_ = false;
    bool committed_ = false;
};

// The system calls through which the bytes reach the disk. A test replaces one
// to make it fail, since permissions stop nothing for root; the defaults are
// ::open, ::write, and ::open creating a new file exclusively.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int descriptor, const void* data, std::size_t size)> write;
    // Makes the temporary files: fails with EEXIST when the name is taken,
    // whatever it is (a file, a link, a pipe).
    std::function<int(const char* path, mode_t mode)> createNew;
};
FileCalls& TestSeamFileCalls();
void ResetFileCalls();

} // namespace settings
