/*
 * Writes a QImage as an uncompressed 24-bit BMP through a raw file descriptor. Header builds the
 * 54 bytes of headers, and WritePicture turns rows, bottom first, into blue-green-red triples
 * padded to four bytes. Output writes everything through and retries interrupted writes.
 * SaveBitmapFile creates the file exclusively, and on any write or close failure it unlinks the
 * file and raises an error.
 */
#include "platform/gui/BitmapFile.h"

#include "platform/gui/TextConversion.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace gui {

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t infoHeaderSize = 40;
constexpr std::size_t headerSize = fileHeaderSize + infoHeaderSize;
constexpr int bitsPerPixel = 24;
// 96 pixels per inch.
constexpr std::uint32_t pixelsPerMetre = 3780;

// Owns the descriptor and closes it on destruction unless Close already has.
class Output {
  public:
    explicit Output(int fd) : fd_(fd) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool Write(const std::uint8_t* data, std::size_t size) {
        while (size > 0) {
            const ssize_t written = ::write(fd_, data, size);
            // A write interrupted by a signal is retried; any other failure, or zero bytes
            // written, fails the whole write.
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }

    // The descriptor becomes -1 first, so the destructor does not close it again; a failing close
    // counts as a failed write.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

  private:
    int fd_;
};

// Little-endian fields, as the format has them.
void Put16(std::uint8_t*& at, std::uint16_t value) {
    *at++ = static_cast<std::uint8_t>(value);
    *at++ = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::uint8_t*& at, std::uint32_t value) {
    Put16(at, static_cast<std::uint16_t>(value));
    Put16(at, static_cast<std::uint16_t>(value >> 16));
}

std::array<std::uint8_t, headerSize> Header(int width, int height, std::uint32_t rowSize) {
    // E.g. width 5, height 2: rows of 15 bytes pad to 16, giving 32 image bytes and a file size of
    // 86.
    const std::uint32_t imageSize = rowSize * static_cast<std::uint32_t>(height);
    std::array<std::uint8_t, headerSize> header{};
    std::uint8_t* at = header.data();
    *at++ = 'B';
    *at++ = 'M';
    Put32(at, static_cast<std::uint32_t>(headerSize) + imageSize);
    Put32(at, 0); // reserved
    Put32(at, static_cast<std::uint32_t>(headerSize));
    Put32(at, static_cast<std::uint32_t>(infoHeaderSize));
    Put32(at, static_cast<std::uint32_t>(width));
    Put32(at, static_cast<std::uint32_t>(height)); // positive: rows from the bottom up
    Put16(at, 1);                                  // planes
    Put16(at, bitsPerPixel);
    Put32(at, 0); // no compression
    Put32(at, imageSize);
    Put32(at, pixelsPerMetre);
    Put32(at, pixelsPerMetre);
    Put32(at, 0); // colours used: none, no palette
    Put32(at, 0); // important colours
    return header;
}

bool WritePicture(Output& out, const QImage& picture) {
    const int width = picture.width();
    const int height = picture.height();
    // Rows are padded to whole 32-bit words.
    const std::uint32_t rowSize = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const auto header = Header(width, height, rowSize);
    if (!out.Write(header.data(), header.size())) return false;
    std::vector<std::uint8_t> row(rowSize, 0);
    // The last scan line goes first, as the positive height in the header requires.
    for (int y = height - 1; y >= 0; --y) {
        // Format_RGB32 holds one QRgb per pixel, split here into its colour bytes; the row's
        // padding bytes stay zero from its initialization.
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::uint8_t* at = row.data();
        for (int x = 0; x < width; ++x) {
            *at++ = static_cast<std::uint8_t>(qBlue(pixels[x]));
            *at++ = static_cast<std::uint8_t>(qGreen(pixels[x]));
            *at++ = static_cast<std::uint8_t>(qRed(pixels[x]));
        }
        if (!out.Write(row.data(), row.size())) return false;
    }
    return true;
}

} // namespace

bool FileExists(const QString& fileName) {
    return QFileInfo(fileName).isFile();
}

void SaveBitmapFile(const QImage& picture, const QString& fileName) {
    // Returns before the file is created, so no empty file is left.
    if (picture.width() < 1 || picture.height() < 1) return;
    const QByteArray path = QFile::encodeName(fileName);
    // O_EXCL fails if anything of that name exists, a symbolic link included.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) throw rtl::EFCreateError(ToAnsi(fileName), std::strerror(errno));
    Output out(fd);
    // Close runs only after a complete write, because && skips it otherwise; the destructor then
    // closes the descriptor.
    const bool written =
        WritePicture(out, picture.convertToFormat(QImage::Format_RGB32)) && out.Close();
    if (!written) {
        ::unlink(path.constData());
        throw rtl::EWriteError();
    }
}

} // namespace gui
