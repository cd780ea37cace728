/*
 * Maps Qt's three check states to TCheckBoxState and back, and forwards user clicks to OnClick;
 * setting the state in code fires nothing, since only the clicked signal is connected.
 */
#include "platform/gui/CheckBox.h"

namespace gui {

TCheckBox::TCheckBox(TForm* owner, QWidget* parent) : TControl(owner, parent) {
    connect(this, &QCheckBox::clicked, this, [this] { Fire(OnClick, this); });
}

TCheckBoxState TCheckBox::State() const {
    switch (checkState()) {
    case Qt::Checked:
        return TCheckBoxState::cbChecked;
    case Qt::PartiallyChecked:
        return TCheckBoxState::cbGrayed;
    // Qt::Unchecked, the only state left, reads as unchecked.
    default:
        return TCheckBoxState::cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState state) {
    switch (state) {
    case TCheckBoxState::cbChecked:
        setCheckState(Qt::Checked);
        break;
    case TCheckBoxState::cbGrayed:
        setCheckState(Qt::PartiallyChecked);
        break;
    case TCheckBoxState::cbUnchecked:
        setCheckState(Qt::Unchecked);
        break;
    }
}

} // namespace gui
