// Heavy plot requests end within the request's bound of work with a message,
// instead of freezing the window for minutes: a function the engine refuses,
// a heavy function across a wide picture, and many huge labels.
#include "tests/graph/VantroFixture.h"

#include "platform/gui/Edit.h"
#include "tests/graph/HeavyFunctions.h"

namespace {

constexpr QRgb red = qRgb(255, 0, 0);

int RedPixels(const QImage& picture, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (picture.pixel(x, y) == red) ++count;
    return count;
}

} // namespace

class HeavyPlotTest : public VantroTest {
    Q_OBJECT

  private:
    void SetFields(const char* width, const char* height, const char* expression) {
        Type(Options().E_imWidth, QString::fromLatin1(width));
        Type(Options().E_imHeight, QString::fromLatin1(height));
        Type(Options().E_expression, QString::fromLatin1(expression));
    }

  private slots:
    void refusedFunctionEndsTheCurveWithItsMessage();
    void heavyFunctionInAWidePictureStops();
    void manyHugeLabelsStop();
};

// r1 … r10 each call the next four times: every sample would take the engine
// to its bound and be refused. The first ends the curve, and its message is
// shown once.
void HeavyPlotTest::refusedFunctionEndsTheCurveWithItsMessage() {
    WriteSettings(QByteArray::fromStdString(FunctionsSection(CallChain("r", 11, 4))));
    Restart();
    SetFields("1000", "100", "r1(x)");
    CalcGraph();
    QCOMPARE(errorBoxes, QStringList{QStringLiteral("Recursion to high!")});
    QCOMPARE(RedPixels(Picture(), Picture().rect()), 0);
}

// Eight levels of four calls each stay just under the engine's bound, about a
// twentieth of a second a sample: the curve stops after a few dozen columns.
void HeavyPlotTest::heavyFunctionInAWidePictureStops() {
    WriteSettings(QByteArray::fromStdString(FunctionsSection(CallChain("u", 9, 4))));
    Restart();
    SetFields("8192", "30", "u1(x)/100000");
    CalcGraph();
    QCOMPARE(errorBoxes, QStringList{QStringLiteral("Plot stopped: it took too long")});
    QVERIFY(RedPixels(Picture(), QRect(7, 0, 10, 30)) > 0);
    QCOMPARE(RedPixels(Picture(), QRect(1000, 0, 7192, 30)), 0);
}

// Labels of size 32768, a label every 0.01: each fills much of the picture.
// The request stops among the y axis's labels, before the curve.
void HeavyPlotTest::manyHugeLabelsStop() {
    SetFields("2048", "2048", "x");
    Type(Options().E_Font, QStringLiteral("32768"));
    Type(Options().E_labelTicksX, QStringLiteral("0.01"));
    Type(Options().E_labelTicksY, QStringLiteral("0.01"));
    CalcGraph();
    QCOMPARE(errorBoxes, QStringList{QStringLiteral("Plot stopped: it took too long")});
    QCOMPARE(RedPixels(Picture(), Picture().rect()), 0);
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<HeavyPlotTest>(argc, argv);
}

#include "HeavyPlotTest.moc"
