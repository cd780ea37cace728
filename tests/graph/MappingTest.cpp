// World to pixels: the plot area's edges, and the platform's errors of a range
// of zero width and of overflow.
#include "graph/Drawing.h"
#include "graph/PlotParameters.h"
#include "tests/graph/PlotFixture.h"

#include <QTest>

#include <cmath>
#include <limits>

class MappingTest : public QObject {
    Q_OBJECT

  private slots:
    void edgesOfThePlotArea();
    void errors();
};

void MappingTest::edgesOfThePlotArea() {
    // The options window's start values: x and y from -10 to 10.
    const Plot plot(1905, 1000);
    minX = -10;
    maxX = 10;
    minY = -10;
    maxY = 10;
    struct Row {
        const char* why;
        double (*map)(double);
        double in;
        double out;
    };
    // The expected values fit column = 7 + (x - minX) * (1905 - 15) / (maxX - minX) and row = 7 +
    // (maxY - y) * (1000 - 15) / (maxY - minY): for x 0.01, 7 + 10.01 * 1890 / 20 gives 952.945,
    // and for y 10.1, 7 - 0.1 * 985 / 20 gives 2.075, above row 7.
    const Row rows[] = {
        {"minX at column 7", CalcX, -10, 7},
        {"maxX at imWidth1 - 8", CalcX, 10, 1897},
        {"origin column", CalcX, 0, 952},
        {"a position between pixels stays a double", CalcX, 0.01, 952.945},
        {"maxY at row 7", CalcY, 10, 7},
        {"minY at imHeight1 - 8", CalcY, -10, 992},
        {"above maxY: the top margin", CalcY, 10.1, 2.075},
        {"a NaN passes on quietly", CalcY, std::nan(""), std::nan("")},
    };
    for (const Row& row : rows) {
        const double out = row.map(row.in);
        // A NaN never equals anything, itself included, so NaN rows are checked with isnan and the
        // others within 1e-9.
        QVERIFY2(std::isnan(row.out) ? std::isnan(out) : std::abs(out - row.out) < 1e-9, row.why);
    }
}

void MappingTest::errors() {
    const Plot plot;
    struct Row {
        const char* why;
        double (*map)(double);
        double in;
        double min;
        double max;
        std::string error;
    };
    // Worked through: with min and max both 1, input 1 gives (1 - 1) / (1 - 1), input 2 gives 1 /
    // 0, and 1e308 - (-1e308) lies beyond the largest double.
    const Row rows[] = {
        {"zero width, at the minimum: 0 / 0", CalcX, 1, 1, 1, "Invalid floating point operation"},
        {"zero width, elsewhere", CalcX, 2, 1, 1, "Floating point division by zero"},
        {"zero height", CalcY, 0, 1, 1, "Floating point division by zero"},
        {"difference beyond the range", CalcX, 1e308, -1e308, 1e308, "Floating point overflow"},
        {"an infinity maps to an infinity quietly", CalcY, std::numeric_limits<double>::infinity(),
         0, 1, ""},
    };
    for (const Row& row : rows) {
        // Both axes take the row's range, so whichever of CalcX or CalcY the row names sees it.
        minX = minY = row.min;
        maxX = maxY = row.max;
        QVERIFY2(testsupport::PlatformErrorOf([&] { row.map(row.in); }) == row.error, row.why);
    }
}

QTEST_MAIN(MappingTest)
#include "MappingTest.moc"
