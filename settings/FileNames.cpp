/*
 * LinkChain reads a name's symbolic links one at a time without following them, IsOnTheWay
 * compares a name with every step of that chain by device and inode, and FirstFreeName probes
 * numbered names by lstat.
 */
#include "settings/FileNames.h"

#include <cerrno>

namespace settings {

std::optional<std::vector<std::filesystem::path>> LinkChain(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr std::size_t maxLinks = 40;
    std::vector<fs::path> chain{path};
    std::error_code error;
    while (fs::is_symlink(fs::symlink_status(chain.back(), error))) {
        // A chain longer than forty links, a loop of links included, ends in nothing.
        if (chain.size() > maxLinks) return std::nullopt;
        const fs::path next = fs::read_symlink(chain.back(), error);
        if (error) return std::nullopt;
        // A relative target is taken from the link's folder: link a/b to c gives a/c.
        chain.push_back(chain.back().parent_path() /
                        next); // an absolute target replaces the folder
    }
    return chain;
}

bool IsOnTheWay(const std::string& name, const std::string& path) {
    struct stat named {};
    // A missing name is on nobody's way; any other lstat failure counts as on the way.
    if (lstat(name.c_str(), &named) != 0) return errno != ENOENT;
    const auto chain = LinkChain(path);
    if (!chain) return true;
    for (const std::filesystem::path& step : *chain) {
        struct stat status {};
        if (lstat(step.c_str(), &status) == 0 && SameFile(status, named)) return true;
    }
    return false;
}

std::string FirstFreeName(const std::string& name) {
    constexpr int candidates = 100;
    for (int number = 0; number < candidates; ++number) {
        std::string candidate = number == 0 ? name : name + "." + std::to_string(number);
        struct stat status {};
        if (lstat(candidate.c_str(), &status) == 0) continue;
        // Any failure other than ENOENT means the folder cannot be looked into, so no name is
        // given.
        return errno == ENOENT ? candidate : "";
    }
    return "";
}

} // namespace settings
