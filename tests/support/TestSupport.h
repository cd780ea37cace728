#pragma once
// Helpers shared by the engine and run-time tests.
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"

#include <functional>
#include <string>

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

} // namespace testsupport
