/*
 * Checks the name by stat before opening and the open descriptor again by fstat, so a name swapped
 * between the two steps is still refused. DescriptorInput then reads that descriptor through its
 * own buffer and remembers a failed read, so a reader can tell an error from the end.
 */
#include "settings/FileInput.h"

#include "settings/FileCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {

int OpenRegularFile(const char* fileName) {
    struct stat named {};
    // Opening a device or a pipe may do something of its own.
    if (stat(fileName, &named) != 0 || !S_ISREG(named.st_mode)) return -1;
    // Without waiting, should a pipe take the name meanwhile.
    const int descriptor = CurrentFileCalls().open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (descriptor < 0) return -1;
    struct stat status {};
    // Non-blocking mattered only for the open itself; clearing it makes reads wait as usual.
    const int flags = fcntl(descriptor, F_GETFL);
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

DescriptorInput::~DescriptorInput() {
    if (descriptor_ >= 0) close(descriptor_);
}

DescriptorInput::int_type DescriptorInput::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // After one failed read no further read is tried, and the stream stays at its end.
    while (descriptor_ >= 0 && !failed_) {
        const ssize_t got = ::read(descriptor_, buffer_.data(), buffer_.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) failed_ = true;
        // A zero read is the file's end and leaves failed_ unset.
        if (got <= 0) break;
        setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
        return traits_type::to_int_type(*gptr());
    }
    return traits_type::eof();
}

} // namespace settings
