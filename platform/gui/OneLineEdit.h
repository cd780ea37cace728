#pragma once
// The line edit under both kinds of one-line field (TEdit and the combo box's
// edit): text of any length (Qt's own stops at 32767 characters) and never a
// line break. Whatever comes in keeps what stands before its first line break
// (CR or LF), as the platform's single-line edit does (Qt's keeps the breaks),
// and the text around it stays. A paste, a drop or an input method's text cut
// so is one step that undo takes back, as any other.
#include <QClipboard>
#include <QLineEdit>

namespace gui {

class OneLineEdit : public QLineEdit {
  public:
    explicit OneLineEdit(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // Pastes the clipboard's text up to its first line break as Qt's paste
    // would paste it; false, with nothing done, when the text has no break.
    bool PasteFirstLine(QClipboard::Mode mode);
    void MarkUndoStep();
};

} // namespace gui
