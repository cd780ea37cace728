#pragma once
// A one-line edit field that holds text of any length (Qt's own stops at
// 32767 characters) and never a line break: pasted or set text keeps what comes
// before its first line break, as the platform's single-line edit does (Qt's
// keeps the breaks). Positions count characters from 0. Setting the text
// puts the caret at 0; the selection survives losing the focus, as on the
// platform the programs were written for. OnKeyDown sees the keys that have a
// virtual-key code here (38 up, 40 down); OnKeyPress sees each typed character
// (13 for Enter).
#include "platform/gui/Control.h"
#include "platform/gui/Events.h"

#include <QLineEdit>

namespace gui {

// Qt cuts a line edit's text at 32767 characters unless told otherwise; the
// edit fields of the platform the programs were written for take any length.
void LiftLengthLimit(QLineEdit& edit);

// Every way text comes into the edit (typing, paste, drop, input method,
// setText) passes this: what it brings in is kept up to its first line break
// (CR or LF), the text around it stays.
void KeepOneLine(QLineEdit& edit);

class TEdit : public TControl<QLineEdit> {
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
