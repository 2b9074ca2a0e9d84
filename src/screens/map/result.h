// The result screen: the mission and its goal, the agency's capital in cash, cargo, stations and units,
// the profit, the enemy units destroyed, the banks robbed and the score, which every paint stores in
// GameState. Tag 0 is the end of a mission (modeless, after the map closed), Tag 1 the statistics of
// the running game (modal, from the map).
#pragma once

#include <cstdint>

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

    // Draws the panel on the form's canvas and stores the score.
    void DrawResultPanel();
    // One 25 x 25 icon: a catalogue unit's picture, or with isBank a robbed bank of country id.
    void DrawUnitIcon(int x, int y, uint16_t id, uint8_t isBank);

private:
    void FormActivate();
    void FormPaint();
    void FormClose();
    void btMINIMIZEClick();
    void btCloseClick();
    void sbtHelpClick();
};
