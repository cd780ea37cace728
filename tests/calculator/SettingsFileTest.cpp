// Quelvo.ini: the exact bytes Save writes, what the start-up reads back, and
// saves that fail without touching the file the user had.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/CalculatorTexts.h"
#include "calculator/ProgramState.h"
#include "calculator/SettingsFile.h"
#include "platform/gui/BitBtn.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Label.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Panel.h"
#include "settings/FileReplacement.h"

#include <QApplication>
#include <QDir>

#include <cerrno>
#include <cmath>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

QStringList Functions() {
    return Entries(*userFunc, [](const List2<AnsiString>& list) {
        return gui::ToUnicode(list.GetName() + "=" + list.GetValue());
    });
}

QList<double> Values() {
    QList<double> all;
    ForEachNode(*userVar, [&all](const List2<double>& variable) { all << variable.GetValue(); });
    return all;
}

// Equal values, NaN equal to NaN.
bool SameValues(const QList<double>& a, const QList<double>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
}

QStringList FolderEntries() {
    return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

class SettingsFileTest : public QuelvoTest {
    Q_OBJECT

  private:
    void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // As a folder the user may not write refuses every new file in it; root
    // is never refused, so the test makes the system calls fail.
    static void RefuseNewFiles() {
        settings::TestSeamFileCalls().createNew = [](const char*, mode_t) {
            errno = EACCES;
            return -1;
        };
    }
    void Save() { Click(Window().B_save); }
    // Types each line and keeps it in the history with Down.
    void TypeHistory(const QStringList& texts) {
        for (const QString& text : texts) {
            TypeLine(text);
            Click(Window().B_down);
        }
    }
    void CheckHistoryAfterStart(const QStringList& saved) {
        QCOMPARE(Names(*lines), saved + QStringList{""});
        QCOMPARE(linesPos, saved.size() + 1);
        QCOMPARE(Window().L_line->Caption(), QString::number(saved.size() + 1));
    }

  private slots:
    void thirteenLines();
    void nineLinesAndTheirReading();
    void roundTrip();
    void infinitiesAndNanComeBack();
    void headersInsideTheHistory();
    void longLinesComeBackWhole();
    void reading_data();
    void reading();
    void saveThatCannotOpenLeavesAllAlone();
    void saveWhoseWritingFails_data();
    void saveWhoseWritingFails();
    void handEditedFilesLoseNothing_data();
    void handEditedFilesLoseNothing();
    void saveWithoutItsBackupSavesNothing();
    void saveInAReadOnlyFolder();
    void saveInAReadOnlyFolderOnAFullDisk();
    void saveThroughALink();
    void writerKeepsEveryEntryOnOneLine_data();
    void writerKeepsEveryEntryOnOneLine();
};

void SettingsFileTest::thirteenLines() {
    Calculate("a = 2.5");
    Click(Window().B_down);
    Calculate("f(x) = x^2");
    Click(Window().B_down);
    Click(Window().B_zoomUp);
    Save();
    QCOMPARE(InifileBytes(), QByteArray("[Variables]\r\n"
                                        "a=2.5\r\n"
                                        "\r\n"
                                        "[Functions]\r\n"
                                        "f(x)=x^2\r\n"
                                        "\r\n"
                                        "[Lines]\r\n"
                                        "a = 2.5\r\n"
                                        "f(x) = x^2\r\n"
                                        "\r\n" // the empty active line
                                        "\r\n"
                                        "[Options]\r\n"
                                        "zoom=10\r\n"));
    QCOMPARE(QApplication::focusWidget(), Window().E_infix);
    QCOMPARE(FolderEntries(), QStringList{"Quelvo.ini"});
}

// Empty lines are no history lines: the start-up's new line is the only one.
void SettingsFileTest::nineLinesAndTheirReading() {
    Save();
    const QByteArray nine =
        "[Variables]\r\n\r\n[Functions]\r\n\r\n[Lines]\r\n\r\n\r\n[Options]\r\nzoom=0\r\n";
    QCOMPARE(InifileBytes(), nine);
    StartAgain();
    QVERIFY(Names(*userVar).isEmpty());
    QVERIFY(Functions().isEmpty());
    CheckHistoryAfterStart({});
    QCOMPARE(zoomLevel, 0);
    Save();
    QCOMPARE(InifileBytes(), nine);
}

// The line being edited is saved; blanks of history lines stay, empty lines
// between them go; the lists and their boxes come back in order.
void SettingsFileTest::roundTrip() {
    Calculate("third = 1/3");
    Calculate("big = 1E+20");
    Calculate("#h(x) = x+1");
    Calculate("g(x,y) = x*y + third");
    TypeHistory({"  1 + 1  ", "emptied", "second"});
    Click(Window().B_up);
    Click(Window().B_up);
    TypeLine("");
    Click(Window().B_down);
    TypeLine("2*3 ; edited");
    Click(Window().B_down);
    Click(Window().B_zoomUp);
    Click(Window().B_zoomUp);
    Click(Window().B_shrink);
    TypeLine("last, not stored by Down");
    Save();
    StartAgain();
    QCOMPARE(Names(*userVar), (QStringList{"third", "big"}));
    QVERIFY(SameValues(Values(), {1.0 / 3, 1E20}));
    QCOMPARE(Functions(), (QStringList{"#h(x)=x+1", "g(x,y)=x*y + third"}));
    CheckHistoryAfterStart({"  1 + 1  ", "2*3 ; edited", "last, not stored by Down"});
    QCOMPARE(zoomLevel, 20);
    QCOMPARE(Window().E_infix->width(), 537 * 20 / 100 + 537);
    // The window starts shrunk whatever it was when saved.
    QCOMPARE(Window().B_shrink->Caption(), QStringLiteral("+"));
    QCOMPARE(Rows(Window().LB_values), (QStringList{"third = 0.3333333333", "big = 1E20"}));
    QCOMPARE(Rows(Window().LB_functions), QStringList{"g(x,y)"});
    Calculate("g(2, 3)");
    QCOMPARE(Window().E_result->Text(), QStringLiteral("6.3333333333"));
}

// Mended: the texts INF, -INF and NAN are read as the values they stand for.
// The NaN then ends the refill of the variable list with the platform's
// error, as any NaN does there, and the start-up still opens its line.
void SettingsFileTest::infinitiesAndNanComeBack() {
    userVar->Append("up", inf);
    userVar->Append("down", -inf);
    userVar->Append("none", notANumber);
    userVar->Append("tiny", 4.9406564584124654E-324);
    Save();
    QVERIFY(InifileBytes().startsWith("[Variables]\r\nup=INF\r\ndown=-INF\r\nnone=NAN\r\n"));
    StartAgain();
    QVERIFY(SameValues(Values(), {inf, -inf, notANumber, 4.9406564584124654E-324}));
    QCOMPARE(errorBoxes, QStringList{"Invalid floating point operation"});
    QCOMPARE(Rows(Window().LB_values), (QStringList{"up = INF", "down = -INF"}));
    CheckHistoryAfterStart({});
}

// A history line that reads as a header opens that section; one with a
// trailing blank is an ordinary line.
void SettingsFileTest::headersInsideTheHistory() {
    TypeHistory({"1+1", "[Lines] ", "[Options]", "zoom=30", "[Variables]", "v=7"});
    Save();
    StartAgain();
    CheckHistoryAfterStart({"1+1", "[Lines] "});
    QCOMPARE(Names(*userVar), QStringList{"v"});
    QCOMPARE(zoomLevel, 0); // 30 was applied, then the file's own zoom=0
}

// Mended: lines of any length, as the writer writes them. Also mended: the
// input line holds them whole, as the history needs.
void SettingsFileTest::longLinesComeBackWhole() {
    const AnsiString name(1000, 'n');
    const AnsiString body(50000, 'x');
    const QString history = QString(100000, u'h') + "+1";
    userVar->Append(name, 1);
    userFunc->Append("f(x)", body);
    Window().E_infix->SetText(history);
    Save();
    StartAgain();
    QCOMPARE(Names(*userVar), QStringList{gui::ToUnicode(name)});
    QCOMPARE(Functions(), QStringList{gui::ToUnicode("f(x)=" + body)});
    CheckHistoryAfterStart({history});
    Click(Window().B_up);
    QCOMPARE(Window().E_infix->Text(), history);
}

void SettingsFileTest::reading_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QString>("error");
    const QStringList none;
    QTest::newRow("three history lines, bare LF, no end of the last line")
        << QByteArray("[Lines]\n1\n  \n3") << none << QList<double>{} << none
        << QStringList{"1", "  ", "3"} << 0 << "";
    QTest::newRow("atof of values")
        << QByteArray("[Variables]\r\na=1.5E-5\r\nb = 12abc\r\nc=abc\r\nd=-0.25\r\nno equals\r\n")
        << QStringList{"a", "b", "c", "d"} << QList<double>{1.5E-5, 12, 0, -0.25} << none << none
        << 0 << "";
    QTest::newRow("function with empty head, twice the same name")
        << QByteArray("[Functions]\r\n=x\r\nf(x) = x+1\r\nf(x)=2\r\n") << none << QList<double>{}
        << QStringList{"=x", "f(x)=x+1", "f(x)=2"} << none << 0 << "";
    QTest::newRow("lines before any header, sections repeated in any order")
        << QByteArray("a=1\r\n[Options]\r\nzoom=10\r\n[Variables]\r\nb=2\r\n[Lines]\r\nx\r\n"
                      "[Variables]\r\nc=3\r\n")
        << QStringList{"b", "c"} << QList<double>{2, 3} << none << QStringList{"x"} << 10 << "";
    QTest::newRow("zoom trimmed") << QByteArray("[Options]\r\n  zoom  =  30 \r\n") << none
                                  << QList<double>{} << none << none << 30 << "";
    QTest::newRow("capital Zoom ignored") << QByteArray("[Options]\r\nZoom=30\r\n") << none
                                          << QList<double>{} << none << none << 0 << "";
    QTest::newRow("negative zoom is 0") << QByteArray("[Options]\r\nzoom=-20\r\n") << none
                                        << QList<double>{} << none << none << 0 << "";
    QTest::newRow("last zoom stays") << QByteArray("[Options]\r\nzoom=30\r\nzoom=20\r\n") << none
                                     << QList<double>{} << none << none << 20 << "";
    // Mended: beyond the bound a level could overflow zoom's 32-bit products.
    QTest::newRow("zoom bounded") << QByteArray("[Options]\r\nzoom=2147483647\r\n") << none
                                  << QList<double>{} << none << none << maxZoomLevel << "";
    // The reading ends at the value; what was read before stays, and the
    // history still gets its active line.
    QTest::newRow("zoom of letters")
        << QByteArray("[Variables]\r\na=1\r\n[Lines]\r\nkept\r\n[Options]\r\nzoom=abc\r\n"
                      "[Variables]\r\nb=2\r\n")
        << QStringList{"a"} << QList<double>{1} << none << QStringList{"kept"} << 0
        << "'abc' is not a valid integer value";
    QTest::newRow("empty zoom") << QByteArray("[Options]\r\nzoom=\r\n") << none << QList<double>{}
                                << none << none << 0 << "'' is not a valid integer value";
    QTest::newRow("zoom beyond 32 bits")
        << QByteArray("[Options]\r\nzoom=10\r\nzoom=2147483648\r\n") << none << QList<double>{}
        << none << none << 10 << "'2147483648' is not a valid integer value";
}

