#pragma once
// The save dialog: a component of its form that shows nothing until Execute
// opens a file dialog with Title and Filter (pairs of "text|pattern" joined by
// '|', such as "Bmp files (*.bmp)|*.BMP"), offering FileName. When the user
// accepts, FileName is the name chosen, with "." and DefaultExt appended when
// its last part has no extension; an existing file is not asked about. The file
// dialog goes through a replaceable hook, so a test chooses the name instead of
// blocking on a modal window; an empty hook brings the file dialog back.
#include "platform/gui/Control.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace gui {

class TSaveDialog : public QWidget {
  public:
    explicit TSaveDialog(TForm* owner);

    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    QString DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const QString& extension) { defaultExt_ = extension; }
    QString Filter() const { return filter_; }
    void SetFilter(const QString& filter) { filter_ = filter; }
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }

    // False when the user cancels; FileName stays as it was then.
    bool Execute();

  private:
    QString title_;
    QString defaultExt_;
    QString filter_;
    QString fileName_;
};

// Given the dialog as Execute opens it, the name the user chooses, or nothing
// for a cancel.
using SaveDialogHook = std::function<std::optional<QString>(const TSaveDialog& dialog)>;
void SetSaveDialogHook(SaveDialogHook hook);

} // namespace gui
