#include "platform/gui/Form.h"

#include "platform/gui/Application.h"
#include "platform/gui/Button.h"
#include "platform/gui/FontSubstitution.h"
#include "platform/gui/WindowManagerFrame.h"
#include "platform/gui/Xcb.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace gui {

namespace {
// The application's active form. A message box or another program taking the
// activation does not change it, so coming back does not count as activation.
QPointer<TForm> activeForm;

// The command of a help request for the focused window's context.
constexpr std::uint16_t helpContext = 1;
} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    if (OnX11()) FollowWindowManagerFrames();
}

QMargins TForm::Frame() const {
    if (!OnX11()) {
        const QRect outer = frameGeometry();
        const QRect client = geometry();
        return {client.left() - outer.left(), client.top() - outer.top(),
                outer.right() - client.right(), outer.bottom() - client.bottom()};
    }
    if (!frame_) {
        const std::optional<QMargins> stated = StatedFrame(Kind());
        frame_ = stated.value_or(GuessedFrame(Kind()));
        frameStated_ = stated.has_value();
    }
    return *frame_;
}

// Learning the frame changes how the outer rectangle maps onto the client
// area, not the rectangle itself, so a const getter may do it.
QMargins TForm::AskedFrame() const {
    const QMargins frame = Frame();
    if (!OnX11() || frameStated_) return frame;
    if (const std::optional<QMargins> answer = AskFrame(*this, Kind()))
        const_cast<TForm*>(this)->AdoptWindowManagerFrame({*answer, false, std::nullopt});
    return *frame_;
}

Decoration TForm::Kind() const {
    return borderStyle_ == TFormBorderStyle::bsSingle ? Decoration::fixedSize
                                                      : Decoration::resizable;
}

int TForm::Width() const {
    const QMargins frame = AskedFrame();
    return width() + frame.left() + frame.right();
}

int TForm::Height() const {
    const QMargins frame = AskedFrame();
    return height() + frame.top() + frame.bottom();
}

// A size below 0 is 0 before the frame is taken off, so no int overflows.
void TForm::SetWidth(int value) {
    SetOuterSize(std::max(value, 0), Height());
}

void TForm::SetHeight(int value) {
    SetOuterSize(Width(), std::max(value, 0));
}

void TForm::SetOuterSize(int width, int height) {
    askedOuterSize_ = QSize(width, height);
    askedClientSize_.reset();
    const QMargins frame = Frame();
    ApplyClientSize(width - frame.left() - frame.right(), height - frame.top() - frame.bottom());
}

void TForm::SetClientSize(int width, int height) {
    askedClientSize_ = QSize(width, height);
    askedOuterSize_.reset();
    ApplyClientSize(width, height);
}

void TForm::ApplyClientSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (borderStyle_ == TFormBorderStyle::bsSingle)
        setFixedSize(width, height);
    else
        resize(width, height);
    KeepNativeGeometry();
}

void TForm::PlaceAt(int left, int top) {
    askedPosition_ = QPoint(left, top);
    ApplyPosition();
}

// On an X server the client area is placed, where the frame is known (or
// guessed) to be, rather than the frame, of which Qt knows nothing until a
// while after the window is shown.
void TForm::ApplyPosition() {
    if (!OnX11()) {
        move(*askedPosition_);
        return;
    }
    // Made natively later, the window would not keep its place without it.
    setAttribute(Qt::WA_Moved);
    const QMargins frame = Frame();
    const QPoint client = *askedPosition_ + QPoint(frame.left(), frame.top());
    // Qt sends no move to where it believes the window is, and just after the
    // window manager has moved it that belief may differ from the X server's.
    const bool qtLeavesOutTheMove = geometry().topLeft() == client;
    setGeometry(QRect(client, size()));
    if (qtLeavesOutTheMove && isVisible())
        xcb::MoveClient(xcb::QtConnection(), xcb::WindowId(*this), client);
    KeepNativeGeometry();
}

// Qt hands a hidden window's geometry to its native window only when it shows
// it, and a change that the window system reports before (such as the frame's
// arrival) takes the window back to the native window's geometry.
void TForm::KeepNativeGeometry() {
    QWindow* window = windowHandle();
    if (window == nullptr || isVisible() || !OnX11()) return;
    if (testAttribute(Qt::WA_Moved))
        window->setGeometry(geometry());
    else
        window->resize(size());
}

void TForm::FollowWindowManagerFrames() {
    WatchWindowManagerFrames([](QWidget& window, const FrameChange& change) {
        if (auto* form = dynamic_cast<TForm*>(&window)) form->AdoptWindowManagerFrame(change);
    });
}

// A frame that fits a state the window manager gave the window says nothing
// of the window's kind; and once the window lies elsewhere than the program
// put it, it is the user's or the window manager's to place.
void TForm::AdoptWindowManagerFrame(const FrameChange& change) {
    const QMargins before = Frame();
    frame_ = change.frame;
    frameStated_ = true;
    if (!change.managedState) LearnFrame(Kind(), change.frame);
    if (change.frame == before) return;
    if (change.managedState || !PlacedByProgram(before, change)) {
        askedPosition_.reset();
        askedOuterSize_.reset();
        askedClientSize_.reset();
        return;
    }
    ApplyAskedPlacement();
}

void TForm::ApplyAskedPlacement() {
    if (askedOuterSize_) SetOuterSize(askedOuterSize_->width(), askedOuterSize_->height());
    if (askedPosition_) ApplyPosition();
}

bool TForm::PlacedByProgram(const QMargins& before, const FrameChange& change) const {
    const auto placedWith = [this](const QRect& client, const QMargins& frame) {
        if (askedPosition_ &&
            client.topLeft() != *askedPosition_ + QPoint(frame.left(), frame.top()))
            return false;
        if (askedOuterSize_ && client.size() != askedOuterSize_->shrunkBy(frame)) return false;
        return !askedClientSize_ || client.size() == *askedClientSize_;
    };
    const auto placed = [&](const QRect& client) {
        return placedWith(client, before) || placedWith(client, change.frame);
    };
    return placed(geometry()) || (change.client && placed(*change.client));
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
    // A window of the other kind may get another frame.
    frame_.reset();
    frameStated_ = false;
    ApplyAskedPlacement();
}

void TForm::SetFont(const QString& name, int points) {
    QFont font(InstalledFamily(name));
    font.setPointSize(points);
    setFont(font);
}

// The frame is known before the window is first mapped, so the window manager
// finds it where and as large as asked.
void TForm::setVisible(bool visible) {
    const bool showing = visible && isHidden();
    if (showing) AskedFrame();
    if (visible && !placed_) {
        placed_ = true;
        if (position_ == TPosition::poDesktopCenter && screen() != nullptr) {
            QRect outer(Left(), Top(), Width(), Height());
            outer.moveCenter(screen()->availableGeometry().center());
            PlaceAt(outer.left(), outer.top());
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
