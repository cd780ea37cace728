#pragma once
// Writing a file whole so that a failure half-way never leaves it truncated or
// empty: the new contents go into a temporary file beside it, which takes the
// file's name only once every byte reached the disk.
#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace settings {

class FileReplacement {
  public:
    // Opens the temporary file. The file itself must be writable when it
    // exists (a read-only file or a folder of that name is not replaced).
    explicit FileReplacement(std::string fileName);
    // Removes the temporary file unless Commit succeeded.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the file may not be replaced or the temporary file could not
    // be created; also once Commit has run.
    bool IsOpen() const { return descriptor_ >= 0; }
    // False once any write failed; later writes are not tried.
    bool Write(std::string_view bytes);
    // Flushes the temporary file to the disk and renames it over the file;
    // false, with the file as it was, when any step so far failed.
    bool Commit();

  private:
    std::string fileName_;
    std::string temporaryName_;
    int descriptor_ = -1;
    bool temporaryCreated_ = false;
    bool failed_ = false;
    bool committed_ = false;
};

// The system calls through which the bytes reach the disk. A test replaces one
// to make it fail, since permissions stop nothing for root; the defaults are
// ::open and ::write.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int descriptor, const void* data, std::size_t size)> write;
};
FileCalls& TestSeamFileCalls();
void ResetFileCalls();

} // namespace settings
