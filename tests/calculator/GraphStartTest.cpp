// Starting the graph program: a stand-in ./Vantro in the working folder
// records the folder it runs in and the arguments it gets.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/types.h>

namespace {

// Writes its folder, its number of arguments and each argument in brackets
// into "args", which appears whole.
const QByteArray standIn = "#!/bin/sh\n"
                           "{ pwd; echo $#; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; }"
                           " > args.part\n"
                           "mv args.part args\n";

QByteArray Recorded() {
    QFile file(QStringLiteral("args"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The process running the program file `path`, or 0.
pid_t ProcessOf(const QString& path) {
    const QString wanted = QFileInfo(path).canonicalFilePath();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (number &&
            QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() == wanted)
            return pid;
    }
    return 0;
}

// Its argument vector, each element ended by a zero byte.
QByteArray CommandLine(pid_t pid) {
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class GraphStartTest : public QuelvoTest {
    Q_OBJECT

  private slots:
    void lineBecomesTheOnlyArgument_data();
    void lineBecomesTheOnlyArgument();
    void missingProgramReportsNothing();
    void realGraphProgramStartsWithTheLine();
};

void GraphStartTest::lineBecomesTheOnlyArgument_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QByteArray>("arguments");
    QTest::newRow("trimmed") << "  sin(x)  " << QByteArray("1\n[sin(x)]\n");
    QTest::newRow("blanks inside") << "2 * x" << QByteArray("1\n[2 * x]\n");
    // The graph program drops what stands before the '='.
    QTest::newRow("assignment") << "a = x^2 + 1" << QByteArray("1\n[a = x^2 + 1]\n");
    QTest::newRow("quotes inside") << "f(\"x\") 'y'" << QByteArray("1\n[f(\"x\") 'y']\n");
    QTest::newRow("Windows-1252") << "x\u00B2" << QByteArray("1\n[x\xB2]\n");
    QTest::newRow("empty") << "" << QByteArray("0\n");
    QTest::newRow("blank") << "   " << QByteArray("0\n");
}

// The program runs in the calculator's folder; the window stays as it was.
void GraphStartTest::lineBecomesTheOnlyArgument() {
    QFETCH(QString, line);
    QFETCH(QByteArray, arguments);
    QFile program(QStringLiteral("Vantro"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write(standIn);
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TypeLine(line);
    QTest::mouseClick(Window().B_graphics, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("args")), 10000);
    QCOMPARE(Recorded(), QDir::currentPath().toUtf8() + "\n" + arguments);
    QCOMPARE(Window().E_infix->Text(), line);
    QCOMPARE(Names(*lines), QStringList{""});
    QVERIFY(errorBoxes.isEmpty() && messages.isEmpty());
}

void GraphStartTest::missingProgramReportsNothing() {
    TypeLine(QStringLiteral("sin(x)"));
    QTest::mouseClick(Window().B_graphics, Qt::LeftButton);
    QVERIFY(errorBoxes.isEmpty() && messages.isEmpty());
    QVERIFY(Window().E_result->Text().isEmpty());
    QCOMPARE(Window().E_infix->Text(), QStringLiteral("sin(x)"));
}

// The real graph program, started on the line, runs with it as its one
// argument (on the offscreen platform that the test passes on to it).
void GraphStartTest::realGraphProgramStartsWithTheLine() {
    QVERIFY(QFile::copy(QStringLiteral(VANTRO_FILE), QStringLiteral("Vantro")));
    TypeLine(QStringLiteral("  sin(x) * 2 "));
    QTest::mouseClick(Window().B_graphics, Qt::LeftButton);
    pid_t pid = 0;
    QTRY_VERIFY_WITH_TIMEOUT((pid = ProcessOf(QStringLiteral("Vantro"))) != 0, 10000);
    QCOMPARE(CommandLine(pid), QByteArray("Vantro\0sin(x) * 2\0", 18));
    // Still running a while later: it took the argument and opened its window.
    QTest::qWait(500);
    QCOMPARE(ProcessOf(QStringLiteral("Vantro")), pid);
    QCOMPARE(::kill(pid, SIGTERM), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ProcessOf(QStringLiteral("Vantro")), pid_t(0), 10000);
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<GraphStartTest>(argc, argv);
}

#include "GraphStartTest.moc"
