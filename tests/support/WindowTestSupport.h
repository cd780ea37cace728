#pragma once
// What the window test fixtures share: a temporary working folder as the
// current directory, and the default error box and ShowMessage captured into
// lists. Each puts back what it changed when it goes.
#include "platform/gui/Dialogs.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class WorkFolder {
  public:
    WorkFolder() : previous_(QDir::currentPath()) {
        entered_ = folder_.isValid() && QDir::setCurrent(folder_.path());
    }
    ~WorkFolder() { QDir::setCurrent(previous_); }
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

} // namespace testsupport
