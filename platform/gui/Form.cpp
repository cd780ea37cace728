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

QMargins TForm::QtFrame() const {
    const QRect outer = frameGeometry();
    const QRect client = geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

// A window manager that states no frame may still have framed the window,
// which Qt finds out from the window's parents once it is shown.
QMargins TForm::Frame() const {
    if (!OnX11()) return QtFrame();
    if (placement_.FrameStated()) return placement_.Frame();
    if (const std::optional<QMargins> stated = StatedFrame(Kind())) return *stated;
    // Before the window is shown Qt knows no more than nothing.
    const QMargins framed = isVisible() ? QtFrame() : QMargins();
    return framed.isNull() ? GuessedFrame(Kind()) : framed;
}

QMargins TForm::PositionFrame() const {
    if (!OnX11() || placement_.FrameStated()) return Frame();
    return QtFrame();
}

Decoration TForm::Kind() const {
    return borderStyle_ == TFormBorderStyle::bsSingle ? Decoration::fixedSize
                                                      : Decoration::resizable;
}

void TForm::GoByKnownFrame() {
    placement_.GoBy(Frame(), OnX11() && StatedFrame(Kind()).has_value());
}

void TForm::LearnFrame() {
    if (OnX11() && !placement_.FrameStated()) FrameQuery(*this, Kind()).BeforeMapping();
    GoByKnownFrame();
}

int TForm::Width() const {
    NoteProgramRead();
    return width() + Frame().left() + Frame().right();
}

int TForm::Height() const {
    NoteProgramRead();
    return height() + Frame().top() + Frame().bottom();
}

void TForm::NoteProgramRead() const {
    if (OnX11() && !frameReadGuessed_ && !placement_.FrameStated() && !StatedFrame(Kind()))
        frameReadGuessed_ = Frame();
}

QMargins TForm::ProgramFrame() const {
    return frameReadGuessed_.value_or(Frame());
}

void TForm::SetWidth(int value) {
    LearnFrame();
    const QMargins frame = ProgramFrame();
    SetOuterSize(value, height() + frame.top() + frame.bottom());
}

void TForm::SetHeight(int value) {
    LearnFrame();
    const QMargins frame = ProgramFrame();
    SetOuterSize(width() + frame.left() + frame.right(), value);
}

void TForm::SetOuterSize(int width, int height) {
    GoByKnownFrame();
    const QSize outer(std::max(width, 0), std::max(height, 0));
    if (!frameReadGuessed_) {
        ApplyClientSize(placement_.AskOuterSize(outer));
        return;
    }
    const QSize client = outer.shrunkBy(*frameReadGuessed_).expandedTo(QSize(0, 0));
    placement_.AskClientSize(client);
    ApplyClientSize(client);
}

void TForm::SetClientSize(int width, int height) {
    placement_.AskClientSize(QSize(width, height));
    ApplyClientSize(QSize(width, height));
}

void TForm::ApplyClientSize(QSize size) {
    size = size.expandedTo(QSize(0, 0));
    if (borderStyle_ == TFormBorderStyle::bsSingle)
        setFixedSize(size);
    else
        resize(size);
    KeepNativeGeometry();
}

void TForm::PlaceAt(int left, int top) {
    placement_.AskPosition(QPoint(left, top));
    ApplyPosition();
}

// On an X server the client area is placed where the stated frame puts it
// (static gravity), since Qt knows nothing of the frame until a while after
// the window is shown. Where no frame is stated, the outer rectangle is placed
// as the X11 conventions have it (north-west gravity): the window manager puts
// its frame at the asked point, whatever the frame is.
void TForm::ApplyPosition() {
    const QPoint asked = *placement_.AskedPosition();
    if (!OnX11()) {
        move(asked);
        return;
    }
    // Made natively later, the window would not keep its place without it.
    setAttribute(Qt::WA_Moved);
    GoByKnownFrame();
    std::optional<QPoint> client = placement_.AskedClientPosition();
    // Shown, the window is moved by its client area: by the frame Qt has
    // found, else by the one its other kind was given.
    if (!client && isVisible()) {
        const QMargins frame = QtFrame().isNull() ? GuessedFrame(Kind()) : QtFrame();
        client = asked + QPoint(frame.left(), frame.top());
    }
    if (!client) {
        // Qt shows a hidden window where its widget lies, so both are there.
        setGeometry(QRect(asked, size()));
        if (QWindow* window = windowHandle()) window->setFramePosition(asked);
        return;
    }
    // Qt sends no move to where it believes the window is, and just after the
    // window manager has moved it that belief may differ from the X server's.
    const bool qtLeavesOutTheMove = geometry().topLeft() == *client;
    setGeometry(QRect(*client, size()));
    if (qtLeavesOutTheMove && isVisible())
        xcb::MoveClient(xcb::QtConnection(), xcb::WindowId(*this), *client);
    KeepNativeGeometry();
}

// Qt hands a hidden window's geometry to its native window only when it shows
// it, and a change that the window system reports before (such as the frame's
// arrival) takes the window back to the native window's geometry.
void TForm::KeepNativeGeometry() {
    QWindow* window = windowHandle();
    if (window == nullptr || isVisible() || !OnX11()) return;
    if (!testAttribute(Qt::WA_Moved))
        window->resize(size());
    else if (placement_.AskedClientPosition() || !placement_.AskedPosition())
        window->setGeometry(geometry());
    else
        window->setFramePosition(*placement_.AskedPosition());
}

void TForm::FollowWindowManagerFrames() {
    WatchWindowManagerFrames([](QWidget& window, const FrameChange& change) {
        if (auto* form = dynamic_cast<TForm*>(&window)) form->AdoptWindowManagerFrame(change);
    });
}

// A frame that fits a state the window manager gave the window says nothing
// of the window's kind. Where the window manager has already put the window
// as asked (by north-west gravity), asking again would only race with it.
void TForm::AdoptWindowManagerFrame(const FrameChange& change) {
    if (!change.managedState) gui::LearnFrame(Kind(), change.frame);
    const QRect client = change.client.value_or(geometry());
    if (placement_.StateFrame(change.frame, change.managedState, {geometry(), client}) ==
            WindowPlacement::Outcome::reapply &&
        !(change.client && placement_.PlacedAsAsked(*change.client)))
        ApplyAskedPlacement();
}

void TForm::ApplyAskedPlacement() {
    if (const std::optional<QSize> client = placement_.AskedClientSize()) ApplyClientSize(*client);
    if (placement_.AskedPosition()) ApplyPosition();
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
    placement_.ForgetFrame();
    ApplyAskedPlacement();
}

void TForm::SetFont(const QString& name, int points) {
    QFont font(InstalledFamily(name));
    font.setPointSize(points);
    setFont(font);
}

// On an X server the frame is learnt before the window is mapped where the
// window manager answers in time, so that it finds the window where and as
// large as asked; else while it maps it, before the program goes on to work
// with the window's outer size.
void TForm::setVisible(bool visible) {
    if (!visible || !isHidden()) {
        QWidget::setVisible(visible);
        return;
    }
    std::optional<FrameQuery> frame;
    if (OnX11()) {
        frame.emplace(*this, Kind());
        frame->BeforeMapping();
        GoByKnownFrame();
    }
    if (!placed_) {
        placed_ = true;
        if (position_ == TPosition::poDesktopCenter && screen() != nullptr) {
            const QMargins frame = Frame();
            QRect outer(Left(), Top(), width() + frame.left() + frame.right(),
                        height() + frame.top() + frame.bottom());
            outer.moveCenter(screen()->availableGeometry().center());
            PlaceAt(outer.left(), outer.top());
        }
    }
    // Placed anew by what is known of the frame now, natively, as Qt would not
    // place a new window by its frame.
    if (frame && placement_.AskedPosition()) {
        winId();
        ApplyPosition();
    }
    QWidget::setVisible(true);
    if (frame)
        if (const std::optional<QMargins> framed = frame->AfterMapping())
            AdoptWindowManagerFrame(
                {*framed, false, xcb::RootGeometry(xcb::QtConnection(), xcb::WindowId(*this))});
    // A form that is shown takes the activation, as on the platform the programs
    // were written for; without a window manager nothing else would give it.
    activateWindow();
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
