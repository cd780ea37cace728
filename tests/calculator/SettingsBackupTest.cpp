// The backup that the first Save of a run keeps when the start-up could not
// read all of Quelvo.ini, or could not open it: the old file's bytes and mode,
// as Quelvo.ini.bak beside the name Quelvo.ini, whatever had the backup's name
// before (under a free name where that is Quelvo.ini itself), and the status
// line telling so.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/CalculatorTexts.h"
#include "calculator/ProgramState.h"
#include "calculator/Settings.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Panel.h"
#include "settings/FileCalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The start-up passes over its first line, so the first Save keeps the file.
const QByteArray partlyRead = "a note above the headers\r\n[Lines]\r\nold\r\n";
const QString backup = QStringLiteral("Quelvo.ini.bak");

void Put(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray Bytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int ModeOf(const QString& name) {
    struct stat status {};
    return stat(QFile::encodeName(name).constData(), &status) == 0 ? status.st_mode & 07777 : -1;
}

QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
}

} // namespace

class SettingsBackupTest : public QuelvoTest {
    Q_OBJECT

  private:
    // Types a line and saves, as the user would after a start-up that passed
    // over a line; the Save keeps the backup as `keptAs` and says so.
    void TypeAndSave(const QString& keptAs = backup) {
        TypeLine("typed");
        QTest::mouseClick(Window().B_save, Qt::LeftButton);
        QVERIFY(Window().E_result->Text().isEmpty());
        QCOMPARE(Window().StatusPanel->Caption(),
                 gui::ToUnicode(texts::KeptSettingsBackupAs) + keptAs);
    }

  private slots:
    void whatHasTheBackupsNameIsReplaced_data();
    void whatHasTheBackupsNameIsReplaced();
    void aLinkedFileIsKeptBesideTheLink();
    void aBackupsNameThatIsTheFileItselfIsLeftAlone_data();
    void aBackupsNameThatIsTheFileItselfIsLeftAlone();
    void aFileThatCannotBeReadIsKept();
    void aFileRemovedMeanwhileIsNotSaidToBeKept();
};

void SettingsBackupTest::whatHasTheBackupsNameIsReplaced_data() {
    QTest::addColumn<QString>("linkTo"); // what Quelvo.ini.bak is: a link to it, or a file
    QTest::addColumn<int>("mode");       // Quelvo.ini's
    // Mended: the backup was written through the link, into the file it led
    // to, while the status line said it was kept.
    QTest::newRow("link to a file elsewhere") << "elsewhere/victim" << 0644;
    QTest::newRow("link to Quelvo.ini itself") << "Quelvo.ini" << 0644;
    // Mended: the backup of a file only its owner could read was open to all.
    QTest::newRow("private file, older backup open to all") << "" << 0600;
}

void SettingsBackupTest::whatHasTheBackupsNameIsReplaced() {
    QFETCH(QString, linkTo);
    QFETCH(int, mode);
    QVERIFY(QDir::current().mkdir(QStringLiteral("elsewhere")));
    Put(QStringLiteral("elsewhere/victim"), "the victim's own");
    WriteInifile(partlyRead);
    QCOMPARE(chmod(INIFILE, static_cast<mode_t>(mode)), 0);
    if (linkTo.isEmpty()) {
        Put(backup, "an older backup");
        QCOMPARE(chmod(QFile::encodeName(backup).constData(), 0666), 0);
    } else {
        QVERIFY(QFile::link(linkTo, backup));
    }
    StartAgain();
    TypeAndSave();
    QVERIFY(!QFileInfo(backup).isSymLink());
    QCOMPARE(Bytes(backup), partlyRead);
    QCOMPARE(ModeOf(backup), mode);
    QCOMPARE(Bytes(QStringLiteral("elsewhere/victim")), QByteArray("the victim's own"));
    QCOMPARE(EntriesOf(QStringLiteral("elsewhere")), QStringList{"victim"});
    QVERIFY(InifileBytes().contains("[Lines]\r\nold\r\ntyped\r\n"));
    QCOMPARE(EntriesOf(QStringLiteral(".")), (QStringList{"elsewhere", "Quelvo.ini", backup}));
}

