/*
 * Lets the player pick a mission from a grid and shows its details in a panel beside it.
 * Activation fills the grid and selects mission 1; from then on SelectedMission tells FormPaint
 * which mission to draw. The panel is composed in PanelBitmap and copied to the form in one piece,
 * both on a repaint and when another row is selected. Select sets up the mission of the current
 * row and hands over to the boss character screen.
 */
#include "screens/start/mission_choice.h"

#include <string>

#include "mission_flow/mission_setup.h"
#include "model/game_words.h"
#include "model/missions.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "platform/application.h"
#include "screens/navigator.h"
#include "screens/start/mission_panel_layout.h"
#include "ui/data_pictures.h"
#include "ui/mission_goal_drawing.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"
#include "ui/shared_pictures.h"
#include "ui/unit_card.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

const std::string Background = "\\QLR\\SCR\\FULL\\grad4.JPG";

void Shadowed(TCanvas& canvas, int x, int y, std::string_view text) {
    ShadowedText(canvas, x, y, text, clYellow, clBlack);
}

}  // namespace

TF_SCEN::TF_SCEN() : TForm("F_SCEN") {
    SetClientSize(792, 532);
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    // Coming back from a box keeps the mission the player has chosen.
    ActivateOnReturn = false;

    for (TLabel* label : {&lbSelScenSenka, &lbSelect}) {
        label->Caption = "Select Mission:";
        label->Font.Name = "Arial";
        label->Font.PixelHeight = 16;
        label->Font.Style = fsBold;
        label->Transparent = true;
    }
    lbSelScenSenka.Font.Color = clBlack;
    lbSelScenSenka.Place(this, 26, 11);
    lbSelect.Font.Color = clYellow;
    lbSelect.Place(this, 25, 10);

    DGsc1.Place(this, 23, 40, 313, 175);
    DGsc1.Color = clSilver;
    DGsc1.DefaultRowHeight = 20;
    DGsc1.OnSelectCell = [this](int col, int row, bool& canSelect) { DGsc1SelectCell(col, row, canSelect); };

    btSELECT.Place(this, 203, 223, 133, 25, "Select");
    btSELECT.Font.Name = "Arial";
    btSELECT.Font.PixelHeight = 16;
    btSELECT.Font.Style = fsBold;
    btSELECT.OnClick = [this] { btSELECTClick(); };
    btMINIMIZE.Place(this, 774, 2, 25, 18, "_");
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
}

void TF_SCEN::FormActivate() {
    NewPictureShowing();
    PanelBitmap.SetSize(PanelWidth, PanelHeight);
    // One row more than there are missions, because row 0 holds the headings.
    DGsc1.SetRowCount(MissionCount + 1);
    FillMissionGrid();
    DGsc1.SetRow(1);
    // FormPaint draws the panel from this field, so it must agree with the row selected above.
    SelectedMission = 1;
    // These widths and the font size replace those FillMissionGrid has just set, so they must come
    // after it. The grid's total width stays as computed there.
    DGsc1.Column(1).Width = 44;
    DGsc1.Column(2).Width = 135;
    DGsc1.Column(3).Width = 108;
    DGsc1.Column(2).Font.Size = 10;
}

void TF_SCEN::FillMissionGrid() {
    DGsc1.SetColCount(4);
    const int widths[] = {0, 15, 140, 130};
    for (int c = 0; c < 4; ++c) DGsc1.Column(c).Width = widths[c];
    // The sum is 0 + 15 + 140 + 130 + 26 = 311, which replaces the 313 given in the constructor.
    DGsc1.Width = widths[0] + widths[1] + widths[2] + widths[3] + 26;
    DGsc1.Column(1).Font.Name = "MS Sans Serif";
    DGsc1.Column(1).Font.Color = clNavy;
    DGsc1.Column(2).Font = TFont{.Name = "ARIAL", .Size = 9, .Style = fsBold};
    DGsc1.Column(3).Font = TFont{.Name = "ARIAL", .Size = 9};
    DGsc1.SetCell(1, 0, "No");
    DGsc1.SetCell(2, 0, "Mission Name");
    DGsc1.SetCell(3, 0, "Mission Goal");
    int r = 0;
    for (int k = 1; k <= MissionCapacity; ++k) {
        if (Missions[k].Number == 0) continue;
        // The row number doubles as the mission number: DGsc1SelectCell and btSELECTClick pass it
        // on unchanged, so row r has to show Missions[r].
        ++r;
        DGsc1.SetCell(1, r, std::to_string(r));
        DGsc1.SetCell(2, r, Missions[r].Name.str());
        DGsc1.SetCell(3, r, std::string(MissionTypeName(Missions[r].MissionType)));
    }
}

