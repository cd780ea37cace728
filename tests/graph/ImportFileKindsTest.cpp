// Whatever lies under the name Quelvo.ini, the plotter's start-up ends at
// once: a regular file, or a link to one, is read, anything else is taken as
// missing, and the engine is made either way.
#include "tests/graph/VantroFixture.h"

#include "graph/ProgramState.h"
#include "tests/settings/FileKinds.h"

#include <iterator>

class ImportFileKindsTest : public VantroTest {
    Q_OBJECT

  private slots:
    void startUp_data();
    void startUp();
};

void ImportFileKindsTest::startUp_data() {
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < static_cast<int>(std::size(filekinds::fileKinds)); ++kind)
        QTest::newRow(filekinds::fileKinds[kind].what) << kind;
}

// Mended: a pipe of that name kept the plotter from ever showing its window.
void ImportFileKindsTest::startUp() {
    QFETCH(int, kind);
    const filekinds::FileKind& file = filekinds::fileKinds[kind];
    const std::string name = InFolder(QStringLiteral("Quelvo.ini")).toStdString();
    filekinds::Make(file.kind, name, "\xEF\xBB\xBF[Variables]\rk=3\r[Functions]\rf(x)=x^2\r");
    {
        const filekinds::ReaderGuard guard(name);
        Restart();
        QVERIFY2(!guard.HadToRelease(),
                 "the reader waited for a pipe or read a stream without end");
    }
    userVar->GoTo(0);
    userFunc->GoTo(0);
    QCOMPARE(userVar->HasCurrent(), file.read);
    QCOMPARE(userFunc->HasCurrent(), file.read);
    if (file.read) {
        QCOMPARE(userVar->GetName(), AnsiString("k"));
        QCOMPARE(userVar->GetValue(), 3.0);
        QCOMPARE(userFunc->GetValue(), AnsiString("x^2"));
    }
    QVERIFY(inoutfix != nullptr);
    QVERIFY(errorBoxes.isEmpty());
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<ImportFileKindsTest>(argc, argv);
}

#include "ImportFileKindsTest.moc"
