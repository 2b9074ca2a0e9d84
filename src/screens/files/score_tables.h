// The score screen: the ten best results of a mission. Tag 101 from the main menu (modal) browses
// the tables from the first mission's; Tag 1 after a won mission (modeless) shows the mission's table
// with the game's score inserted once. The list chooses another mission's table; closing the screen
// ends the game and brings the menu back.
//
// The table is loaded at every activation and a won game's score is inserted at the first activation of a showing
// only, so the return from the submission screen or a box never inserts it twice; a table that cannot be read is told
// at that first activation (told at every one, its box would bring the activation back).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

// The list of the score screen and the submission screen: "Select score table", then the name of
// every defined mission in catalogue order.
std::vector<std::string> ScoreTableListLines();
// The time of an entry as the table shows it: 2 days and 14 hours give "2 Days  14 Hours".
std::string ScoreTimeText(uint16_t days, uint8_t hours);

class TF_SKOR : public platform::TForm {
public:
    TF_SKOR();

    platform::TLabel Label1{"Label1"}, lbScoreTable{"lbScoreTable"};
    platform::TLabel lbImeSCENA{"lbImeSCENA"};
    platform::TComboBox CBLISTA{"CBLISTA"};
    platform::TButton sbtSubmit{"sbtSubmit"}, btClose{"btClose"}, btMINIMIZE{"btMINIMIZE"};

    // Draws ScoreTable over the sky picture.
    void DrawScoreTable();

private:
    void FormActivate();
    void FormPaint();
    void FormClose();
    void FillScoreTableList();
    // Shows mission m's table: its name and its entries; a file that cannot be read is told in a box
    // when tellFailure is set. False when the table could not be read.
    bool ShowMissionTable(int mission, bool tellFailure);
    void CBLISTAChange();
    void sbtSubmitClick();
    void btCloseClick();
    void btMINIMIZEClick();
};
