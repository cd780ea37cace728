#pragma once
// A window. It owns its controls in creation order (ComponentCount,
// Components(n)); Width and Height are its outer size, frame included where the
// window system draws one; Enter clicks the default button and Esc the cancel
// button when the focused control leaves the key alone; showing a form asks for
// its activation; OnActivate fires when the form becomes the application's
// active form, not when the application comes back from another program or a
// message box closes. OnClose decides what closing does (hiding by default);
// closing the application's main form ends its message loop. F1 fires OnHelp.
#include "platform/gui/Events.h"

#include <QWidget>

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

    int Width() const { return frameGeometry().width(); }
    int Height() const { return frameGeometry().height(); }
    void SetWidth(int value);
    void SetHeight(int value);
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
    int FrameWidth() const { return frameGeometry().width() - width(); }
    int FrameHeight() const { return frameGeometry().height() - height(); }
    static bool ClickIfUsable(TButton* button);

    std::vector<QWidget*> components_;
    TButton* defaultButton_ = nullptr;
    TButton* cancelButton_ = nullptr;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    TPosition position_ = TPosition::poDesigned;
    bool placed_ = false;
};

} // namespace gui