void SettingsFileTest::reading() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, variables);
    QFETCH(QList<double>, values);
    QFETCH(QStringList, functions);
    QFETCH(QStringList, history);
    QFETCH(int, zoom);
    QFETCH(QString, error);
    WriteInifile(file);
    StartAgain();
    QCOMPARE(Names(*userVar), variables);
    QVERIFY(SameValues(Values(), values));
    QCOMPARE(Functions(), functions);
    CheckHistoryAfterStart(history);
    QCOMPARE(zoomLevel, zoom);
    QCOMPARE(errorBoxes, error.isEmpty() ? QStringList{} : QStringList{error});
    QCOMPARE(Window().LB_values->Count(), variables.size());
}

// As a read-only file would: nothing written, the history untouched, the
// focus where it was.
void SettingsFileTest::saveThatCannotOpenLeavesAllAlone() {
    WriteInifile("[Lines]\r\nold\r\n");
    StartAgain();
    settings::TestSeamFileCalls().open = [](const char*, int, mode_t) {
        errno = EACCES;
        return -1;
    };
    TypeLine("typed");
    Save();
    QCOMPARE(Window().E_result->Text(), QStringLiteral("Error opening Quelvo.ini"));
    QCOMPARE(InifileBytes(), QByteArray("[Lines]\r\nold\r\n"));
    QCOMPARE(Names(*lines), (QStringList{"old", ""}));
    QCOMPARE(QApplication::focusWidget(), Window().B_save);
    QCOMPARE(FolderEntries(), QStringList{"Quelvo.ini"});
}

