/*
 * Each box goes through its own file-scope hook when one is set; otherwise a modal QMessageBox
 * titled with the application name and holding an OK button is shown, and exec() blocks until the
 * user closes it.
 */
#include "platform/gui/Dialogs.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace gui {

namespace {
MessageHook errorBoxHook;
MessageHook showMessageHook;

void ShowModal(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.exec();
}
} // namespace

void ShowErrorBox(const QString& text) {
    if (errorBoxHook)
        errorBoxHook(text);
    else
        ShowModal(QMessageBox::Critical, text);
}

void SetErrorBoxHook(MessageHook hook) {
    errorBoxHook = std::move(hook);
}

void ShowMessage(const QString& text) {
    if (showMessageHook)
        showMessageHook(text);
    else
        ShowModal(QMessageBox::NoIcon, text);
}

void SetShowMessageHook(MessageHook hook) {
    showMessageHook = std::move(hook);
}

} // namespace gui
