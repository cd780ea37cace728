#pragma once
// What a user may leave under the settings file's name, for the tests of both
// readers: a regular file or a link to one is read, anything else is taken as
// missing, at once.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace filekinds {

enum class Kind { Regular, LinkToRegular, Pipe, LinkToDevice, Folder, Missing };

struct FileKind {
    const char* what;
    Kind kind;
    bool read;  // the contents reach the reader
    bool saved; // Save writes the settings there
};

inline constexpr FileKind fileKinds[] = {
    {"regular file", Kind::Regular, true, true},
    {"link to a regular file", Kind::LinkToRegular, true, true},
    {"pipe", Kind::Pipe, false, false},
    // A device that never ends, reached through a link.
    {"link to /dev/urandom", Kind::LinkToDevice, false, false},
    {"folder", Kind::Folder, false, false},
    {"missing", Kind::Missing, false, true},
};

// Where the link of LinkToRegular leads: another folder beside `path`'s.
inline std::filesystem::path LinkTarget(const std::filesystem::path& path) {
    return path.parent_path() / "elsewhere" / path.filename();
}

// Makes `path` of that kind; a regular file holds `contents`.
inline void Make(Kind kind, const std::filesystem::path& path, const std::string& contents) {
    namespace fs = std::filesystem;
    switch (kind) {
    case Kind::Regular:
        std::ofstream(path, std::ios::binary) << contents;
        break;
    case Kind::LinkToRegular:
        fs::create_directories(LinkTarget(path).parent_path());
        std::ofstream(LinkTarget(path), std::ios::binary) << contents;
        fs::create_symlink(fs::path("elsewhere") / path.filename(), path);
        break;
    case Kind::Pipe:
        mkfifo(path.c_str(), 0666);
        break;
    case Kind::LinkToDevice:
        fs::create_symlink("/dev/urandom", path);
        break;
    case Kind::Folder:
        fs::create_directory(path);
        break;
    case Kind::Missing:
        break;
    }
}

// A reader that waits in its open for a pipe's writer, or that reads a
// device without end, would hang the test instead of failing it. Should a
// reader still hold such a stream after a few seconds (a sound one never
// holds it that long), the guard ends the stream and notes that it had to:
// it opens a pipe's writing end for a moment, so a reader waiting in its open
// goes on, and it puts an empty file under every descriptor of this process
// open on the stream, so the reader's next read finds the end.
class ReaderGuard {
  public:
    explicit ReaderGuard(std::filesystem::path path)
        : path_(std::move(path)), thread_([this] { Watch(); }) {}
    ~ReaderGuard() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    ReaderGuard(const ReaderGuard&) = delete;
    ReaderGuard& operator=(const ReaderGuard&) = delete;

    bool HadToRelease() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return released_;
    }

  private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        std::chrono::milliseconds wait(3000);
        while (!wake_.wait_for(lock, wait, [this] { return done_; })) {
            if (EndStream()) released_ = true;
            wait = std::chrono::milliseconds(20);
        }
    }

    // Whether a reader held the stream that `path_` leads to.
    bool EndStream() const {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path stream = fs::canonical(path_, error);
        const fs::file_status status = fs::status(stream, error);
        if (error || !(fs::is_fifo(status) || fs::is_character_file(status))) return false;
        bool held = false;
        if (fs::is_fifo(status)) {
            // Succeeds only while a reader has the pipe open, as one waiting does.
            const int writer = open(stream.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            held = writer >= 0;
            if (held) close(writer);
        }
        for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
            std::error_code gone;
            if (fs::read_symlink(entry.path(), gone) != stream) continue;
            const int empty = open("/dev/null", O_RDONLY | O_CLOEXEC);
            dup2(empty, std::stoi(entry.path().filename().string()));
            close(empty);
            held = true;
        }
        return held;
    }

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    bool released_ = false;
    std::thread thread_; // last: starts once the rest is ready
};

} // namespace filekinds
