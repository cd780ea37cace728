// Saving a picture as a 24-bit BMP file: the bytes of the format, the pixels
// read back, exclusive creation, and what a failing write leaves.
#include "platform/gui/BitmapFile.h"

#include "platform/rtl/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdint>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// A picture whose every pixel differs from its neighbours in all three colours.
QImage Pattern(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y + 11) % 256));
    return picture;
}

// Assembles a little-endian 32-bit field by reading from its last byte back to its first, so each
// earlier byte lands below the ones shifted up before it; the bytes 36 00 00 00 give 54.
std::uint32_t Field32(const QByteArray& bytes, int at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Little-endian 16-bit field with the low byte first; 18 00 gives 24.
std::uint16_t Field16(const QByteArray& bytes, int at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// A file that cannot be opened reads as an empty array, so a missing file compares like an empty
// one.
QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The platform error's text, or "" when none is raised.
std::string ErrorOfSaving(const QImage& picture, const QString& fileName) {
    // Only rtl::EStreamError is turned into text; any other exception leaves the test slot and
    // fails it.
    try {
        gui::SaveBitmapFile(picture, fileName);
    } catch (const rtl::EStreamError& e) {
        return e.what();
    }
    return "";
}

} // namespace

class BitmapFileTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void headerAndRowsOfTheFormat();
    void pixelsReadBackEqual();
    void anExistingNameIsNeverWritten();
    void aFolderThatIsMissingCannotHoldTheFile();
    void aFailingWriteLeavesNoFile();
    void aPictureWithoutPixelsWritesNothing();
    void fileExistsOnlyForFiles();

  private:
    QTemporaryDir folder_;
};

// QTest runs init before every slot, and removing and recreating the folder means each test starts
// with none of its file names present.
void BitmapFileTest::init() {
    QVERIFY(folder_.isValid());
    QDir(folder_.path()).removeRecursively();
    QVERIFY(QDir().mkpath(folder_.path()));
}

void BitmapFileTest::headerAndRowsOfTheFormat() {
    struct Case {
        int width;
        int height;
        int rowSize; // 3 bytes a pixel, padded to whole 4-byte words
    };
    // Each row is 3 bytes a pixel rounded up to a multiple of 4: width 1 gives 3, padded to 4;
    // width 4 gives 12, already whole; width 5 gives 15, padded to 16.
    const Case cases[] = {{1, 1, 4}, {3, 2, 12}, {4, 1, 12}, {5, 3, 16}};
    for (const Case& c : cases) {
        const QString name =
            folder_.filePath(QStringLiteral("%1x%2.bmp").arg(c.width).arg(c.height));
        const QImage picture = Pattern(c.width, c.height);
        gui::SaveBitmapFile(picture, name);
        const QByteArray bytes = Contents(name);
        const int imageSize = c.rowSize * c.height;
        // 54 is a 14-byte file header plus a 40-byte info header, so the pixels start at offset 54
        // and the file is 54 + rowSize * height bytes; for 5x3 that is 54 + 48 = 102.
        QCOMPARE(bytes.size(), 54 + imageSize);
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(Field32(bytes, 2), std::uint32_t(54 + imageSize));
        QCOMPARE(Field32(bytes, 10), 54u);
        QCOMPARE(Field32(bytes, 14), 40u);
        QCOMPARE(Field32(bytes, 18), std::uint32_t(c.width));
        QCOMPARE(Field32(bytes, 22), std::uint32_t(c.height)); // bottom-up
        QCOMPARE(Field16(bytes, 26), 1);
        QCOMPARE(Field16(bytes, 28), 24);
        QCOMPARE(Field32(bytes, 30), 0u);
        QCOMPARE(Field32(bytes, 34), std::uint32_t(imageSize));
        // The first row of the file is the picture's last, blue first.
        const QRgb corner = picture.pixel(0, c.height - 1);
        QCOMPARE(static_cast<std::uint8_t>(bytes[54]), std::uint8_t(qBlue(corner)));
        QCOMPARE(static_cast<std::uint8_t>(bytes[55]), std::uint8_t(qGreen(corner)));
        QCOMPARE(static_cast<std::uint8_t>(bytes[56]), std::uint8_t(qRed(corner)));
        // The bytes between 3 * width and rowSize must be zero; for width 5 only byte 15 of the
        // row is checked.
        for (int pad = 3 * c.width; pad < c.rowSize; ++pad)
            QCOMPARE(bytes[54 + pad], '\0');
    }
}

