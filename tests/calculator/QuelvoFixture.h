#pragma once
// What every window test stands on: a temporary working folder as the current
// directory, the error box and ShowMessage captured, every program global at its
// start value, the settings file's system calls the real ones, and a new main
// window, shown and activated (so its start-up work has run). init() and
// cleanup() put all of it back.
#include "calculator/MainWindow.h"
#include "engine/List2.h"
#include "platform/gui/Application.h"
#include "platform/gui/TextConversion.h"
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

    // Ends the program and starts it again in the same folder: a new window
    // over new lists, its start-up reading what Quelvo.ini holds then.
    void StartAgain();
    // Quelvo.ini in the working folder: written whole, or read whole ("" when
    // missing).
    static void WriteInifile(const QByteArray& bytes);
    static QByteArray InifileBytes();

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
    void OpenWindow();

    std::unique_ptr<testsupport::WorkFolder> workFolder_;
    std::unique_ptr<testsupport::CapturedBoxes> boxes_;
    std::unique_ptr<TF_Quelvo> window_;
};

// Every node of a list in order, each as `entry` shows the current node.
template <class T, class Entry> QStringList Entries(List2<T>& list, Entry entry) {
    QStringList all;
    ForEachNode(list, [&](const List2<T>& node) { all << entry(node); });
    return all;
}

template <class T> QStringList Names(List2<T>& list) {
    return Entries(list, [](const List2<T>& l) { return gui::ToUnicode(l.GetName()); });
}
