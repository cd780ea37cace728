/*
 * Makes a push button that takes Enter as a click and forwards clicks to OnClick.
 */
#include "platform/gui/Button.h"

namespace gui {

TButton::TButton(TForm* owner, QWidget* parent) : TControl(owner, parent) {
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}

} // namespace gui
