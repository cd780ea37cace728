#pragma once
// Reading a file that may be anything the user put under its name: only a
// regular file (links followed) is read, so a pipe, a device or a folder can
// neither block the program nor feed it without end.
#include <array>
#include <streambuf>

namespace settings {

// A descriptor open for reading when `fileName` is a regular file, else -1 at
// once: anything else of that name is not even opened, and the descriptor
// reads blocking as usual.
int OpenRegularFile(const char* fileName);

// An input stream buffer over a descriptor, which it closes at the end.
class DescriptorInput : public std::streambuf {
  public:
    explicit DescriptorInput(int descriptor) : descriptor_(descriptor) {}
    ~DescriptorInput() override;
    DescriptorInput(const DescriptorInput&) = delete;
    DescriptorInput& operator=(const DescriptorInput&) = delete;

    // True once a read failed: what came before is all the stream gave.
    bool Failed() const { return failed_; }

  protected:
    int_type underflow() override;

  private:
    int descriptor_;
    bool failed_ = false;
    std::array<char, 65536> buffer_{};
};

} // namespace settings
