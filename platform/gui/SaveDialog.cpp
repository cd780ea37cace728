#include "platform/gui/SaveDialog.h"

#include "platform/gui/Form.h"

#include <QFileDialog>
#include <QStringList>

namespace gui {

namespace {

SaveDialogHook saveDialogHook;

// "text|pattern|text|pattern" to Qt's "text (patterns)" filters; the patterns
// of one type are separated by ';' on the platform, by blanks in Qt.
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        filters << parts[i] + QStringLiteral(" (") + patterns + u')';
    }
    return filters;
}

std::optional<QString> ShowFileDialog(const TSaveDialog& dialog) {
    QFileDialog files(dialog.window(), dialog.Title());
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setFileMode(QFileDialog::AnyFile);
    // The pattern stays out of the shown text, which is the filter's own.
    files.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::HideNameFilterDetails);
    files.setNameFilters(NameFilters(dialog.Filter()));
    if (!dialog.FileName().isEmpty()) files.selectFile(dialog.FileName());
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return std::nullopt;
    return files.selectedFiles().constFirst();
}

bool HasExtension(const QString& fileName) {
    const qsizetype lastPart = fileName.lastIndexOf(u'/') + 1;
    return fileName.indexOf(u'.', lastPart) >= 0;
}

} // namespace

TSaveDialog::TSaveDialog(TForm* owner) : QWidget(owner) {
    hide();
    RegisterComponent(owner, this);
}

bool TSaveDialog::Execute() {
    std::optional<QString> chosen = saveDialogHook ? saveDialogHook(*this) : ShowFileDialog(*this);
    if (!chosen) return false;
    if (!defaultExt_.isEmpty() && !HasExtension(*chosen)) *chosen += u'.' + defaultExt_;
    fileName_ = *chosen;
    return true;
}

void SetSaveDialogHook(SaveDialogHook hook) {
    saveDialogHook = std::move(hook);
}

} // namespace gui
