// The daily report of a new day: it lists the income of the agency's stations (the day cycle paid
// it), the world's political news and the group moves the stations saw, and repeats the mission
// objective.
// Its Tag is the number of days that passed; a click anywhere closes it.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

class TF_noviDan : public platform::TForm {
public:
    TF_noviDan();

    platform::TButton btCLose;

private:
    void FormShow();
    void FormActivate();
    void FormPaint();
    void DrawFrameAndObjective();
    void DrawStationTable();
    void DrawWorldNews();
    void DrawEnemyActivity();
};
