#pragma once
// A one-line edit field (OneLineEdit.h). Setting the text puts the caret at 0;
// positions count characters from 0; the selection survives losing the focus,
// as on the platform the programs were written for. OnKeyDown sees the keys
// that have a virtual-key code here (38 up, 40 down); OnKeyPress sees each
// typed character (13 for Enter).
#include "platform/gui/Control.h"
#include "platform/gui/Events.h"
#include "platform/gui/OneLineEdit.h"

namespace gui {

class TEdit : public TControl<OneLineEdit> {
  public:
    explicit TEdit(TForm* owner, QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text);

    // The start of the selection, or the caret when nothing is selected.
    int SelStart() const;
    // Moves the caret there and selects nothing.
    void SetSelStart(int position);
    int SelLength() const { return selectionLength(); }
    // Selects that many characters from SelStart().
    void SetSelLength(int length) { setSelection(SelStart(), length); }
    void SelectAll() { selectAll(); }

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // False when the event is finished: swallowed or abandoned by a handler.
    bool PassKeyDown(QKeyEvent& event);
    bool PassKeyPress(QKeyEvent& event);
};

} // namespace gui
