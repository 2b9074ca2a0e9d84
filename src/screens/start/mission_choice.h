// The mission list: the 31 missions in a grid, the description panel of the chosen one, and
// "Select", which sets the mission up and goes on to the boss character screen.
#pragma once

#include <cstdint>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

class TF_SCEN : public platform::TForm {
public:
    TF_SCEN();

    platform::TLabel lbSelScenSenka{"lbSelScenSenka"}, lbSelect{"lbSelect"};
    platform::TDataGrid DGsc1{"DGsc1"};
    platform::TButton btSELECT{"btSELECT"}, btMINIMIZE{"btMINIMIZE"};

    // The mission whose panel is shown; 1 after activation.
    uint8_t SelectedMission = 0;
    // The panel is composed here and copied to the form.
    platform::TBitmap PanelBitmap;

    void FillMissionGrid();
    void DrawMissionPanel(uint8_t mission);

private:
    void FormActivate();
    void FormPaint();
    void FormClose();
    void DGsc1SelectCell(int col, int row, bool& canSelect);
    void btSELECTClick();
    void btMINIMIZEClick();
};
