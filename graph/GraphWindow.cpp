/*
 * Builds the graph window around the picture Image1 and publishes it in the global F_graph,
 * through which the options window and the plot request reach it. The destructor hides the window,
 * runs FormDestroy, then clears F_graph.
 */
#include "graph/GraphWindow.h"

#include "graph/ProgramState.h"
#include "graph/SettingsImport.h"
#include "platform/gui/Image.h"
#include "platform/rtl/FormatSettings.h"

TF_graph::TF_graph(QWidget* owner) : TScrollingForm(owner) {
    F_graph = this;
    SetCaption(QStringLiteral("Vantro"));
    SetFont(QStringLiteral("MS Sans Serif"), 8);
    SetClientSize(452, 312);
    PlaceAt(191, 172);
    Image1 = new gui::TImage(this, ScrolledArea());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->SetBounds(1, 2, 456, 319);
    Image1->OnClick = gui::Handler(this, &TF_graph::Image1Click);

    // Before any decimal number is converted.
    rtl::FormatSettings.ThousandSeparator = ' ';
    rtl::FormatSettings.DecimalSeparator = '.';
    ReadInifile();
}

TF_graph::~TF_graph() {
    hide();
    FormDestroy(this);
    F_graph = nullptr;
}

void TF_graph::Image1Click(gui::TObject*) {
    // Only hides the window; the picture stays, so 'Show graph' shows the same drawing again.
    hide();
}

void TF_graph::FormDestroy(gui::TObject*) {
    inoutfix.reset();
    userVar.reset();
    userFunc.reset();
}
