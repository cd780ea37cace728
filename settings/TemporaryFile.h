#pragma once
// A file made anew beside the name it is to take, under a name no one can
// guess, and given that name only once every byte reached the disk. Whatever
// held the name before (a file, a link, a planted link to another file) is
// replaced, never written through; or, where nothing may be replaced, the name
// is taken only while it is free.
#include <sys/types.h>

#include <string>
#include <string_view>

namespace settings {

enum class Placing {
    Replacing, // whatever has the name
    New,       // nothing: a name that is taken is left alone
};

// "<name>.<random>.tmp": a name beside `name` that no one can guess; "" when
// the system's random source fails.
std::string TemporaryName(const std::string& name);

// Moves the file named `from` to the name `to`, as `placing` allows; false,
// with errno EEXIST, where a new name is taken. True once `to` has the file.
bool TakeName(const std::string& from, const std::string& to, Placing placing);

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
    // Gives the file `mode`, flushes it to the disk, gives it its name as
    // `placing` allows and syncs the folder; false when any step failed.
    bool Commit(mode_t mode, Placing placing = Placing::Replacing);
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