void SettingsFileTest::saveWhoseWritingFails_data() {
    QTest::addColumn<int>("writtenBeforeFailure");
    QTest::newRow("at once") << 0;
    QTest::newRow("half-way") << 40;
}

// Mended: a disk that fills up half-way is reported, and the old file stays
// whole (the temporary file is removed).
void SettingsFileTest::saveWhoseWritingFails() {
    QFETCH(int, writtenBeforeFailure);
    const QByteArray old = "[Lines]\r\nold\r\n";
    WriteInifile(old);
    StartAgain();
    for (int i = 0; i < 30; ++i)
        userVar->Append("v" + std::to_string(i), i);
    auto room = std::make_shared<std::size_t>(writtenBeforeFailure);
    settings::TestSeamFileCalls().write = [room](int descriptor, const void* data,
                                                 std::size_t size) -> ssize_t {
        if (*room == 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t part = std::min(size, *room);
        *room -= part;
        return ::write(descriptor, data, part);
    };
    Save();
    QCOMPARE(Window().E_result->Text(), QStringLiteral("Error writing Quelvo.ini"));
    QCOMPARE(InifileBytes(), old);
    QCOMPARE(FolderEntries(), QStringList{"Quelvo.ini"});
    settings::ResetFileCalls();
    Save();
    QVERIFY(InifileBytes().startsWith("[Variables]\r\nv0=0\r\n"));
}

void SettingsFileTest::handEditedFilesLoseNothing_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("backup");
    QTest::addColumn<QByteArrayList>("saved"); // lines the new file holds
    QTest::addColumn<QString>("error");
    // Mended: each of these lost sections, mostly without a word.
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Variables]\r\na=1\r\n[Functions]\r\nf(x)=x+1\r\n"
                      "[Lines]\r\n2*a\r\n")
        << false << QByteArrayList{"a=1", "f(x)=x+1", "2*a"} << "";
    QTest::newRow("lone CR")
        << QByteArray("[Variables]\ra=1\r[Functions]\rf(x)=x+1\r[Lines]\r2*a\r[Options]\rzoom=10\r")
        << false << QByteArrayList{"a=1", "f(x)=x+1", "2*a", "zoom=10"} << "";
    QTest::newRow("error early in the file")
        << QByteArray("[Options]\r\nzoom=abc\r\n[Variables]\r\na=1\r\n[Lines]\r\n2*a\r\n") << true
        << QByteArrayList{} << "'abc' is not a valid integer value";
    QTest::newRow("header in lower case") << QByteArray("[variables]\r\na=1\r\n[Lines]\r\n2*a\r\n")
                                          << true << QByteArrayList{"2*a"} << "";
    QTest::newRow("lower-case header inside a section")
        << QByteArray("[Variables]\r\nb=2\r\n[functions]\r\nf(x)=x\r\n") << true
        << QByteArrayList{"b=2"} << "";
    QTest::newRow("option of another name") << QByteArray("[Options]\r\nzoom=10\r\ncolour=red\r\n")
                                            << true << QByteArrayList{"zoom=10"} << "";
    // Save writes a history line that reads as a header; what followed it
    // is then passed over, so it is kept too.
    QTest::newRow("history line read as a header")
        << QByteArray("[Lines]\r\n1+1\r\n[Options]\r\n2+2\r\n") << true << QByteArrayList{"1+1"}
        << "";
    // What Save itself writes, blank lines above it and lines without '='
    // of blanks only: nothing of it is lost.
    QTest::newRow("blank lines anywhere")
        << QByteArray(" \r\n\t\r\n[Variables]\r\na=1\r\n  \r\n\r\n[Functions]\r\n\r\n"
                      "[Lines]\r\n\r\n\r\n[Options]\r\nzoom=0\r\n")
        << false << QByteArrayList{"a=1"} << "";
}

