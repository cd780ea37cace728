#pragma once
// A window. It owns its controls in creation order (ComponentCount,
// Components(n)); Left, Top, Width and Height are its outer rectangle, the
// frame that a window manager puts round it included, also before it is first
// shown, and PlaceAt() places that outer rectangle. The frame is learnt when
// the form is shown and where the program sets an outer size; the getters go
// by what is known then and never wait. How the frame serves the program's
// placements, and when a new one leaves the window alone, WindowPlacement
// says. Enter clicks the default button and Esc the cancel button when the
// focused control leaves the key alone; showing a form asks for its
// activation; OnActivate fires when the form becomes the application's active
// form, not when the application comes back from another program or a message
// box closes. OnClose decides what closing does (hiding by default); closing
// the application's main form ends its message loop. F1 fires OnHelp.
#include "platform/gui/Events.h"
#include "platform/gui/WindowManagerFrame.h"
#include "platform/gui/WindowPlacement.h"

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

    int Left() const { return geometry().x() - PositionFrame().left(); }
    int Top() const { return geometry().y() - PositionFrame().top(); }
    int Width() const;
    int Height() const;
    void SetLeft(int value) { PlaceAt(value, Top()); }
    void SetTop(int value) { PlaceAt(Left(), value); }
    // Learn the frame first, as the outer size is made of it.
    void SetWidth(int value);
    void SetHeight(int value);
    // Puts the outer rectangle's top left corner there. (QWidget::move places a
    // shown window's client area where the frame should go until Qt has learnt
    // the frame.)
    void PlaceAt(int left, int top);
    int ClientWidth() const { return width(); }
    int ClientHeight() const { return height(); }
    void SetClientSize(int width, int height);

    // Asks the window manager for the frame when it has not stated it, waiting
    // a short while at most, and goes by what is known then: for a program that
    // takes the outer size of a window it has not shown yet.
    void LearnFrame();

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
    // the one its window manager stated, else the best guess; elsewhere Qt's.
    QMargins Frame() const;
    // The frame round the client area where the form's window lies now: the
    // stated one, else as far as Qt knows it (nothing before the window is
    // framed, which the window manager then puts at the asked point).
    QMargins PositionFrame() const;
    QMargins QtFrame() const;
    Decoration Kind() const;
    void GoByKnownFrame();
    // The frame the program's outer sizes are made of: the one it read them
    // by while the window's frame was only guessed (it works its later sizes
    // out of those); else the one gone by now.
    QMargins ProgramFrame() const;
    void NoteProgramRead() const;
    void SetOuterSize(int width, int height);
    void ApplyClientSize(QSize size);
    void ApplyPosition();
    void ApplyAskedPlacement();
    void KeepNativeGeometry();
    // The window manager frames the window with `change.frame` now.
    void AdoptWindowManagerFrame(const FrameChange& change);
    static void FollowWindowManagerFrames();
    static bool ClickIfUsable(TButton* button);

    std::vector<QWidget*> components_;
    TButton* defaultButton_ = nullptr;
    TButton* cancelButton_ = nullptr;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    bool placed_ = false;
    WindowPlacement placement_;
    mutable std::optional<QMargins> frameReadGuessed_;
};

} // namespace gui
