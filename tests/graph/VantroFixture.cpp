/*
 * Sets up and tears down the shared state that every window test runs against. init() enters a
 * fresh working folder, starts capturing error boxes and messages, clears the save-dialog record
 * and installs a hook that answers each dialog. It then resets the program globals and builds the
 * windows, and cleanup() undoes the same steps in reverse. Restart() rebuilds the windows with
 * fresh globals and the given command line, so a settings file written between init() and
 * Restart() is the one the new graph window reads.
 */
#include "tests/graph/VantroFixture.h"

#include "graph/ProgramState.h"
#include "platform/gui/Button.h"
#include "platform/gui/CommandLine.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Image.h"
#include "platform/gui/SaveDialog.h"
#include "platform/rtl/FormatSettings.h"

#include <QFile>

namespace {
// Puts the program state, the number format and the command line back to their start values. It
// runs on entry, on exit and on every restart, so no test sees what another test left behind.
void ResetGlobals() {
    ResetProgramState();
    rtl::FormatSettings = rtl::TFormatSettings{};
    gui::SetProgramArguments({"Vantro"});
}
} // namespace

void VantroTest::init() {
    workFolder_ = std::make_unique<testsupport::WorkFolder>();
    QVERIFY(workFolder_->Entered());
    boxes_ = std::make_unique<testsupport::CapturedBoxes>(errorBoxes, messages);
    saveDialogs = 0;
    saveAnswer.reset();
    cancelSave = false;
    // The hook runs in place of a real dialog. It copies what the dialog would show into the
    // fixture, then returns nothing when cancelSave is set. Otherwise it returns saveAnswer or,
    // without one, the offered file name.
    gui::SetSaveDialogHook([this](const gui::TSaveDialog& dialog) -> std::optional<QString> {
        ++saveDialogs;
        dialogTitle = dialog.Title();
        dialogDefaultExt = dialog.DefaultExt();
        dialogFilter = dialog.Filter();
        dialogOfferedName = dialog.FileName();
        if (cancelSave) return std::nullopt;
        return saveAnswer.value_or(dialog.FileName());
    });
    ResetGlobals();
    MakeWindows();
}

void VantroTest::cleanup() {
    // The windows end before the hook and the captures are removed, which is init() in reverse.
    EndWindows();
    gui::SetSaveDialogHook({});
    boxes_.reset();
    workFolder_.reset();
    ResetGlobals();
}

// In the program's order: the options window, then the graph window, which
// reads the settings file.
void VantroTest::MakeWindows() {
    options_ = std::make_unique<TF_options>();
    graph_ = std::make_unique<TF_graph>();
    options_->show();
    QVERIFY(QTest::qWaitForWindowActive(options_.get(), testsupport::windowWaitMs));
}

void VantroTest::EndWindows() {
    graph_.reset();
    options_.reset();
}

void VantroTest::Restart(std::vector<std::string> arguments) {
    EndWindows();
    ResetGlobals();
    gui::SetProgramArguments(std::move(arguments));
    MakeWindows();
}

void VantroTest::WriteSettings(const QByteArray& bytes) {
    QFile file(InFolder(QStringLiteral("Quelvo.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString VantroTest::InFolder(const QString& name) const {
    return workFolder_->FilePath(name);
}

const QImage& VantroTest::Picture() const {
    return Graph().Image1->Picture();
}

void VantroTest::Type(gui::TEdit* field, const QString& text) {
    testsupport::TypeInto(field, field, text);
}

void VantroTest::StandardPlot(const QString& expression) {
    Type(Options().E_imWidth, QStringLiteral("271"));
    Type(Options().E_imHeight, QStringLiteral("143"));
    for (gui::TEdit* minimum : {Options().E_minX, Options().E_minY})
        Type(minimum, QStringLiteral("-8"));
    for (gui::TEdit* maximum : {Options().E_maxX, Options().E_maxY})
        Type(maximum, QStringLiteral("8"));
    Type(Options().E_expression, expression);
    CalcGraph();
}

void VantroTest::CalcGraph() {
    QTest::mouseClick(Options().B_calc, Qt::LeftButton);
}
