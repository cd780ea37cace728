#pragma once
// A picture control: it shows its bitmap and lends out the bitmap's canvas. The
// bitmap is made, white, at the first use of the canvas, with the control's
// size at that moment; later size changes leave it as it is. A size below 1
// gives an empty bitmap, which takes no drawing. Sides above MaxPictureSide are
// refused: making a picture touches all of its memory, and on a small machine a
// larger one takes more than the two seconds a window may keep its user
// waiting (16 384 a side, a gigabyte, takes 3.5 s there before anything is
// drawn).
#include "platform/gui/Canvas.h"
#include "platform/gui/ClickableControl.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace gui {

inline constexpr int MaxPictureSide = 8192;

class TImage : public TClickableControl<QWidget> {
  public:
    explicit TImage(TForm* owner, QWidget* parent = nullptr);
    ~TImage() override;

    TCanvas& Canvas();
    // Null until the canvas is first used.
    const QImage& Picture() const { return picture_; }

    // These raise an rtl::Exception for a side above MaxPictureSide and leave
    // the size as it was.
    void SetWidth(int value);
    void SetHeight(int value);
    void SetBounds(int left, int top, int width, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    std::unique_ptr<TCanvas> canvas_;
};

} // namespace gui
