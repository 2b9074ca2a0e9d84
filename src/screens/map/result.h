// The result screen: the mission and its goal, the agency's capital in cash, cargo, stations and units,
// the profit, the enemy units destroyed, the banks robbed and the score, scored when the screen is
// opened. Tag 0 is the end of a mission (modeless, after the map closed), Tag 1 the statistics of the
// running game (modal, from the map).
#pragma once

#include <cstdint>

#include "mission_flow/mission_score.h"
#include "platform/controls.h"
#include "platform/form.h"

class TF_pobeda : public platform::TForm {
public:
    TF_pobeda();

    platform::TLabel lbPOBEDA{"lbPOBEDA"};
    platform::TSpeedButton sbtHelp{"sbtHelp"};
    platform::TButton btMINIMIZE{"btMINIMIZE"};
    platform::TButton btClose{"btClose"};

    // Set while the end of the running mission is on show or was shown; the game's reset clears it.
    bool MissionEndShown = false;

    // Sets the mode (ResultEndOfMission or ResultStatistics) and scores the game as it stands, storing
    // the score in GameState; the panel draws this sheet until the screen is opened again.
    void Open(int32_t mode);
    // Draws the panel on the form's canvas.
    void DrawResultPanel();
    // One 25 x 25 icon: a catalogue unit's picture, or with isBank a robbed bank of country id.
    void DrawUnitIcon(int x, int y, uint16_t id, uint8_t isBank);

private:
    ResultSheet sheet_;

    void FormActivate();
    void FormPaint();
    void FormClose();
    void btMINIMIZEClick();
    void btCloseClick();
    void sbtHelpClick();
};
