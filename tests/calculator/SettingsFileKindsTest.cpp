// Whatever lies under the name Quelvo.ini, the start-up ends at once: a
// regular file, or a link to one, is read, anything else is taken as missing;
// Save writes only where a regular file is or none.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "tests/settings/FileKinds.h"

#include <QFile>

#include <iterator>

class SettingsFileKindsTest : public QuelvoTest {
    Q_OBJECT

  private slots:
    void startUpAndSave_data();
    void startUpAndSave();
};

void SettingsFileKindsTest::startUpAndSave_data() {
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < static_cast<int>(std::size(filekinds::fileKinds)); ++kind)
        QTest::newRow(filekinds::fileKinds[kind].what) << kind;
}

// Mended: a pipe of that name froze the window, a link to an endless device
// kept it busy for ever.
void SettingsFileKindsTest::startUpAndSave() {
    QFETCH(int, kind);
    const filekinds::FileKind& file = filekinds::fileKinds[kind];
    filekinds::Make(file.kind, INIFILE, "[Variables]\r\nk=3\r\n[Lines]\r\nold\r\n");
    {
        const filekinds::ReaderGuard guard(INIFILE);
        StartAgain();
        QVERIFY2(!guard.HadToRelease(),
                 "the reader waited for a pipe or read a stream without end");
    }
    QCOMPARE(Names(*userVar), file.read ? QStringList{"k"} : QStringList{});
    QCOMPARE(Names(*lines), file.read ? (QStringList{"old", ""}) : QStringList{""});
    QVERIFY(errorBoxes.isEmpty());
    TypeLine("typed");
    QTest::mouseClick(Window().B_save, Qt::LeftButton);
    QCOMPARE(Window().E_result->Text(),
             file.saved ? QString() : QStringLiteral("Error opening Quelvo.ini"));
    // Read by the test only where it cannot block.
    if (file.saved) QVERIFY(InifileBytes().contains("\r\ntyped\r\n\r\n[Options]"));
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<SettingsFileKindsTest>(argc, argv);
}

#include "SettingsFileKindsTest.moc"
