// Saving the picture: refused before any plot, the dialog's title, extension
// and filter, a 24-bit BMP whose pixels are the picture's, an existing name
// refused, and a write error in the default error box.
#include "tests/graph/VantroFixture.h"

#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PictureSavingTest : public VantroTest {
    Q_OBJECT

  private slots:
    void beforeAnyPlotOnlyAMessage();
    void savedFileIsA24BitBmpOfThePicture();
    void aNameWithoutExtensionGetsBmp();
    void secondSaveUnderTheSameNameIsRefused();
    void cancelWritesNothing();
    void aFailedRequestLeavesNothingToSave();
    void aFileThatCannotBeCreatedGoesToTheErrorBox();

  private:
    void Save() { QTest::mouseClick(Options().B_save, Qt::LeftButton); }
};

void PictureSavingTest::beforeAnyPlotOnlyAMessage() {
    Save();
    QCOMPARE(messages, QStringList{QStringLiteral("First click 'Show graph'")});
    QCOMPARE(saveDialogs, 0);
}

void PictureSavingTest::savedFileIsA24BitBmpOfThePicture() {
    StandardPlot(QStringLiteral("sin(x)*x"));
    saveAnswer = InFolder(QStringLiteral("curve.bmp"));
    Save();
    QCOMPARE(saveDialogs, 1);
    QCOMPARE(dialogTitle, QStringLiteral("Save Image"));
    QCOMPARE(dialogDefaultExt, QStringLiteral("bmp"));
    QCOMPARE(dialogFilter, QStringLiteral("Bmp files (*.bmp)|*.BMP"));
    const QByteArray bytes = Contents(*saveAnswer);
    QCOMPARE(bytes.mid(28, 2), QByteArray("\x18\x00", 2)); // 24 bits per pixel
    QCOMPARE(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), Picture());
    QVERIFY(messages.isEmpty() && errorBoxes.isEmpty());
}

// The extension comes from the dialog before the file is looked for.
void PictureSavingTest::aNameWithoutExtensionGetsBmp() {
    StandardPlot(QStringLiteral("x"));
    QFile(InFolder(QStringLiteral("picture"))).open(QIODevice::WriteOnly);
    saveAnswer = InFolder(QStringLiteral("picture"));
    Save();
    QVERIFY(messages.isEmpty());
    QVERIFY(QImage(InFolder(QStringLiteral("picture.bmp")), "BMP") == Picture());
    QCOMPARE(Contents(InFolder(QStringLiteral("picture"))), QByteArray());
}

// Accepting the offered name the second time: the first file stays as it
// was, although the picture has changed since.
void PictureSavingTest::secondSaveUnderTheSameNameIsRefused() {
    StandardPlot(QStringLiteral("x"));
    saveAnswer = InFolder(QStringLiteral("twice.bmp"));
    Save();
    const QByteArray first = Contents(*saveAnswer);
    QVERIFY(!first.isEmpty());
    Type(Options().E_expression, QStringLiteral("-x"));
    CalcGraph();
    saveAnswer.reset();
    Save();
    QCOMPARE(saveDialogs, 2);
    QCOMPARE(dialogOfferedName, InFolder(QStringLiteral("twice.bmp")));
    QCOMPARE(messages, QStringList{QStringLiteral("File already exists")});
    QCOMPARE(Contents(InFolder(QStringLiteral("twice.bmp"))), first);
}

void PictureSavingTest::cancelWritesNothing() {
    StandardPlot(QStringLiteral("x"));
    cancelSave = true;
    Save();
    QCOMPARE(saveDialogs, 1);
    QVERIFY(messages.isEmpty() && errorBoxes.isEmpty());
    QVERIFY(QDir(InFolder(QStringLiteral("."))).entryList(QDir::Files).isEmpty());
}

// The request set the flag but failed before anything reached the picture.
void PictureSavingTest::aFailedRequestLeavesNothingToSave() {
    Type(Options().E_origX, QStringLiteral("abc"));
    CalcGraph();
    QCOMPARE(errorBoxes.size(), 1);
    saveAnswer = InFolder(QStringLiteral("nothing.bmp"));
    Save();
    QCOMPARE(saveDialogs, 1);
    QVERIFY(!QFile::exists(*saveAnswer));
    QVERIFY(messages.isEmpty());
    QCOMPARE(errorBoxes.size(), 1);
}

void PictureSavingTest::aFileThatCannotBeCreatedGoesToTheErrorBox() {
    StandardPlot(QStringLiteral("x"));
    saveAnswer = InFolder(QStringLiteral("missing/curve.bmp"));
    Save();
    QCOMPARE(errorBoxes, QStringList{QStringLiteral("Cannot create file \"") + *saveAnswer +
                                     QStringLiteral("\". No such file or directory")});
    QVERIFY(messages.isEmpty());
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<PictureSavingTest>(argc, argv);
}

#include "PictureSavingTest.moc"