// Mended: every entry of a hand-edited file is in Quelvo.ini or, when the
// start-up could not read all of it, in the Quelvo.ini.bak that the first Save
// of the run keeps, telling so in the status line.
void SettingsFileTest::handEditedFilesLoseNothing() {
    QFETCH(QByteArray, file);
    QFETCH(bool, backup);
    QFETCH(QByteArrayList, saved);
    QFETCH(QString, error);
    WriteInifile(file);
    StartAgain();
    QCOMPARE(errorBoxes, error.isEmpty() ? QStringList{} : QStringList{error});
    Save();
    QVERIFY(Window().E_result->Text().isEmpty());
    const QByteArrayList written = InifileBytes().split('\n');
    for (const QByteArray& line : saved)
        QVERIFY2(written.contains(line + '\r'), line.constData());
    QFile kept(QStringLiteral("Quelvo.ini.bak"));
    QCOMPARE(kept.exists(), backup);
    QCOMPARE(Window().StatusPanel->Caption(),
             backup ? gui::ToUnicode(texts::KeptSettingsBackupAs) + "Quelvo.ini.bak"
                    : gui::ToUnicode(STATUSTEXT));
    if (!backup) return;
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), file);
    kept.close();
    // Only the first Save of the run: the backup keeps the file as it was.
    Calculate("later = 1");
    Save();
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), file);
    QVERIFY(InifileBytes().contains("later=1"));
}

