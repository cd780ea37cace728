#pragma once
// Helpers for a window's control table: one row per control, naming the member
// that holds it, in creation order.
#include <QString>
#include <QWidget>

#include <type_traits>
#include <variant>

namespace gui {

class TForm;

// Left, Top, Width and Height of a control at design, in pixels.
struct DesignBounds {
    int left;
    int top;
    int width;
    int height;
};

namespace detail {
template <class Control>
auto SetDesignText(Control& control, const QString& text, int)
    -> decltype(control.SetCaption(text)) {
    control.SetCaption(text);
}
template <class Control>
auto SetDesignText(Control& control, const QString& text, int) -> decltype(control.SetText(text)) {
    control.SetText(text);
}
template <class Control> void SetDesignText(Control&, const QString&, long) {}
} // namespace detail

// The caption of the controls that have one, the text of edit fields and combo
// boxes; the others take none.
template <class Control> void SetDesignText(Control& control, const QString& text) {
    detail::SetDesignText(control, text, 0);
}

// Makes the control of the kind that `slot` (a variant of pointers to members
// of Window) holds, owned by the window and lying in `parent`, stores it in
// that member and hands it to design.
template <class Window, class Slot, class Design>
void CreateControl(Window& window, const Slot& slot, QWidget* parent, const Design& design) {
    std::visit(
        [&](auto member) {
            using Control =
                std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
            auto* control = new Control(&window, parent);
            window.*member = control;
            design(*control);
        },
        slot);
}

} // namespace gui
