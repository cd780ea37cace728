// What the plotter takes from the calculator's settings file: the user
// variables and functions only, and the engine either way.
#include "tests/graph/VantroFixture.h"

#include "graph/ProgramState.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/Edit.h"
#include "tests/support/PictureTestSupport.h"

#include <QFile>

#include <utility>
#include <vector>

namespace {

template <class T> std::vector<std::pair<AnsiString, T>> Entries(List2<T>& list) {
    std::vector<std::pair<AnsiString, T>> entries;
    for (int i = 0;; ++i) {
        list.GoTo(i);
        if (!list.HasCurrent()) return entries;
        entries.emplace_back(list.GetName(), list.GetValue());
    }
}

// All four sections as the calculator writes them, with lines of its history
// and options that must stay the calculator's own.
const QByteArray allFourSections = "[Variables]\r\n"
                                   "k=3\r\n"
                                   "small=1.5E-5\r\n"
                                   "\r\n"
                                   "[Functions]\r\n"
                                   "f(x)=x^2\r\n"
                                   "g(x,y)=x*y\r\n"
                                   "\r\n"
                                   "[Lines]\r\n"
                                   "a = 5\r\n"
                                   "h(x) = x\r\n"
                                   "\r\n"
                                   "[Options]\r\n"
                                   "zoom=30\r\n";

} // namespace

class SettingsImportTest : public VantroTest {
    Q_OBJECT

  private slots:
    void onlyVariablesAndFunctionsAreImported();
    void linesAreSplitAndTrimmedLikeTheCalculatorsReader();
    void anImportedVariablePlots();
    void withoutAFileTheEngineStillPlots();
    void destroyingTheGraphWindowFreesTheEngineAndTheLists();
};

void SettingsImportTest::onlyVariablesAndFunctionsAreImported() {
    WriteSettings(allFourSections);
    Restart();
    const std::vector<std::pair<AnsiString, double>> variables = {{"k", 3}, {"small", 1.5E-5}};
    const std::vector<std::pair<AnsiString, AnsiString>> functions = {{"f(x)", "x^2"},
                                                                      {"g(x,y)", "x*y"}};
    QVERIFY(Entries(*userVar) == variables);
    QVERIFY(Entries(*userFunc) == functions);
    QVERIFY(inoutfix != nullptr);
    QVERIFY(errorBoxes.isEmpty());
}

void SettingsImportTest::linesAreSplitAndTrimmedLikeTheCalculatorsReader() {
    WriteSettings("k = 1\n" // above every header: no section
                  "[Variables]\n"
                  "  a =  2.5 \n"
                  "b=12abc\n" // the longest number that reads
                  "no equals sign\n"
                  "a=7\n"          // no look-up: a second entry
                  "[Variables] \n" // not a header: a line without '='
                  "[Functions]\n"
                  "p(x) = x + 1 = 2\n" // split at the first '='
                  "=x\n");             // an empty head is taken as it is
    Restart();
    const std::vector<std::pair<AnsiString, double>> variables = {{"a", 2.5}, {"b", 12}, {"a", 7}};
    const std::vector<std::pair<AnsiString, AnsiString>> functions = {{"p(x)", "x + 1 = 2"},
                                                                      {"", "x"}};
    QVERIFY(Entries(*userVar) == variables);
    QVERIFY(Entries(*userFunc) == functions);
}

void SettingsImportTest::anImportedVariablePlots() {
    WriteSettings(allFourSections);
    Restart();
    StandardPlot(QStringLiteral("3*x"));
    const QImage slopeThree = Picture().copy();
    Options().CB_clear->SetChecked(true);
    Type(Options().E_expression, QStringLiteral("k*x"));
    CalcGraph();
    QCOMPARE(Picture(), slopeThree);
    // The line runs through the origin: column 135, row 71.
    QCOMPARE(Picture().pixel(135, 71), qRgb(255, 0, 0));
    QVERIFY(errorBoxes.isEmpty());
}

// x^2 draws its curve; a name that is not defined gives none, silently.
void SettingsImportTest::withoutAFileTheEngineStillPlots() {
    QVERIFY(inoutfix != nullptr);
    Options().CB_axis->SetChecked(false);
    StandardPlot(QStringLiteral("x^2"));
    QCOMPARE(Picture().pixel(135, 71), qRgb(255, 0, 0));
    Options().CB_clear->SetChecked(true);
    Type(Options().E_expression, QStringLiteral("k*x"));
    CalcGraph();
    QCOMPARE(Picture(), testsupport::WhitePicture(Picture().size()));
    QVERIFY(errorBoxes.isEmpty());
}

void SettingsImportTest::destroyingTheGraphWindowFreesTheEngineAndTheLists() {
    WriteSettings(allFourSections);
    Restart();
    Graph().FormDestroy(&Graph());
    QVERIFY(inoutfix == nullptr);
    QVERIFY(userVar == nullptr);
    QVERIFY(userFunc == nullptr);
    // Nothing is saved: the plotter only reads the calculator's file.
    QFile file(InFolder(QStringLiteral("Quelvo.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), allFourSections);
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<SettingsImportTest>(argc, argv);
}

#include "SettingsImportTest.moc"