// When the backup cannot be made the file is not replaced, so nothing is lost;
// a later Save that can make it goes on.
void SettingsFileTest::saveWithoutItsBackupSavesNothing() {
    const QByteArray file = "note above the headers\r\n[Lines]\r\nold\r\n";
    WriteInifile(file);
    StartAgain();
    RefuseNewFiles();
    TypeLine("typed");
    Save();
    QCOMPARE(Window().E_result->Text(), QStringLiteral("Error writing Quelvo.ini.bak"));
    QCOMPARE(InifileBytes(), file);
    QCOMPARE(Names(*lines), (QStringList{"old", ""}));
    QCOMPARE(FolderEntries(), QStringList{"Quelvo.ini"});
    settings::ResetFileCalls();
    Save();
    QCOMPARE(FolderEntries(), (QStringList{"Quelvo.ini", "Quelvo.ini.bak"}));
    QVERIFY(InifileBytes().contains("[Lines]\r\nold\r\ntyped\r\n"));
}

// Mended: a writable Quelvo.ini in a folder the user may not write could not
// be saved.
void SettingsFileTest::saveInAReadOnlyFolder() {
    WriteInifile("[Lines]\r\nan old line, longer than the new file's lines\r\n");
    StartAgain();
    RefuseNewFiles();
    Calculate("a = 1");
    Save();
    QCOMPARE(Window().E_result->Text(), QStringLiteral("1")); // no error
    QVERIFY(InifileBytes().startsWith("[Variables]\r\na=1\r\n"));
    QVERIFY(InifileBytes().endsWith("[Options]\r\nzoom=0\r\n"));
    QCOMPARE(FolderEntries(), QStringList{"Quelvo.ini"});
    // Without the file, nothing can be written there.
    QVERIFY(QFile::remove(QStringLiteral("Quelvo.ini")));
    Window().E_result->SetText("");
    Save();
    QCOMPARE(Window().E_result->Text(), QStringLiteral("Error opening Quelvo.ini"));
    QVERIFY(FolderEntries().isEmpty());
}

