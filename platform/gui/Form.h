#pragma once
// A window. It owns its controls in creation order (ComponentCount,
// Components(n)); Left, Top, Width and Height are its outer rectangle, the
// frame that a window manager puts round it included, also before it is first
// shown, and PlaceAt() places that outer rectangle. The frame serves the
// program's own placements: when the window manager frames the window
// otherwise than the form went by, the form puts its outer rectangle back where
// the program asked, unless the user or the window manager has moved, resized,
// maximized or minimized the window since; then it stays as it is. Enter
// clicks the default button and Esc the cancel button when the focused control
// leaves the key alone; showing a form asks for its activation; OnActivate
// fires when the form becomes the application's active form, not when the
// application comes back from another program or a message box closes.
// OnClose decides what closing does (hiding by default); closing the
// application's main form ends its message loop. F1 fires OnHelp.
#include "platform/gui/Events.h"
#include "platform/gui/WindowManagerFrame.h"

#include <QMargins>
#include <QWidget>

#include <optional>
#include <vector>

namespace gui {

class TButton;

enum class TFormBorderStyle { bsSizeable, bsSingle };
enum class TPosition { poDesigned, poDesktopCenter };

class TForm : public QWidget {
  public:
    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    int Left() const { return geometry().x() - Frame().left(); }
    int Top() const { return geometry().y() - Frame().top(); }
    int Width() const;
    int Height() const;
    void SetLeft(int value) { PlaceAt(value, Top()); }
    void SetTop(int value) { PlaceAt(Left(), value); }
    void SetWidth(int value);
    void SetHeight(int value);
    // Puts the outer rectangle's top left corner there. (QWidget::move places a
    // shown window's client area where the frame should go until Qt has learnt
    // the frame.)
    void PlaceAt(int left, int top);
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientSize(int width, int height);

    // bsSingle: the user cannot resize the window, and it has no maximize button.
    void SetBorderStyle(TFormBorderStyle style);
    void SetPosition(TPosition position) { position_ = position; }
    void SetFont(const QString& name, int points);

    void SetDefaultButton(TButton* button);
    void SetCancelButton(TButton* button) { cancelButton_ = button; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    QWidget* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }
    void InsertComponent(QWidget* control) { components_.push_back(control); }

    TNotifyEvent OnActivate;
    TCloseEvent OnClose;
    THelpEvent OnHelp;

    void setVisible(bool visible) override;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The frame round the client area that the form goes by: on an X server
    // the one its window manager gives, or the best guess while it has not
    // said; elsewhere Qt's. Never asks the window manager.
    QMargins Frame() const;
    // The frame once the window manager has been asked, which the outer size
    // and showing the window need.
    QMargins AskedFrame() const;
    Decoration Kind() const;
    void SetOuterSize(int width, int height);
    void ApplyClientSize(int width, int height);
    void ApplyPosition();
    // The program's last placement again, by the frame the form goes by now.
    void ApplyAskedPlacement();
    void KeepNativeGeometry();
    // The window manager frames the window with `change.frame` now.
    void AdoptWindowManagerFrame(const FrameChange& change);
    // Whether the window still lies where the program put it, with the frame
    // it went by or with the new one (the window manager may have moved the
    // client area already), as Qt has it (which holds the program's latest
    // requests) or as the X server has it (while Qt lags behind).
    bool PlacedByProgram(const QMargins& before, const FrameChange& change) const;
    static void FollowWindowManagerFrames();
    static bool ClickIfUsable(TButton* button);

    std::vector<QWidget*> components_;
    TButton* defaultButton_ = nullptr;
    TButton* cancelButton_ = nullptr;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    bool placed_ = false;
    mutable std::optional<QMargins> frame_;
    // Whether the window manager stated frame_ (for this window or its kind).
    mutable bool frameStated_ = false;
    // What the program asked for last, forgotten once the user or the window
    // manager has placed the window otherwise: the outer top left corner, and
    // the outer or the client size.
    std::optional<QPoint> askedPosition_;
    std::optional<QSize> askedOuterSize_;
    std::optional<QSize> askedClientSize_;
};

} // namespace gui
