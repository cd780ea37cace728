/*
 * Free helpers behind TControl<W>: they pick the Qt parent a new control lies in, add the control
 * to its owning form's component list, and change one font attribute or palette colour at a time.
 * Each copies the widget's font or palette, alters one part and sets it back, so the other
 * attributes stay as they were.
 */
#include "platform/gui/Control.h"

#include "platform/gui/FontSubstitution.h"
#include "platform/gui/Form.h"

#include <QPalette>

namespace gui {

QWidget* ParentOrOwner(TForm* owner, QWidget* parent) {
    return parent != nullptr ? parent : owner;
}

void RegisterComponent(TForm* owner, QWidget* control) {
    if (owner != nullptr) owner->InsertComponent(control);
}

void SetFontName(QWidget& control, const QString& name) {
    QFont font = control.font();
    font.setFamily(InstalledFamily(name));
    control.setFont(font);
}

void SetFontSize(QWidget& control, int points) {
    QFont font = control.font();
    font.setPointSize(points);
    control.setFont(font);
}

void SetFontBold(QWidget& control, bool bold) {
    QFont font = control.font();
    font.setBold(bold);
    control.setFont(font);
}

// Labels draw with WindowText, edit fields with Text, buttons with ButtonText.
void SetFontColor(QWidget& control, const QColor& color) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    control.setPalette(palette);
}

// Edit fields and lists fill with Base, the other controls with Window.
void SetColor(QWidget& control, const QColor& background) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    control.setPalette(palette);
    // Without auto-fill Qt does not paint the Window colour behind a control that does not fill
    // itself, so the new background would not show.
    control.setAutoFillBackground(true);
}

} // namespace gui
