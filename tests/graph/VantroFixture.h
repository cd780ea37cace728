#pragma once
// What every window test of Vantro stands on: a temporary working folder as
// the current directory, the error box, ShowMessage and the save dialog
// captured, every program global at its start value, and the two windows made
// as the program makes them (the options window shown and active, the graph
// window hidden). init() and cleanup() put all of it back. The screen is
// 1024 x 765 pixels (offscreen-screen.json).
#include "graph/GraphWindow.h"
#include "graph/OptionsWindow.h"
#include "platform/gui/Application.h"
#include "tests/support/WindowTestSupport.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gui {
class TEdit;
}

class VantroTest : public QObject {
    Q_OBJECT

  protected:
    TF_options& Options() const { return *options_; }
    TF_graph& Graph() const { return *graph_; }
    const QImage& Picture() const;

    // Ends the windows and makes them again, with this command line (the
    // program's name first) and the settings file the working folder holds.
    void Restart(std::vector<std::string> arguments = {"Vantro"});
    // Writes Quelvo.ini into the working folder.
    void WriteSettings(const QByteArray& bytes);
    // A file name in the working folder.
    QString InFolder(const QString& name) const;

    // Replaces the field's text by `text`, typed key by key.
    static void Type(gui::TEdit* field, const QString& text);
    // The standard plot: a picture of 271 x 143 pixels with x and y from -8 to
    // 8, so x maps to column 16 x + 135 and y to row 71 - 8 y, exactly.
    void StandardPlot(const QString& expression);
    void CalcGraph();

    QStringList errorBoxes;
    QStringList messages;
    // The save dialog as it was last opened, and how often it was.
    int saveDialogs = 0;
    QString dialogTitle;
    QString dialogDefaultExt;
    QString dialogFilter;
    QString dialogOfferedName;
    // What the user answers in the save dialog: a name, or a cancel. Without a
    // name the offered one is accepted.
    std::optional<QString> saveAnswer;
    bool cancelSave = false;

  private slots:
    void init();
    void cleanup();

  private:
    void MakeWindows();
    void EndWindows();

    std::unique_ptr<testsupport::WorkFolder> workFolder_;
    std::unique_ptr<testsupport::CapturedBoxes> boxes_;
    std::unique_ptr<TF_options> options_;
    std::unique_ptr<TF_graph> graph_;
};
