// Saving the picture of the graph window from the options window.
#include "graph/GraphTexts.h"
#include "graph/GraphWindow.h"
#include "graph/OptionsWindow.h"
#include "graph/PlotParameters.h"
#include "graph/ProgramState.h"
#include "platform/gui/BitmapFile.h"
#include "platform/gui/Dialogs.h"
#include "platform/gui/Image.h"
#include "platform/gui/SaveDialog.h"
#include "platform/gui/TextConversion.h"

// The file is a bitmap whatever extension the name has; a write error goes to
// the default error box.
void TF_options::B_saveClick(gui::TObject*) {
    if (!firstGraphDone) {
        gui::ShowMessage(gui::ToUnicode(texts::FirstShowGraph));
        return;
    }
    SaveDialog1->SetTitle(gui::ToUnicode(texts::SaveImageTitle));
    SaveDialog1->SetDefaultExt(QString::fromLatin1(gui::BitmapExtension));
    SaveDialog1->SetFilter(gui::ToUnicode(texts::BitmapFilter));
    if (!SaveDialog1->Execute()) return;
    if (gui::FileExists(SaveDialog1->FileName())) {
        gui::ShowMessage(gui::ToUnicode(texts::FileAlreadyExists));
        return;
    }
    gui::SaveBitmapFile(F_graph->Image1->Picture(), SaveDialog1->FileName());
}
