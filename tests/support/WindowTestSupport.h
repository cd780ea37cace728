#pragma once
// What the window test fixtures share: a temporary working folder as the
// current directory, and the default error box and ShowMessage captured into
// lists. Each puts back what it changed when it goes.
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Form.h"
#include "tests/support/ProcessSupport.h"

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

// How long a window test waits for the window system before it fails: a
// bound for a loaded machine, never a wait a passing test pays.
constexpr int windowWaitMs = 30000;

// A new temporary folder as the current directory. When it goes, every
// program still running in it (started by the test) is ended first, whatever
// the test's outcome.
class WorkFolder {
  public:
    WorkFolder() : previous_(QDir::currentPath()) {
        entered_ = folder_.isValid() && QDir::setCurrent(folder_.path());
    }
    ~WorkFolder() {
        if (folder_.isValid()) EndProcessesIn(folder_.path().toStdString());
        QDir::setCurrent(previous_);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool Entered() const { return entered_; }
    // A file name in the folder.
    QString FilePath(const QString& name) const { return folder_.filePath(name); }

  private:
    QString previous_;
    QTemporaryDir folder_;
    bool entered_ = false;
};

class CapturedBoxes {
  public:
    CapturedBoxes(QStringList& errorBoxes, QStringList& messages) {
        errorBoxes.clear();
        messages.clear();
        gui::SetErrorBoxHook([&errorBoxes](const QString& text) { errorBoxes << text; });
        gui::SetShowMessageHook([&messages](const QString& text) { messages << text; });
    }
    ~CapturedBoxes() {
        gui::SetErrorBoxHook({});
        gui::SetShowMessageHook({});
    }
    CapturedBoxes(const CapturedBoxes&) = delete;
    CapturedBoxes& operator=(const CapturedBoxes&) = delete;
};

// The names of a form's components by number.
inline QStringList ComponentNames(const gui::TForm& form) {
    QStringList names;
    for (int n = 0; n < form.ComponentCount(); ++n)
        names << form.Components(n)->objectName();
    return names;
}

// The names of the controls that Tab after Tab gives the focus, from the
// focused one on.
inline QStringList TabWalk(int steps) {
    QStringList names;
    for (int step = 0; step < steps; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}

// Replaces the text of a field as a user does: `focus` takes the focus, then
// select all, delete and `text` typed key by key into `field` (a combo box's
// line edit, or the focused field itself).
inline void TypeInto(QWidget* focus, QWidget* field, const QString& text) {
    focus->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The application object is the program's own, so an exception that escapes a
// handler reaches the (captured) error box as in the program.
template <class Test> int RunWindowTest(int argc, char** argv) {
    gui::TApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace testsupport
