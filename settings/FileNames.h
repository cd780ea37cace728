#pragma once
// Names as the settings files meet them: where a name's symbolic links lead,
// and which names a backup may take without harm.
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace settings {

inline bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The names `path` passes through by its symbolic links, as the kernel follows
// them: `path` first, the end last (which need not exist). Nothing when a link
// cannot be read or the links run on beyond the kernel's own limit.
std::optional<std::vector<std::filesystem::path>> LinkChain(const std::string& path);

// Whether `name` itself (a link not followed) is on the way from `path` to its
// file: `path`, a link it passes, that file, or another name of that file (a
// hard link). Something put under `name` would then change where `path`
// leads, or be written over with it. True also where it cannot be told.
bool IsOnTheWay(const std::string& name, const std::string& path);

// The first of `name`, "<name>.1", "<name>.2" ... that nothing has, not even a
// link that leads nowhere; "" when none of the first hundred is free or the
// folder cannot be looked into.
std::string FirstFreeName(const std::string& name);

} // namespace settings