void BitmapFileTest::pixelsReadBackEqual() {
    // 123 pixels make 369 bytes a row, padded to 372, so the read-back also covers the padding.
    const QImage picture = Pattern(123, 45);
    // The content decides, not the extension.
    const QString name = folder_.filePath(QStringLiteral("picture.png"));
    gui::SaveBitmapFile(picture, name);
    // The format is named because the extension says PNG while the bytes are BMP.
    const QImage read(name, "BMP");
    QCOMPARE(read.size(), picture.size());
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
}

void BitmapFileTest::anExistingNameIsNeverWritten() {
    const QString file = folder_.filePath(QStringLiteral("taken.bmp"));
    const QString link = folder_.filePath(QStringLiteral("link.bmp"));
    const QString linkTarget = folder_.filePath(QStringLiteral("not-there-yet.bmp"));
    {
        QFile taken(file);
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("keep me");
    }
    // The link points to a file that does not exist yet, so an open that followed it would create
    // the target.
    QVERIFY(QFile::link(linkTarget, link));
    struct Case {
        const char* why;
        QString name;
    };
    const Case cases[] = {
        {"a file", file},
        {"a link to nothing, which would be followed", link},
    };
    for (const Case& c : cases)
        QVERIFY2(ErrorOfSaving(Pattern(4, 4), c.name) ==
                     "Cannot create file \"" + c.name.toStdString() + "\". File exists",
                 c.why);
    QCOMPARE(Contents(file), QByteArray("keep me"));
    // Neither refused save changed anything: the first file keeps its bytes and the link's target
    // never appeared.
    QVERIFY(!QFile::exists(linkTarget));
}

void BitmapFileTest::aFolderThatIsMissingCannotHoldTheFile() {
    const QString name = folder_.filePath(QStringLiteral("missing/picture.bmp"));
    QCOMPARE(ErrorOfSaving(Pattern(4, 4), name),
             "Cannot create file \"" + name.toStdString() + "\". No such file or directory");
}

// A file size limit makes the write fail part way, as a full disk would.
void BitmapFileTest::aFailingWriteLeavesNoFile() {
    const QString name = folder_.filePath(QStringLiteral("large.bmp"));
    rlimit before{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
    // SIGXFSZ is ignored because its default action ends the process; ignored, the write over the
    // limit fails with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // 1000 bytes is far below the 54 + 600 * 200 = 120054 bytes a 200x200 picture needs, so the
    // write fails after the header.
    small.rlim_cur = 1000;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    const std::string error = ErrorOfSaving(Pattern(200, 200), name);
    // The limit and the handler are restored before any comparison, because a failed QCOMPARE
    // returns at once and would leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    QCOMPARE(error, std::string("Stream write error"));
    // The partly written file is gone, not left truncated.
    QVERIFY(!QFile::exists(name));
}

void BitmapFileTest::aPictureWithoutPixelsWritesNothing() {
    const QString name = folder_.filePath(QStringLiteral("empty.bmp"));
    // A null picture and one of width 0 both return without creating the file and without
    // throwing.
    gui::SaveBitmapFile(QImage(), name);
    gui::SaveBitmapFile(QImage(0, 5, QImage::Format_RGB32), name);
    QVERIFY(!QFile::exists(name));
}

void BitmapFileTest::fileExistsOnlyForFiles() {
    const QString file = folder_.filePath(QStringLiteral("file.bmp"));
    // Creates an empty file; whether it opened is checked through FileExists below.
    QFile(file).open(QIODevice::WriteOnly);
    QVERIFY(gui::FileExists(file));
    // The folder itself exists but is not a file.
    QVERIFY(!gui::FileExists(folder_.path()));
    QVERIFY(!gui::FileExists(folder_.filePath(QStringLiteral("none.bmp"))));
}

QTEST_MAIN(BitmapFileTest)
#include "BitmapFileTest.moc"
