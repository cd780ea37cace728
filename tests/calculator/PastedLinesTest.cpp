// Text pasted into the input line keeps its first line only, so the lines
// after a break never reach the history, the function list or Quelvo.ini, and
// the next start reads back no variable or zoom that rode on a paste.
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"

#include <QApplication>
#include <QClipboard>

class PastedLinesTest : public QuelvoTest {
    Q_OBJECT

  private slots:
    void pasteKeepsTheFirstLine_data();
    void pasteKeepsTheFirstLine();
};

void PastedLinesTest::pasteKeepsTheFirstLine_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("functions");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("historyAfterStart");
    QTest::newRow("a variable rides on the paste")
        << "sin(1)\n[Variables]\nevil=42"
        << "sin(1)" << QStringList()
        << QByteArray("[Variables]\r\n\r\n[Functions]\r\n\r\n[Lines]\r\nsin(1)\r\n\r\n"
                      "[Options]\r\nzoom=0\r\n")
        << QStringList{"sin(1)", ""};
    // The history line "[Options]" is read back as a header, as any such line.
    QTest::newRow("the zoom rides on the paste, CR LF")
        << "[Options]\r\nzoom=500"
        << "[Options]" << QStringList()
        << QByteArray("[Variables]\r\n\r\n[Functions]\r\n\r\n[Lines]\r\n[Options]\r\n\r\n"
                      "[Options]\r\nzoom=0\r\n")
        << QStringList{""};
    QTest::newRow("a function definition with a variable after it")
        << "f(x)=2*x\n[Variables]\nevil=42"
        << "f(x)=2*x" << QStringList{"f(x)"}
        << QByteArray("[Variables]\r\n\r\n[Functions]\r\nf(x)=2*x\r\n\r\n[Lines]\r\nf(x)=2*x\r\n"
                      "\r\n[Options]\r\nzoom=0\r\n")
        << QStringList{"f(x)=2*x", ""};
}

void PastedLinesTest::pasteKeepsTheFirstLine() {
    QFETCH(QString, pasted);
    QFETCH(QString, line);
    QFETCH(QStringList, functions);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, historyAfterStart);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(Window().E_infix, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Window().E_infix->Text(), line);
    QTest::keyClick(Window().E_infix, Qt::Key_Return);
    QTest::mouseClick(Window().B_save, Qt::LeftButton);
    QCOMPARE(Names(*lines), QStringList{line});
    QCOMPARE(Names(*userFunc), functions);
    QCOMPARE(InifileBytes(), file);

    StartAgain();
    QCOMPARE(Names(*lines), historyAfterStart);
    QCOMPARE(Names(*userVar), QStringList());
    QCOMPARE(zoomLevel, 0);
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<PastedLinesTest>(argc, argv);
}

#include "PastedLinesTest.moc"
