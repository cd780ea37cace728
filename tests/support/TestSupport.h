#pragma once
// Helpers shared by the engine and run-time tests.
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testsupport {

// The message of the platform error that fn throws, or "" when it throws nothing.
inline std::string PlatformErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const rtl::Exception& e) {
        return e.what();
    }
    return "";
}

// Both programs run with decimal point '.' and thousands separator ' '; the
// settings before come back when the scope ends.
class ProgramNumberFormat {
  public:
    ProgramNumberFormat() {
        rtl::FormatSettings.DecimalSeparator = '.';
        rtl::FormatSettings.ThousandSeparator = ' ';
    }
    ~ProgramNumberFormat() { rtl::FormatSettings = saved_; }
    ProgramNumberFormat(const ProgramNumberFormat&) = delete;
    ProgramNumberFormat& operator=(const ProgramNumberFormat&) = delete;

  private:
    rtl::TFormatSettings saved_ = rtl::FormatSettings;
};

// A new empty folder in the system's temporary folder, removed with all it
// holds when the scope ends.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "testXXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        folder_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    // The path of `name` inside the folder.
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  private:
    std::filesystem::path folder_;
};

} // namespace testsupport