void TF_SCEN::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, Background);
    DrawMissionPanel(SelectedMission);
    DrawImageCredit(5, 587, Canvas, clBlack, clGray, 2);
}

void TF_SCEN::DrawMissionPanel(uint8_t mission) {
    // A number without a mission draws nothing and leaves what is on the screen.
    const TMission* record = FindMission(mission);
    if (record == nullptr) return;
    const TMission& m = *record;
    const MissionPanelLayout layout = LayOutMissionPanel(m);
    // FormClose empties the bitmap, so a draw that comes before the next activation has to size it
    // again.
    if (PanelBitmap.Empty()) PanelBitmap.SetSize(PanelWidth, PanelHeight);
    TCanvas& c = PanelBitmap.Canvas;

    // Shifting the background by the panel's own position puts the matching piece of it into the
    // bitmap, so the panel shows no seam when copied back. It also wipes out the mission drawn
    // before.
    DrawDataPicture(c, -PanelLeft, -PanelTop, Background);
    SetPanelFont(c, "ARIAL", 11, fsBold, clYellow);
    Shadowed(c, 1, 1, "Objective:");
    Shadowed(c, 1, 27, "Time:");
    Shadowed(c, 1, 53, "Initial Cash:");
    Shadowed(c, 1, 115, "Initial " + std::string(AgencyWord) + " Forces:");
    Shadowed(c, 1, 425, "Initial " + std::string(AgencyWord) + " " + std::string(StationWord) + "s");

    DrawDataPicture(c, 163, 51, "\\QLR\\SCR\\lov\\greenDolar.BMP");
    // StartCash is in thousands: 50 is shown as 50000.
    Shadowed(c, 86, 53, FormatMoney(int32_t(m.StartCash) * 1000).view());

    DrawMissionGoal(m.MissionType, m.GoalTarget, m.GoalAmount, m.TimeLimit, c, 86, 1, 336, 1, layout.GoalArea, false);
    // DrawMissionGoal has worked on the same canvas, so the font is set again and not taken to be
    // unchanged.
    SetPanelFont(c, "ARIAL", 11, fsBold, clYellow);
    Shadowed(c, 86, 27, layout.TimeText);

    for (const PanelCard& card : layout.Cards) {
        // The card is rendered into the shared CardBitmap, so it must be copied to the panel
        // before the next one is rendered over it.
        RenderUnitCard(card.UnitId, 0, 0, 0, 0);
        c.Draw(card.X, card.Y, CardBitmap);
    }

    for (const PanelStation& station : layout.Stations) {
        DrawDataPicture(c, station.X, station.Y, "\\QLR\\SCR\\BAZ\\B" + std::to_string(station.StationType) + ".JPG",
                        4);
        SetPanelFont(c, "ARIAL", 7, fsBold, clYellow);
        Shadowed(c, station.X, station.Y + 24, StationTypes[station.StationType].Name.view());
    }

    SetPanelFont(c, "ARIAL", 10, fsBold, clYellow);
    Shadowed(c, 1, 540, "World Situation:");
    // Shadowed draws in two colours, so the text colour is set again for the plain text that
    // follows.
    c.Font.Color = clYellow;
    PlainText(c, 211, 540, layout.WorldSituation);
    Shadowed(c, 1, 557, std::string(AgencyWord) + " Status in The World:");
    c.Font.Color = clYellow;
    PlainText(c, 211, 557, layout.AgencyStatus);

    Canvas.Draw(PanelLeft, PanelTop, PanelBitmap);
}

void TF_SCEN::DGsc1SelectCell(int, int row, bool&) {
    SelectedMission = uint8_t(row);
    // Row 0 is the heading and has no panel. For other rows the panel is drawn at once, without
    // waiting for a repaint of the whole form.
    if (row != 0) DrawMissionPanel(uint8_t(row));
}

void TF_SCEN::btSELECTClick() {
    PlayUnitSound(ClickSoundCode);
    // The mission is set up before the boss character screen opens, since that screen continues
    // the same new game. Hiding and closing come in between, so the list is gone by then.
    SetupMission(uint8_t(DGsc1.Row()));
    Hide();
    Close();
    ShowBossCharacter();
}

// Frees the panel's pixels while the form is closed; FormActivate sizes the bitmap again.
void TF_SCEN::FormClose() { PanelBitmap.SetSize(0, 0); }

void TF_SCEN::btMINIMIZEClick() { App().Minimize(); }