// Mended: written in place on a full disk, a Save that grew the file wrote its
// first block over the old contents and stopped there, cutting it mid-line.
void SettingsFileTest::saveInAReadOnlyFolderOnAFullDisk() {
    const QByteArray old = "[Lines]\r\nold\r\n[Options]\r\nzoom=0\r\n";
    WriteInifile(old);
    StartAgain();
    RefuseNewFiles();
    settings::TestSeamFileCalls().reserve = [](int, off_t, off_t) { return ENOSPC; };
    for (int i = 0; i < 300; ++i)
        userVar->Append("v" + std::to_string(i), i);
    Save();
    QCOMPARE(Window().E_result->Text(), QStringLiteral("Error writing Quelvo.ini"));
    QCOMPARE(InifileBytes(), old);
    QCOMPARE(FolderEntries(), QStringList{"Quelvo.ini"});
}

// Mended: Save replaced the link by a plain file, and the file it led to kept
// the old contents.
void SettingsFileTest::saveThroughALink() {
    QVERIFY(QDir::current().mkdir(QStringLiteral("elsewhere")));
    QFile target(QStringLiteral("elsewhere/Quelvo.ini"));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("[Variables]\r\nk=3\r\n");
    target.close();
    QVERIFY(QFile::link(QStringLiteral("elsewhere/Quelvo.ini"), QStringLiteral("Quelvo.ini")));
    StartAgain();
    QCOMPARE(Names(*userVar), QStringList{"k"});
    Calculate("m = 4");
    Save();
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("Quelvo.ini")),
             QDir::current().absoluteFilePath(QStringLiteral("elsewhere/Quelvo.ini")));
    QVERIFY(target.open(QIODevice::ReadOnly));
    QVERIFY(target.readAll().startsWith("[Variables]\r\nk=3\r\nm=4\r\n"));
    QCOMPARE(QDir(QStringLiteral("elsewhere")).entryList(QDir::Files), QStringList{"Quelvo.ini"});
}

void SettingsFileTest::writerKeepsEveryEntryOnOneLine_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QByteArray>("lines");
    QTest::newRow("none")
        << QByteArray("v") << QByteArray("f(x)") << QByteArray("x+1") << QByteArray(" 1 + 1 ")
        << QByteArray("v=2\r\n\r\n[Functions]\r\nf(x)=x+1\r\n\r\n[Lines]\r\n 1 + 1 \r\n");
    QTest::newRow("LF, CR LF and a lone CR")
        << QByteArray("v\nw") << QByteArray("f(x)") << QByteArray("x+1\r\n+2")
        << QByteArray("1+1\r2")
        << QByteArray("v\r\n\r\n[Functions]\r\nf(x)=x+1\r\n\r\n[Lines]\r\n1+1\r\n");
    // The line is cut where an edit would cut the typed definition.
    QTest::newRow("break in the head")
        << QByteArray("\rv") << QByteArray("f\n(x)") << QByteArray("x") << QByteArray("\n1+1")
        << QByteArray("\r\n\r\n[Functions]\r\nf\r\n\r\n[Lines]\r\n\r\n");
}

// Mended, as a last guard behind the single-line edits: a line break inside an
// entry would have split it into lines of other meanings (a header, say).
void SettingsFileTest::writerKeepsEveryEntryOnOneLine() {
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, history);
    QFETCH(QByteArray, lines);
    SettingsContents contents;
    contents.userVar.Append(variable.toStdString(), 2);
    contents.userFunc.Append(head.toStdString(), body.toStdString());
    contents.lines.Append(history.toStdString(), 0);
    SettingsLists lists = contents.Lists();
    QCOMPARE(QByteArray::fromStdString(SettingsText(lists, 0)),
             "[Variables]\r\n" + lines + "\r\n[Options]\r\nzoom=0\r\n");
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<SettingsFileTest>(argc, argv);
}

#include "SettingsFileTest.moc"
