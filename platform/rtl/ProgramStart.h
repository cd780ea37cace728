#pragma once
// Starting another program as a process of its own.
#include <string>
#include <vector>

namespace rtl {

// Starts the program file at `path` with the argument vector `args` (args[0]
// is the program's own name; each element arrives as it is). A relative path
// is taken from the current directory: no search path, no shell. The program
// inherits the current directory and the environment. Returns at once without
// waiting for it; the program is not a child of this process, so it is never
// left behind as a zombie and no other child of this process is touched.
// False when it could not be started (no such file, not executable, no
// process to be had).
bool StartProgram(const std::string& path, const std::vector<std::string>& args);

} // namespace rtl
