#pragma once
// Quelvo's main window. Its 33 controls are public members, created in the
// order of the control table (the component order that zoom walks by number).
// The handlers are grouped by concern; each lives in the file named beside it.
#include "platform/gui/Events.h"
#include "platform/gui/Form.h"
#include "platform/rtl/AnsiString.h"

namespace gui {
class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;
class TPanel;
class TRadioButton;
} // namespace gui

class TF_Quelvo : public gui::TForm {
  public:
    explicit TF_Quelvo(QWidget* owner = nullptr);
    ~TF_Quelvo() override;
    TF_Quelvo(const TF_Quelvo&) = delete;
    TF_Quelvo& operator=(const TF_Quelvo&) = delete;

    gui::TLabel* Label_x = nullptr;
    gui::TLabel* Label4 = nullptr;
    gui::TLabel* Label5 = nullptr;
    gui::TLabel* L_line = nullptr;
    gui::TLabel* Label1 = nullptr;
    gui::TLabel* Label2 = nullptr;
    gui::TLabel* Label_xx = nullptr;
    gui::TLabel* L_zoom = nullptr;
    gui::TEdit* E_infix = nullptr;
    gui::TEdit* E_result = nullptr;
    gui::TButton* B_calculate = nullptr;
    gui::TButton* B_clear = nullptr;
    gui::TButton* B_clearAll = nullptr;
    gui::TListBox* LB_values = nullptr;
    gui::TButton* B_remove = nullptr;
    gui::TButton* B_save = nullptr;
    gui::TListBox* LB_functions = nullptr;
    gui::TBitBtn* B_up = nullptr;
    gui::TBitBtn* B_down = nullptr;
    gui::TButton* B_rename = nullptr;
    gui::TComboBox* CB_fraction = nullptr;
    gui::TGroupBox* GroupBox1 = nullptr;
    gui::TRadioButton* RB_deg = nullptr;
    gui::TRadioButton* RB_rad = nullptr;
    gui::TRadioButton* RB_gra = nullptr;
    gui::TRadioButton* RB_dms = nullptr;
    gui::TPanel* StatusPanel = nullptr;
    gui::TCheckBox* CB_functions = nullptr;
    gui::TCheckBox* CB_variables = nullptr;
    gui::TButton* B_graphics = nullptr;
    gui::TButton* B_shrink = nullptr;
    gui::TButton* B_zoomUp = nullptr;
    gui::TButton* B_zoomDown = nullptr;

    // Start-up and shut-down (StartUp.cpp).
    void FormActivate(gui::TObject* Sender);
    void FormDestroy(gui::TObject* Sender);
    void StatusPanelClick(gui::TObject* Sender);
    void StatusPanelDblClick(gui::TObject* Sender);

    // User variables and functions (UserLists.cpp).
    void LB_valuesDblClick(gui::TObject* Sender);
    void LB_functionsClick(gui::TObject* Sender);
    void LB_functionsDblClick(gui::TObject* Sender);
    void B_removeClick(gui::TObject* Sender);
    void B_renameClick(gui::TObject* Sender);
    void CB_functionsClick(gui::TObject* Sender);
    void CB_variablesClick(gui::TObject* Sender);
    void Label_xxDblClick(gui::TObject* Sender);
    // No control's event names these two.
    void Label_xDblClick(gui::TObject* Sender);
    void Label_xxClick(gui::TObject* Sender);

    // Result formatting (ResultFormat.cpp).
    void Label_xClick(gui::TObject* Sender);
    void CB_fractionChange(gui::TObject* Sender);
    void CB_fractionExit(gui::TObject* Sender);

    // Calculation request (CalculationRequest.cpp).
    void B_calculateClick(gui::TObject* Sender);
    void E_infixKeyPress(gui::TObject* Sender, char16_t& Key);

    // History of expression lines (History.cpp).
    void B_upClick(gui::TObject* Sender);
    void B_downClick(gui::TObject* Sender);
    void B_clearClick(gui::TObject* Sender);
    void B_clearAllClick(gui::TObject* Sender);
    void E_infixKeyDown(gui::TObject* Sender, unsigned short& Key, gui::TShiftState Shift);

    // Zoom and shrink (Zoom.cpp).
    void B_zoomUpClick(gui::TObject* Sender);
    void B_zoomDownClick(gui::TObject* Sender);
    void B_shrinkClick(gui::TObject* Sender);

    // Settings file (Settings.cpp).
    void B_saveClick(gui::TObject* Sender);

    // Starting the graph program (GraphStart.cpp).
    void B_graphicsClick(gui::TObject* Sender);

  private:
    void CreateControls();
    void ApplyControlSettings();
    void ConnectEvents();
    void SetTabOrder();
    void ShowEngineMessage(const AnsiString& message);
};
