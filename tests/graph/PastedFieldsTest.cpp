// Vantro's fields hold one line: a pasted text keeps what stands before its
// first line break, and the plot uses that.
#include "tests/graph/VantroFixture.h"

#include "graph/PlotParameters.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"

#include <QApplication>
#include <QClipboard>

class PastedFieldsTest : public VantroTest {
    Q_OBJECT

  private slots:
    void pasteKeepsTheFirstLine();
};

void PastedFieldsTest::pasteKeepsTheFirstLine() {
    // For the combo box, focus goes to the box while the text lands in its line edit.
    struct Case {
        QWidget* focus;
        QLineEdit* line;
        const char* pasted;
        const char* kept;
    };
    const Case cases[] = {
        {Options().E_expression, Options().E_expression, "sin(1)\n[Variables]\nevil=42", "sin(1)"},
        {Options().E_Font, Options().E_Font, "12\r\n[Options]\r\nzoom=500", "12"},
        {Options().CB_color, Options().CB_color->lineEdit(), "Blue\nRed\nAqua", "Blue"},
    };
    for (const Case& c : cases) {
        // The field has to start empty, since the check expects the kept line alone.
        testsupport::TypeInto(c.focus, c.line, QString());
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        // The second case shows that a CR LF break is cut at the CR as well.
        QTest::keyClick(c.line, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(c.line->text(), QString::fromLatin1(c.kept));
    }
    // The pasted text selects the list item that reads the same.
    QCOMPARE(Options().CB_color->ItemIndex(), 12);
    CalcGraph();
    QCOMPARE(QString::fromLatin1(expression.c_str()), QStringLiteral("sin(1)"));
    QCOMPARE(fontsize, 12.0);
    // Red is 0x0000FF in this byte order, so 0xFF0000 is the pasted Blue.
    QCOMPARE(colorIm, gui::TColor{0xFF0000});
    // The pasted section lines never reach the request as fields.
    QCOMPARE(errorBoxes, QStringList());
}

int main(int argc, char** argv) {
    return testsupport::RunWindowTest<PastedFieldsTest>(argc, argv);
}

#include "PastedFieldsTest.moc"
