#pragma once
// What every control offers: its place in the owning form's component list,
// position and size in pixels (relative to its parent), font, hint as tool tip,
// enabled, visible and focus. TControl<W> stands on the Qt widget W.
#include <QColor>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace gui {

class TForm;

// The widget a new control lies in: its parent, or else its owner.
QWidget* ParentOrOwner(TForm* owner, QWidget* parent);
// Appends the control to the owner's components (creation order).
void RegisterComponent(TForm* owner, QWidget* control);

void SetFontName(QWidget& control, const QString& name);
void SetFontSize(QWidget& control, int points);
void SetFontBold(QWidget& control, bool bold);
void SetFontColor(QWidget& control, const QColor& color);
void SetColor(QWidget& control, const QColor& background);

template <class W> class TControl : public W {
  public:
    // The parent defaults to the owner; a control inside a group box has the box
    // as parent and the form as owner.
    explicit TControl(TForm* owner, QWidget* parent = nullptr) : W(ParentOrOwner(owner, parent)) {
        RegisterComponent(owner, this);
    }

    int Left() const { return this->x(); }
    int Top() const { return this->y(); }
    int Width() const { return this->width(); }
    int Height() const { return this->height(); }
    void SetLeft(int value) { this->move(value, this->y()); }
    void SetTop(int value) { this->move(this->x(), value); }
    // A size below 0 is 0, before Qt works out the edges, which a size near the
    // lowest int would take past the int range.
    void SetWidth(int value) { this->resize(std::max(value, 0), this->height()); }
    void SetHeight(int value) { this->resize(this->width(), std::max(value, 0)); }
    void SetBounds(int left, int top, int width, int height) {
        this->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    }

    int FontSize() const { return this->font().pointSize(); }
    void SetFontSize(int points) { gui::SetFontSize(*this, points); }
    void SetFontName(const QString& name) { gui::SetFontName(*this, name); }
    void SetFontBold(bool bold) { gui::SetFontBold(*this, bold); }
    void SetFontColor(const QColor& color) { gui::SetFontColor(*this, color); }
    void SetColor(const QColor& background) { gui::SetColor(*this, background); }

    QString Hint() const { return this->toolTip(); }
    void SetHint(const QString& hint) { this->setToolTip(hint); }

    bool Enabled() const { return this->isEnabled(); }
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }
    bool Visible() const { return !this->isHidden(); }
    void SetVisible(bool visible) { this->setVisible(visible); }
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
};

} // namespace gui
