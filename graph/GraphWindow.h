#pragma once
// Vantro's graph window: the picture Image1 on an area that scrolls. It is made
// hidden; a plot request or "Show graph" shows it, and a click on the picture
// or the window's close button hides it again.
#include "platform/gui/Events.h"
#include "platform/gui/ScrollingForm.h"

namespace gui {
class TImage;
}

class TF_graph : public gui::TScrollingForm {
  public:
    explicit TF_graph(QWidget* owner = nullptr);
    ~TF_graph() override;
    TF_graph(const TF_graph&) = delete;
    TF_graph& operator=(const TF_graph&) = delete;

    gui::TImage* Image1 = nullptr;

    // The plot request's drawing (PlotRequest.cpp).
    void StartDrawGraph();

    void Image1Click(gui::TObject* Sender);
    void FormDestroy(gui::TObject* Sender);
};
