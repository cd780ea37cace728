#pragma once
// What every window test stands on: a temporary working folder as the current
// directory, the error box and ShowMessage captured, every program global at its
// start value, and a new main window, shown and activated (so its start-up work
// has run). init() and cleanup() put all of it back.
#include "calculator/MainWindow.h"
#include "platform/gui/Application.h"
#include "tests/support/WindowTestSupport.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <memory>

class QListWidgetItem;
namespace gui {
class TListBox;
}

class QuelvoTest : public QObject {
    Q_OBJECT

  protected:
    TF_Quelvo& Window() const { return *window_; }

    // Replaces the input line by `line`, typed key by key.
    void TypeLine(const QString& line);
    // Types `line` and presses Enter in it.
    void Calculate(const QString& line);
    // Replaces the decimals box's text by `text`, typed key by key.
    void TypeDecimals(const QString& text);
    // Presses, releases, double-clicks and releases, as a user's double click.
    static void DoubleClick(QWidget* widget, QPoint position = QPoint());
    // Clicks or double-clicks the row of a list box.
    static void ClickRow(gui::TListBox* box, int row);
    static void DoubleClickRow(gui::TListBox* box, int row);
    static QStringList Rows(const gui::TListBox* box);

    QStringList errorBoxes;
    QStringList messages;

  private slots:
    void init();
    void cleanup();

  private:
    std::unique_ptr<testsupport::WorkFolder> workFolder_;
    std::unique_ptr<testsupport::CapturedBoxes> boxes_;
    std::unique_ptr<TF_Quelvo> window_;
};

// The application object is the program's own, so an exception that escapes a
// handler reaches the (captured) error box as in the program.
template <class Test> int RunQuelvoTest(int argc, char** argv) {
    gui::TApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
