// Both the readers and Save look at what a name holds before they open it:
// only a regular file is ever opened, since opening a device or a pipe may do
// something of its own (a pipe's waiting writer goes on, a tape rewinds).
#include "settings/FileInput.h"
#include "tests/settings/FileFolderTest.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace fs = std::filesystem;

namespace {
class FileOpeningTest : public FileFolderTest {};
} // namespace

// Mended: the readers opened the name first and looked at what they had
// opened afterwards.
TEST_F(FileOpeningTest, NothingButARegularFileIsOpened) {
    struct Case {
        const char* what;
        void (*make)(const std::string& name);
        bool opened;
    };
    const Case cases[] = {
        {"regular file", [](const std::string& name) { Put(name, "[Lines]\r\n"); }, true},
        {"pipe", [](const std::string& name) { mkfifo(name.c_str(), 0666); }, false},
        {"link to a device", [](const std::string& name) { fs::create_symlink("/dev/null", name); },
         false},
        {"folder", [](const std::string& name) { fs::create_directory(name); }, false},
    };
    std::vector<std::string> opened;
    settings::TestSeamFileCalls().open = [&opened](const char* path, int flags, mode_t mode) {
        opened.emplace_back(path);
        return ::open(path, flags, mode);
    };
    const std::vector<std::string> none, once{File()};
    for (const Case& c : cases) {
        c.make(File());
        const int descriptor = settings::OpenRegularFile(File().c_str());
        EXPECT_EQ(descriptor >= 0, c.opened) << c.what;
        if (descriptor >= 0) close(descriptor);
        EXPECT_EQ(opened, c.opened ? once : none) << c.what << ", reading";
        opened.clear();
        EXPECT_EQ(settings::FileReplacement(File()).IsOpen(), c.opened) << c.what;
        EXPECT_EQ(opened, c.opened ? once : none) << c.what << ", saving";
        opened.clear();
        fs::remove(File());
    }
}
