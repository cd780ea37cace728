#pragma once
// A framed box that holds other controls.
#include "platform/gui/Control.h"

#include <QGroupBox>

namespace gui {

class TGroupBox : public TControl<QGroupBox> {
  public:
    using TControl::TControl;
};

} // namespace gui