// Mended: the backup of a linked Quelvo.ini lay beside the file the link led
// to, under that file's name, while the status line named Quelvo.ini.bak.
void SettingsBackupTest::aLinkedFileIsKeptBesideTheLink() {
    QVERIFY(QDir::current().mkdir(QStringLiteral("elsewhere")));
    Put(QStringLiteral("elsewhere/settings.ini"), partlyRead);
    QVERIFY(QFile::link(QStringLiteral("elsewhere/settings.ini"), QStringLiteral("Quelvo.ini")));
    StartAgain();
    TypeAndSave();
    QCOMPARE(Bytes(backup), partlyRead);
    QCOMPARE(EntriesOf(QStringLiteral("elsewhere")), QStringList{"settings.ini"});
    QVERIFY(QFileInfo(QStringLiteral("Quelvo.ini")).isSymLink());
    QVERIFY(
        Bytes(QStringLiteral("elsewhere/settings.ini")).contains("[Lines]\r\nold\r\ntyped\r\n"));
}

void SettingsBackupTest::aBackupsNameThatIsTheFileItselfIsLeftAlone_data() {
    QTest::addColumn<bool>("symbolic"); // Quelvo.ini a link to Quelvo.ini.bak, else a hard link
    // Mended: the backup went into Quelvo.ini.bak and the Save wrote over it
    // through the link, while the status line said the old file was kept.
    QTest::newRow("Quelvo.ini a link to Quelvo.ini.bak") << true;
    QTest::newRow("both names of one file") << false;
}

// The old file is kept under a free name beside them, which the status line
// gives.
void SettingsBackupTest::aBackupsNameThatIsTheFileItselfIsLeftAlone() {
    QFETCH(bool, symbolic);
    Put(backup, partlyRead);
    if (symbolic)
        QVERIFY(QFile::link(backup, QStringLiteral("Quelvo.ini")));
    else
        QCOMPARE(link("Quelvo.ini.bak", INIFILE), 0);
    StartAgain();
    TypeAndSave(QStringLiteral("Quelvo.ini.bak.1"));
    QCOMPARE(Bytes(QStringLiteral("Quelvo.ini.bak.1")), partlyRead);
    QCOMPARE(QFileInfo(QStringLiteral("Quelvo.ini")).isSymLink(), symbolic);
    QVERIFY(InifileBytes().contains("[Lines]\r\nold\r\ntyped\r\n"));
    QCOMPARE(EntriesOf(QStringLiteral(".")),
             (QStringList{"Quelvo.ini", backup, QStringLiteral("Quelvo.ini.bak.1")}));
}

// Mended: a Quelvo.ini the user may write but not read was replaced by the
// first Save, and all it held was gone. The start-up still says nothing; the
// Save keeps the file unread, under the backup's name.
void SettingsBackupTest::aFileThatCannotBeReadIsKept() {
    const QByteArray held = "[Variables]\r\nk=3\r\n[Lines]\r\nunread\r\n";
    WriteInifile(held);
    QCOMPARE(chmod(INIFILE, 0200), 0);
    // As the start-up meets it: root, whom no mode stops, is refused here.
    settings::TestSeamFileCalls().open = [](const char* path, int flags, mode_t mode) {
        if ((flags & O_ACCMODE) == O_RDONLY && std::string_view(path) == INIFILE) {
            errno = EACCES;
            return -1;
        }
        return ::open(path, flags, mode);
    };
    QVERIFY(!ReadInifile());
    QVERIFY(errorBoxes.isEmpty());
    QCOMPARE(Window().StatusPanel->Caption(), gui::ToUnicode(STATUSTEXT));
    TypeAndSave();
    settings::ResetFileCalls();
    QCOMPARE(Bytes(backup), held);
    QCOMPARE(ModeOf(backup), 0200);
    QVERIFY(InifileBytes().contains("[Lines]\r\ntyped\r\n"));
    QCOMPARE(EntriesOf(QStringLiteral(".")), (QStringList{"Quelvo.ini", backup}));
}

// Mended: the status line said the old file was kept as Quelvo.ini.bak,
// where there was none.
void SettingsBackupTest::aFileRemovedMeanwhileIsNotSaidToBeKept() {
    WriteInifile(partlyRead);
    StartAgain();
    QVERIFY(QFile::remove(QStringLiteral("Quelvo.ini")));
    TypeLine("typed");
    QTest::mouseClick(Window().B_save, Qt::LeftButton);
    QVERIFY(Window().E_result->Text().isEmpty());
    QCOMPARE(Window().StatusPanel->Caption(), gui::ToUnicode(STATUSTEXT));
    QCOMPARE(EntriesOf(QStringLiteral(".")), QStringList{"Quelvo.ini"});
    QVERIFY(InifileBytes().contains("[Lines]\r\nold\r\ntyped\r\n"));
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<SettingsBackupTest>(argc, argv);
}

#include "SettingsBackupTest.moc"
