#pragma once
// A window. It owns its controls in creation order (ComponentCount,
// Components(n)); Left, Top, Width and Height are its outer rectangle, the
// frame that a window manager puts round it included, also before it is first
// shown, and move() places that outer rectangle; Enter clicks the default
// button and Esc the cancel button when the focused control leaves the key
// alone; showing a form asks for its activation; OnActivate fires when the
// form becomes the application's active form, not when the application comes
// back from another program or a message box closes. OnClose decides what
// closing does (hiding by default); closing the application's main form ends
// its message loop. F1 fires OnHelp.
#include "platform/gui/Events.h"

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
    int Width() const { return width() + Frame().left() + Frame().right(); }
    int Height() const { return height() + Frame().top() + Frame().bottom(); }
    void SetLeft(int value) { move(value, Top()); }
    void SetTop(int value) { move(Left(), value); }
    void SetWidth(int value);
    void SetHeight(int value);
    // Hides QWidget::move, which places a shown window's client area where
    // the frame should go until Qt has learnt the frame.
    void move(int left, int top);
    void move(const QPoint& position) { move(position.x(), position.y()); }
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
    // The frame round the client area: on an X server the one its window
    // manager gives, found out once it is first needed; elsewhere Qt's.
    QMargins Frame() const;
    void SetOuterSize(int width, int height);
    void ApplyClientSize(int width, int height);
    void KeepNativeGeometry();
    // A window manager that frames the window otherwise than it said at first
    // gets the outer rectangle asked for again.
    void AdoptWindowManagerFrame(const QMargins& frame);
    static void FollowWindowManagerFrames();
    static bool ClickIfUsable(TButton* button);

    std::vector<QWidget*> components_;
    TButton* defaultButton_ = nullptr;
    TButton* cancelButton_ = nullptr;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    bool placed_ = false;
    mutable std::optional<QMargins> windowManagerFrame_;
    // What the program asked for last: the frame's top left corner, and the
    // outer size (none when it asked for a client size).
    std::optional<QPoint> askedPosition_;
    std::optional<QSize> askedOuterSize_;
};

} // namespace gui
