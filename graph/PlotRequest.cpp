// The plot request: the fields of the options window read into the plot
// parameters, the window and picture sized at the first drawing, then the axes
// and the curve. Nothing is caught here: a field that is not a number, or a
// drawing that passes the request's bound of work, ends the request in the
// default error box and leaves what was done before.
#include "graph/PlotRequest.h"

#include "graph/Drawing.h"
#include "graph/GraphColors.h"
#include "graph/GraphWindow.h"
#include "graph/OptionsWindow.h"
#include "graph/PlotParameters.h"
#include "graph/PlotWork.h"
#include "graph/ProgramState.h"
#include "platform/gui/CheckBox.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Image.h"
#include "platform/gui/Screen.h"
#include "platform/gui/TextConversion.h"
#include "platform/rtl/CheckedMath.h"
#include "platform/rtl/NumberParse.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

double FieldValue(const gui::TEdit& field) {
    return rtl::StrToFloat(gui::ToAnsi(field.Text()));
}

std::int32_t FieldInteger(const gui::TEdit& field) {
    return rtl::StrToInt(gui::ToAnsi(field.Text()));
}

struct NumberField {
    gui::TEdit* TF_options::*field;
    double* parameter;
};

// The decimal fields in the order they are read, between the picture size
// and the check boxes.
const NumberField numberFields[] = {
    {&TF_options::E_origX, &origX},
    {&TF_options::E_origY, &origY},
    {&TF_options::E_minX, &minX},
    {&TF_options::E_maxX, &maxX},
    {&TF_options::E_minY, &minY},
    {&TF_options::E_maxY, &maxY},
    {&TF_options::E_labelTicksX, &labelTicksX},
    {&TF_options::E_labelTicksY, &labelTicksY},
    {&TF_options::E_ticksX, &ticksX},
    {&TF_options::E_ticksY, &ticksY},
    {&TF_options::E_Font, &fontsize},
};

// The texts are exchanged as typed.
void PutInOrder(gui::TEdit& minimumField, gui::TEdit& maximumField) {
    const double minimum = FieldValue(minimumField);
    const double maximum = FieldValue(maximumField);
    if (!(minimum > maximum)) return;
    const QString minimumText = minimumField.Text();
    minimumField.SetText(maximumField.Text());
    maximumField.SetText(minimumText);
}

// Sizes worked out from any typed integer stay within 32 bits instead of
// wrapping around: a wrapped plot area could be billions of columns wide.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The bar covers a side of the picture, scrolled by half of what the window
// does not show of it.
void ScrollOver(gui::TControlScrollBar& bar, std::int32_t pictureSide, std::int32_t windowSide) {
    bar.SetRange(pictureSide);
    bar.SetPosition(Saturated((std::int64_t{pictureSide} - windowSide) / 2));
    bar.SetVisible(true);
}

// A picture side the picture refuses raises before the size fields are
// disabled, so the next request can size the picture.
void SizeWindowAndPicture(TF_graph& graph, TF_options& options) {
    windowWidth1 = std::min(Saturated(std::int64_t{imWidth1} + 20), gui::TScreen::Width() - 20);
    windowHeight1 = std::min(Saturated(std::int64_t{imHeight1} + 40), gui::TScreen::Height() - 40);
    graph.PlaceAt(0, 0);
    graph.SetWidth(windowWidth1);
    graph.SetHeight(windowHeight1);
    // Both sides at once, so a refusal names the size that was asked for.
    graph.Image1->SetBounds(graph.Image1->Left(), graph.Image1->Top(), imWidth1, imHeight1);
    options.E_imWidth->SetEnabled(false);
    options.E_imHeight->SetEnabled(false);
    ScrollOver(graph.HorzScrollBar, imWidth1, windowWidth1);
    ScrollOver(graph.VertScrollBar, imHeight1, windowHeight1);
    imWidthMar = Saturated(std::int64_t{imWidth1} - borderSize);
    imHeightMar = Saturated(std::int64_t{imHeight1} - borderSize);
}

} // namespace

void checkExpression(AnsiString& expression) {
    const auto equals = expression.find('=');
    if (equals != AnsiString::npos) expression = rtl::Trim(expression.substr(equals + 1));
}

void TF_options::B_calcClick(gui::TObject*) {
    PutInOrder(*E_minX, *E_maxX);
    PutInOrder(*E_minY, *E_maxY);
    firstGraphDone = true;
    F_graph->show();
    F_graph->StartDrawGraph();
}

// Each value goes into its parameter right after its own conversion, in this
// order, so a failing field leaves the ones after it at their last values.
void TF_graph::StartDrawGraph() {
    TF_options& options = *F_options;
    imWidth1 = FieldInteger(*options.E_imWidth);
    imHeight1 = FieldInteger(*options.E_imHeight);
    for (const NumberField& reading : numberFields)
        *reading.parameter = FieldValue(*(options.*reading.field));
    gridLines = options.CB_gridLines->Checked();
    usePoints = options.CB_points->Checked();
    expression = gui::ToAnsi(options.E_expression->Text());
    checkExpression(expression);

    // A range too wide for a double overflows here, as the platform reports it.
    if (labelTicksX == 0) labelTicksX = rtl::CheckedDiv(rtl::CheckedSub(maxX, minX), 20);
    if (labelTicksY == 0) labelTicksY = rtl::CheckedDiv(rtl::CheckedSub(maxY, minY), 20);

    if (options.E_imWidth->Enabled()) SizeWindowAndPicture(*this, options);
    // A picture made by this request is white already: clearing it would fill
    // all of its memory a second time.
    const bool pictureMadeNow = Image1->Picture().isNull();
    gui::TCanvas& canvas = Image1->Canvas();
    PlotWork work(canvas);
    if (options.CB_clear->Checked() && !pictureMadeNow) {
        canvas.Brush.Color = 0xFFFFFF;
        canvas.FillRect({0, 0, Image1->Width(), Image1->Height()});
    }
    colorIm = GraphColorOf(options.CB_color->ItemIndex());
    if (options.CB_axis->Checked()) DrawAxis(canvas, work);
    DrawFunction(canvas, *inoutfix, work);
}
