// Vantro started with a line that reads like one of Qt's options, as Quelvo's
// Graphics starts it for the line -reverse. The application object is made
// from that command line as Vantro's entry point makes it: the line is the
// expression and nothing else, and the windows keep their left-to-right
// layout (Qt would take -reverse as its option and mirror them).
#include "tests/graph/VantroFixture.h"

#include "platform/gui/CheckBox.h"
#include "platform/gui/Edit.h"

#include <QGuiApplication>

#include <iterator>

namespace {
char program[] = "Vantro";
char line[] = "-reverse";
char* arguments[] = {program, line, nullptr};

constexpr QRgb red = qRgb(255, 0, 0);
} // namespace

class QtOptionLineTest : public VantroTest {
    Q_OBJECT

  private slots:
    void lineIsTheExpressionAndTheLayoutStaysLeftToRight();
};

void QtOptionLineTest::lineIsTheExpressionAndTheLayoutStaysLeftToRight() {
    Restart({program, line});
    QCOMPARE(Options().E_expression->Text(), QString::fromLatin1(line));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(Options().layoutDirection(), Qt::LeftToRight);
    QCOMPARE(Options().CB_clear->layoutDirection(), Qt::LeftToRight);
    // Plotted as an expression: "reverse" is no name the engine knows, so
    // every sample is dropped, without a message.
    StandardPlot(Options().E_expression->Text());
    QVERIFY(errorBoxes.isEmpty());
    for (int y = 0; y < Picture().height(); ++y)
        for (int x = 0; x < Picture().width(); ++x)
            QVERIFY(Picture().pixel(x, y) != red);
}

int main(int argc, char** argv) {
    gui::TApplication application(static_cast<int>(std::size(arguments)) - 1, arguments);
    QtOptionLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QtOptionLineTest.moc"
