// A plot is bounded like one calculation: a sample that the engine refuses as
// too much work ends the curve with its message, and the whole request stops
// with "Plot stopped: it took too long" once its work passes the bound, at the
// same place every time. The plots of the benches stay far below the bound.
#include "graph/PlotWork.h"
#include "engine/EvaluationWork.h"
#include "graph/PlotParameters.h"
#include "tests/graph/HeavyFunctions.h"
#include "tests/graph/PlotFixture.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr gui::TColor red = 0x0000FF;

void Define(Plot& plot, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        plot.Engine().infix = line;
        plot.Engine().ToPostfix("");
    }
}

// The message that ends the drawing, or "" when it draws whole.
QString Outcome(const std::function<void()>& draw) {
    try {
        draw();
    } catch (const std::exception& e) {
        return QString::fromLatin1(e.what());
    }
    return QString();
}

// The work of one evaluation of `line`, whatever its outcome.
std::int64_t EvaluationWork(Plot& plot, const AnsiString& line) {
    const std::int64_t before = EvaluationWorkDone();
    Outcome([&] {
        plot.Engine().infix = line;
        plot.Engine().ToPostfix("");
        plot.Engine().ToResult(2);
    });
    return EvaluationWorkDone() - before;
}

const QString tooLong = QStringLiteral("Plot stopped: it took too long");

} // namespace

class PlotWorkTest : public QObject {
    Q_OBJECT

  private slots:
    void refusedSampleEndsTheCurve_data();
    void refusedSampleEndsTheCurve();
    void curveStopsAtTheSamePlaceEveryTime();
    void axesStopWhereTheyAre();
    void benchPlotsStayFarBelowTheBound_data();
    void benchPlotsStayFarBelowTheBound();
};

void PlotWorkTest::refusedSampleEndsTheCurve_data() {
    QTest::addColumn<std::vector<std::string>>("functions");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("calls nested too deep")
        << std::vector<std::string>{"g(x)=g(x)"} << QByteArray("g(x)");
    // 4^10 calls: the engine's own work bound refuses it.
    QTest::newRow("too much work") << CallChain("r", 11, 4) << QByteArray("r1(x)");
}

// Every sample would be refused alike; one is evaluated, and the message is
// raised once, where it had been dropped silently per sample.
void PlotWorkTest::refusedSampleEndsTheCurve() {
    QFETCH(std::vector<std::string>, functions);
    QFETCH(QByteArray, line);
    Plot plot;
    Define(plot, functions);
    const std::int64_t oneSample = EvaluationWork(plot, line.toStdString());
    PlotWork work(plot.Canvas());
    QCOMPARE(Outcome([&] { plot.Curve(line.toStdString(), work); }),
             QStringLiteral("Recursion to high!"));
    QVERIFY(work.Done() < oneSample + 100);
    QCOMPARE(plot.Count(plot.Picture().rect(), red), 0);
}

// A small bound stops the curve part way, and a second plot stops at the same
// sample: the count depends on the plot alone.
void PlotWorkTest::curveStopsAtTheSamePlaceEveryTime() {
    constexpr std::int64_t bound = 3000;
    QImage pictures[2];
    for (QImage& picture : pictures) {
        Plot plot;
        PlotWork work(plot.Canvas(), bound);
        QCOMPARE(Outcome([&] { plot.Curve("sin(x)*x", work); }), tooLong);
        QVERIFY(work.Done() > bound && work.Done() < bound + 100);
        QVERIFY(plot.Count(QRect(7, 0, 10, 143), red) > 0);
        QCOMPARE(plot.Count(QRect(200, 0, 71, 143), red), 0);
        picture = plot.Picture();
    }
    QCOMPARE(pictures[0], pictures[1]);
}

// Labels count too: a walk of many labels stops at a tick, and the x axis
// after it is never drawn.
void PlotWorkTest::axesStopWhereTheyAre() {
    constexpr std::int64_t bound = 10000;
    QImage pictures[2];
    for (QImage& picture : pictures) {
        Plot plot;
        labelTicksX = labelTicksY = 0.0625;
        PlotWork work(plot.Canvas(), bound);
        QCOMPARE(Outcome([&] { plot.Axes(work); }), tooLong);
        QVERIFY(work.Done() > bound && work.Done() < bound + 1000);
        QCOMPARE(plot.Count(QRect(240, 71, 30, 1), 0x000000), 0);
        picture = plot.Picture();
    }
    QCOMPARE(pictures[0], pictures[1]);
}

void PlotWorkTest::benchPlotsStayFarBelowTheBound_data() {
    QTest::addColumn<std::vector<std::string>>("functions");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("sin(x)*x") << std::vector<std::string>() << QByteArray("sin(x)*x");
    QTest::newRow("a chain of ten calls") << CallChain("f", 10, 1) << QByteArray("f1(x)");
}

// A full-screen picture with grid lines, labels and the curve.
void PlotWorkTest::benchPlotsStayFarBelowTheBound() {
    QFETCH(std::vector<std::string>, functions);
    QFETCH(QByteArray, line);
    Plot plot(1905, 1000);
    minX = minY = -10;
    maxX = maxY = 10;
    gridLines = true;
    Define(plot, functions);
    PlotWork work(plot.Canvas());
    QCOMPARE(Outcome([&] {
                 plot.Axes(work);
                 plot.Curve(line.toStdString(), work);
             }),
             QString());
    QVERIFY2(work.Done() < maxPlotWork / 10, std::to_string(work.Done()).c_str());
}

QTEST_MAIN(PlotWorkTest)
#include "PlotWorkTest.moc"
