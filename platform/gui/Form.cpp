#include "platform/gui/Form.h"

#include "platform/gui/Application.h"
#include "platform/gui/Button.h"
#include "platform/gui/FontSubstitution.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace gui {

namespace {
// The application's active form. A message box or another program taking the
// activation does not change it, so coming back does not count as activation.
QPointer<TForm> activeForm;

// The command of a help request for the focused window's context.
constexpr std::uint16_t helpContext = 1;
} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

// A size below 0 is 0 before the frame is taken off, so no int overflows.
void TForm::SetWidth(int value) {
    SetClientSize(std::max(value, 0) - FrameWidth(), ClientHeight());
}

void TForm::SetHeight(int value) {
    SetClientSize(ClientWidth(), std::max(value, 0) - FrameHeight());
}

void TForm::SetClientSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (borderStyle_ == TFormBorderStyle::bsSingle)
        setFixedSize(width, height);
    else
        resize(width, height);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    if (style == TFormBorderStyle::bsSingle) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(size());
    } else {
        setWindowFlags(Qt::Window);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm::SetFont(const QString& name, int points) {
    QFont font(InstalledFamily(name));
    font.setPointSize(points);
    setFont(font);
}

void TForm::setVisible(bool visible) {
    const bool showing = visible && isHidden();
    if (visible && !placed_) {
        placed_ = true;
        if (position_ == TPosition::poDesktopCenter && screen() != nullptr) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen()->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::setVisible(visible);
    // A form that is shown takes the activation, as on the platform the programs
    // were written for; without a window manager nothing else would give it.
    if (showing) activateWindow();
}

bool TForm::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && activeForm != this) {
        activeForm = this;
        Fire(OnActivate, this);
    }
    return handled;
}

// The default button is drawn as such.
void TForm::SetDefaultButton(TButton* button) {
    if (defaultButton_ != nullptr) defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button != nullptr) button->setDefault(true);
}

bool TForm::ClickIfUsable(TButton* button) {
    if (button == nullptr || !button->isEnabled() || !button->isVisible()) return false;
    button->click();
    return true;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)
            if (ClickIfUsable(defaultButton_)) return;
        break;
    case Qt::Key_Escape:
        if (event->modifiers() == Qt::NoModifier)
            if (ClickIfUsable(cancelButton_)) return;
        break;
    case Qt::Key_F1: {
        bool callHelp = true;
        Fire(OnHelp, helpContext, std::intptr_t{0}, callHelp);
        break;
    }
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// A handler that fails keeps the form open, like one that says caNone.
void TForm::closeEvent(QCloseEvent* event) {
    TCloseAction action = TCloseAction::caHide;
    if (!Fire(OnClose, this, action) || action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    event->accept();
    if (TApplication::MainForm() == this) QCoreApplication::quit();
}

} // namespace gui
