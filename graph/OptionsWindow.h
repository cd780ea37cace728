#pragma once
// Vantro's options window, the program's main window. Its 41 components are
// public members, created in the order of the control table (the component
// order that zoom walks by number). The handlers are grouped by concern; each
// lives in the file named beside it.
#include "platform/gui/Events.h"
#include "platform/gui/Form.h"

#include <cstdint>

namespace gui {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TSaveDialog;
} // namespace gui

class TF_options : public gui::TForm {
  public:
    explicit TF_options(QWidget* owner = nullptr);
    ~TF_options() override;
    TF_options(const TF_options&) = delete;
    TF_options& operator=(const TF_options&) = delete;

    gui::TLabel* Label3 = nullptr;
    gui::TLabel* Label4 = nullptr;
    gui::TLabel* Label5 = nullptr;
    gui::TLabel* Label6 = nullptr;
    gui::TLabel* Label7 = nullptr;
    gui::TLabel* Label8 = nullptr;
    gui::TLabel* Label9 = nullptr;
    gui::TLabel* Label10 = nullptr;
    gui::TLabel* Label11 = nullptr;
    gui::TLabel* Label12 = nullptr;
    gui::TLabel* Label13 = nullptr;
    gui::TLabel* Label14 = nullptr;
    gui::TLabel* Label15 = nullptr;
    gui::TLabel* Label16 = nullptr;
    gui::TLabel* Label17 = nullptr;
    gui::TLabel* L_zoom = nullptr;
    gui::TEdit* E_expression = nullptr;
    gui::TEdit* E_imWidth = nullptr;
    gui::TEdit* E_imHeight = nullptr;
    gui::TEdit* E_origX = nullptr;
    gui::TEdit* E_origY = nullptr;
    gui::TEdit* E_minX = nullptr;
    gui::TEdit* E_maxX = nullptr;
    gui::TEdit* E_minY = nullptr;
    gui::TEdit* E_maxY = nullptr;
    gui::TEdit* E_labelTicksX = nullptr;
    gui::TEdit* E_labelTicksY = nullptr;
    gui::TEdit* E_ticksX = nullptr;
    gui::TEdit* E_ticksY = nullptr;
    gui::TButton* B_calc = nullptr;
    gui::TComboBox* CB_color = nullptr;
    gui::TCheckBox* CB_clear = nullptr;
    gui::TCheckBox* CB_gridLines = nullptr;
    gui::TCheckBox* CB_points = nullptr;
    gui::TEdit* E_Font = nullptr;
    gui::TButton* B_save = nullptr;
    gui::TButton* B_zoomUp = nullptr;
    gui::TButton* B_zoomDown = nullptr;
    gui::TButton* B_show = nullptr;
    gui::TCheckBox* CB_axis = nullptr;
    gui::TSaveDialog* SaveDialog1 = nullptr;

    // Start-up and the window's own events (OptionsWindow.cpp).
    void B_showClick(gui::TObject* Sender);
    void FormClose(gui::TObject* Sender, gui::TCloseAction& Action);
    bool FormHelp(std::uint16_t Command, std::intptr_t Data, bool& CallHelp);

    // Plot request (PlotRequest.cpp).
    void B_calcClick(gui::TObject* Sender);

    // Zoom (OptionsZoom.cpp) and picture saving (PictureSaving.cpp).
    void B_zoomUpClick(gui::TObject* Sender);
    void B_zoomDownClick(gui::TObject* Sender);
    void B_saveClick(gui::TObject* Sender);

  private:
    void CreateControls();
    void ApplyControlSettings();
    void ConnectEvents();
    void SetTabOrder();
};
