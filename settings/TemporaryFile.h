#pragma once
// A file made anew beside the name it is to take, under a name no one can
// guess, and given that name only once every byte reached the disk. Whatever
// held the name before (a file, a link, a planted link to another file) is
// replaced, never written through.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace settings {

class TemporaryFile {
  public:
    // Creates "<name>.<random>.tmp", readable by its owner alone; a name that
    // is taken is left alone and another one tried.
    explicit TemporaryFile(std::string name);
    // Removes the file unless it took its name.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // 0 once the file is made, else the error that stopped it.
    int Error() const { return error_; }
    // False once any write failed; later writes are not tried.
    bool Write(std::string_view bytes);
    // Gives the file that owner and group; false where the process may not.
    bool SetOwner(uid_t owner, gid_t group);
    // Gives the file `mode`, flushes it to the disk, renames it to its name
    // and syncs the folder; false when any step failed.
    bool Commit(mode_t mode);
    // True once the file has its name, even when the folder's sync failed.
    bool Renamed() const { return renamed_; }

  private:
    std::string name_;
    std::string temporaryName_;
    int descriptor_ = -1;
    int error_ = 0;
    bool failed_ = false;
    bool renamed_ = false;
};

} // namespace settings
