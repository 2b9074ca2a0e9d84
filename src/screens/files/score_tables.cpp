#include "screens/files/score_tables.h"

#include "game_files/score_table.h"
#include "model/game_state.h"
#include "model/game_words.h"
#include "model/missions.h"
#include "platform/application.h"
#include "screens/navigator.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"

using namespace platform;

namespace {

constexpr int BarPitch = 34;
constexpr int NameX = 22, AgencyX = 160, TimeX = 340, ScoreX = 665;
const TColor ScoreNavy = TColor::FromBGR(0x800000);
const TColor BarSilver = TColor::FromBGR(0xC0C0C0);

}  // namespace

std::vector<std::string> ScoreTableListLines() {
    std::vector<std::string> lines = {"Select score table"};
    for (int i = 1; const int mission = MissionFromListIndex(i); ++i) lines.push_back(Missions[mission].Name.str());
    return lines;
}

std::string ScoreTimeText(uint16_t days, uint8_t hours) {
    return std::to_string(days) + " Days  " + std::to_string(hours) + " Hours";
}

TF_SKOR::TF_SKOR() : TForm("F_SKOR") {
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    SetClientSize(800, 600);

    // The black title lies two pixels below and right of the red one, as its shadow.
    Label1.Place(this, 346, 9);
    lbScoreTable.Place(this, 344, 7);
    for (auto [label, colour] : {std::pair{&Label1, clBlack}, std::pair{&lbScoreTable, clRed}}) {
        label->Font.Name = "Arial";
        label->Font.PixelHeight = 21;
        label->Font.Style = fsBold;
        label->Font.Color = colour;
        label->Caption = "Score Table";
    }
    lbImeSCENA.Place(this, 281, 36, 248, 24);
    lbImeSCENA.Alignment = taCenter;
    lbImeSCENA.Font.Name = "Arial";
    lbImeSCENA.Font.PixelHeight = 19;
    lbImeSCENA.Font.Style = fsBold | fsUnderline;
    lbImeSCENA.Font.Color = clYellow;

    CBLISTA.Place(this, 16, 16, 250, 21);
    CBLISTA.Style = csDropDownList;
    CBLISTA.Font.Name = "Arial";
    CBLISTA.Font.PixelHeight = 12;
    CBLISTA.Font.Style = fsBold;
    CBLISTA.DropDownCount = 16;

    sbtSubmit.Place(this, 504, 1, 180, 21, "Submit Your Score to the Web");
    btClose.Place(this, 689, 1, 79, 21, "Close");
    btMINIMIZE.Place(this, 772, 1, 25, 21, "_");

    CBLISTA.OnChange = [this] { CBLISTAChange(); };
    sbtSubmit.OnClick = [this] { sbtSubmitClick(); };
    btClose.OnClick = [this] { btCloseClick(); };
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
}

void TF_SKOR::FillScoreTableList() {
    CBLISTA.Items = ScoreTableListLines();
    CBLISTA.SetItemIndex(0);
}

bool TF_SKOR::ShowMissionTable(int mission, bool tellFailure) {
    lbImeSCENA.Caption = Missions[std::size_t(mission)].Name.str();
    const ActionResult loaded = LoadScoreTable(Missions[std::size_t(mission)].ScoreTable);
    Invalidate();
    if (loaded.IsRefused() && tellFailure) ShowMessage(loaded.Text);
    return !loaded.IsRefused();
}

// Every activation shows the table again, also on the return from the submission screen or a box;
// the won game's score goes in at the first activation of a showing only, and a table that cannot
// be read is told then (told at every activation, its box would bring the activation back).
void TF_SKOR::FormActivate() {
    const bool first = FirstActivationSinceShow();
    if (first) NewPictureShowing();
    FillScoreTableList();
    if (Tag == int32_t(ScoreTablesMode::FromMenu)) {
        ShowMissionTable(1, first);
        return;
    }
    const int mission = GameState.MissionNumber;
    if (!ShowMissionTable(mission, first) || !first) return;
    if (const InsertScoreResult entered = InsertScore(Missions[std::size_t(mission)].ScoreTable);
        entered.write.IsRefused())
        ShowMessage(entered.write.Text);
}

void TF_SKOR::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\full\\NEBOhel.JPG");
    DrawScoreTable();
}

void TF_SKOR::DrawScoreTable() {
    for (int i = 0; i <= 10; ++i) FillArea(Canvas, {2, 66 + BarPitch * i, 798, 84 + BarPitch * i}, BarSilver);
    SetPanelFont(Canvas, "ARIAL", 9, fsBold, clRed);
    PlainText(Canvas, NameX, 66, "NAME");
    PlainText(Canvas, AgencyX, 66, std::string(AgencyWord));
    PlainText(Canvas, TimeX, 66, "TIME");
    PlainText(Canvas, ScoreX, 66, "SCORE");
    SetPanelFont(Canvas, "arial", 10, fsBold, clRed);
    for (int r = 1; r <= 10; ++r) PlainText(Canvas, 3, 68 + BarPitch * r, std::to_string(r));
    for (std::size_t r = 1; r <= ScoreEntryCount; ++r) {
        const TScoreEntry& entry = ScoreTable[r];
        if (entry.Score <= 0) continue;
        const int y = 68 + BarPitch * int(r);
        SetPanelFont(Canvas, "arial", 10, fsBold, ScoreNavy);
        PlainText(Canvas, NameX, y, entry.PlayerName.view());
        PlainText(Canvas, AgencyX, y, entry.AgencyName.view());
        SetPanelFont(Canvas, "arial", 10, 0, ScoreNavy);
        PlainText(Canvas, TimeX, y, ScoreTimeText(entry.Days, entry.Hours));
        SetPanelFont(Canvas, "arial", 10, fsBold, clRed);
        PlainText(Canvas, ScoreX, y, std::to_string(entry.Score));
    }
}

// Another mission's table; the list goes back to its first line, and the mission chosen is the one a
// later activation shows after a won game.
void TF_SKOR::CBLISTAChange() {
    const int index = CBLISTA.ItemIndex();
    if (index <= 0) return;
    const int mission = MissionFromListIndex(index);
    CBLISTA.SetItemIndex(0);
    if (mission == 0) return;
    GameState.MissionNumber = uint8_t(mission);
    ShowMissionTable(mission, true);
}

// Both ways in end the game here: the tables are reset and the menu comes back.
void TF_SKOR::FormClose() {
    if (Tag > 0) ReturnToMainMenu();
}

void TF_SKOR::sbtSubmitClick() { ShowScoreSubmission(); }

void TF_SKOR::btCloseClick() { Close(); }

void TF_SKOR::btMINIMIZEClick() { App().Minimize(); }
