/*
 * Sets up and tears down every window test. init enters a new working folder, captures error boxes
 * and messages into errorBoxes and messages, resets the globals and opens the main window, and
 * cleanup undoes these in reverse. StartAgain reopens the window over reset globals in the same
 * folder. The other helpers drive the window by keys and mouse clicks and read back list boxes and
 * the settings file.
 */
#include "tests/calculator/QuelvoFixture.h"

#include "calculator/ProgramState.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/ListBox.h"
#include "platform/rtl/FormatSettings.h"
#include "settings/FileReplacement.h"

#include <QFile>
#include <QLineEdit>

namespace {
// Called by init, StartAgain and cleanup alike, so program state, number formats and the settings
// file's calls start over each time.
void ResetGlobals() {
    ResetProgramState();
    rtl::FormatSettings = rtl::TFormatSettings{};
    settings::ResetFileCalls();
}

const QString inifile = QString::fromLatin1(INIFILE);
} // namespace

void QuelvoTest::init() {
    workFolder_ = std::make_unique<testsupport::WorkFolder>();
    QVERIFY(workFolder_->Entered());
    boxes_ = std::make_unique<testsupport::CapturedBoxes>(errorBoxes, messages);
    ResetGlobals();
    OpenWindow();
}

void QuelvoTest::OpenWindow() {
    window_ = std::make_unique<TF_Quelvo>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get(), testsupport::windowWaitMs));
}

void QuelvoTest::StartAgain() {
    // The old window is destroyed first, so the globals are reset only once it is gone.
    window_.reset();
    ResetGlobals();
    OpenWindow();
}

void QuelvoTest::WriteInifile(const QByteArray& bytes) {
    QFile file(inifile);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Fails the test when fewer bytes than given were written.
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray QuelvoTest::InifileBytes() {
    QFile file(inifile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void QuelvoTest::cleanup() {
    // The window goes first, then the box capture, then the working folder: the reverse of init.
    window_.reset();
    boxes_.reset();
    workFolder_.reset();
    ResetGlobals();
}

void QuelvoTest::TypeLine(const QString& line) {
    // Both the target and the widget that receives the keys are the input line here; for the
    // decimals box they differ.
    testsupport::TypeInto(Window().E_infix, Window().E_infix, line);
}

void QuelvoTest::Calculate(const QString& line) {
    TypeLine(line);
    QTest::keyClick(Window().E_infix, Qt::Key_Return);
}

void QuelvoTest::TypeDecimals(const QString& text) {
    testsupport::TypeInto(Window().CB_fraction, Window().CB_fraction->lineEdit(), text);
}

void QuelvoTest::DoubleClick(QWidget* widget, QPoint position) {
    QTest::mousePress(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

void QuelvoTest::ClickRow(gui::TListBox* box, int row) {
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      box->visualItemRect(box->item(row)).center());
}

void QuelvoTest::DoubleClickRow(gui::TListBox* box, int row) {
    DoubleClick(box->viewport(), box->visualItemRect(box->item(row)).center());
}

QStringList QuelvoTest::Rows(const gui::TListBox* box) {
    QStringList rows;
    for (int row = 0; row < box->Count(); ++row)
        rows << box->Row(row);
    return rows;
}
