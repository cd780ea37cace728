// Starting the graph program: a stand-in ./Vantro in the working folder
// records the folder it runs in and the arguments it gets.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <string>
#include <vector>

namespace {

// Writes its folder, its number of arguments and each argument in brackets
// into "args", which appears whole.
const QByteArray standIn = "#!/bin/sh\n"
                           "{ pwd; echo $#; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; }"
                           " > args.part\n"
                           "mv args.part args\n";

// Presses Graphics with the started program's output going to `log` in the
// working folder, never to the test's own.
void PressGraphics(TF_Quelvo& window, const std::string& log = "/dev/null") {
    testsupport::OutputKeptFromChildren kept(log);
    QTest::mouseClick(window.B_graphics, Qt::LeftButton);
}

// The command line of the one program running in the working folder, once
// it can be read ("" while there is none or it is still being loaded).
QByteArray StartedCommandLine() {
    const std::vector<pid_t> started = testsupport::ProcessesIn(QDir::currentPath().toStdString());
    return started.size() == 1 ? QByteArray::fromStdString(testsupport::CommandLine(started[0]))
                               : QByteArray();
}

// Waits until `condition` holds while the started program runs in the working
// folder; whether it held. Ends at once when nothing was started.
bool WhileStartedRuns(const std::function<bool()>& condition) {
    return testsupport::WaitWhileRunningIn(QDir::currentPath().toStdString(), condition);
}

QByteArray FileBytes(const QString& name) {
    QFile file(name);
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
    PressGraphics(Window());
    QVERIFY(WhileStartedRuns([] { return QFile::exists(QStringLiteral("args")); }));
    QCOMPARE(FileBytes(QStringLiteral("args")), QDir::currentPath().toUtf8() + "\n" + arguments);
    QCOMPARE(Window().E_infix->Text(), line);
    QCOMPARE(Names(*lines), QStringList{""});
    QVERIFY(errorBoxes.isEmpty() && messages.isEmpty());
}

void GraphStartTest::missingProgramReportsNothing() {
    TypeLine(QStringLiteral("sin(x)"));
    PressGraphics(Window());
    QVERIFY(errorBoxes.isEmpty() && messages.isEmpty());
    QVERIFY(Window().E_result->Text().isEmpty());
    QCOMPARE(Window().E_infix->Text(), QStringLiteral("sin(x)"));
}

// The real graph program, started on the line, runs with it as its one
// argument (on the offscreen platform that the test passes on to it) and
// paints its window; the working folder's end stops it, whatever the outcome.
void GraphStartTest::realGraphProgramStartsWithTheLine() {
    QVERIFY(QFile::copy(QStringLiteral(VANTRO_FILE), QStringLiteral("Vantro")));
    TypeLine(QStringLiteral("  sin(x) * 2 "));
    // Qt reads its logging rules at start, so only the started program logs
    // its painting.
    const bool hadRules = qEnvironmentVariableIsSet("QT_LOGGING_RULES");
    const QByteArray rules = qgetenv("QT_LOGGING_RULES");
    qputenv("QT_LOGGING_RULES", "qt.widgets.painting=true");
    PressGraphics(Window(), "log");
    if (hadRules)
        qputenv("QT_LOGGING_RULES", rules);
    else
        qunsetenv("QT_LOGGING_RULES");
    const QByteArray started("Vantro\0sin(x) * 2\0", 18);
    WhileStartedRuns([&started] { return StartedCommandLine() == started; });
    QCOMPARE(StartedCommandLine(), started);
    QVERIFY(WhileStartedRuns(
        [] { return FileBytes(QStringLiteral("log")).contains("Painting and flushing"); }));
    QCOMPARE(StartedCommandLine(), started);
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<GraphStartTest>(argc, argv);
}

#include "GraphStartTest.moc"
