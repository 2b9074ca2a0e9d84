/*
 * Paints the briefing of the mission held in GameState and closes on a click. DrawBriefing gathers
 * the facts from the game state and the unit catalogue, lets ComposeBriefingLines choose the
 * words, and places the returned lines by number. The form keeps no data of its own, so each paint
 * shows the current state.
 */
#include "screens/start/mission_briefing.h"

#include <string>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/text_formats.h"
#include "model/units.h"
#include "screens/start/briefing_text.h"
#include "ui/data_pictures.h"
#include "ui/mission_goal_drawing.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"

using namespace platform;

namespace {

void Shadowed(TCanvas& canvas, int x, int y, std::string_view text) {
    ShadowedText(canvas, x, y, text, clYellow, clBlack);
}

// The area the target's group moves in, for a Find and Destroy mission.
uint8_t TargetArea() {
    // In a Find and Destroy mission GoalAmount is the number of a target group, not money. A
    // number outside 1 to MissionGroupCount gives area 0, so MissionGroups is never read out of
    // range.
    if (GameState.MissionType != MissionFindAndDestroy) return 0;
    if (GameState.GoalAmount < 1 || GameState.GoalAmount > MissionGroupCount) return 0;
    return MissionGroups[GameState.GoalAmount].Area;
}

}  // namespace

TF_misija::TF_misija() : TForm("F_misija") {
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    OnShow = [] { NewPictureShowing(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
}

void TF_misija::FormPaint() {
    DrawDataPicture(Canvas, 0, 0, "\\QLR\\SCR\\FULL\\MISSION.JPG");
    DrawBriefing();
    DrawImageCredit(5, 587, Canvas, TColor(128, 128, 0), TColor(0, 128, 0), 5);
}

void TF_misija::DrawBriefing() {
    const TGameState& s = GameState;
    const std::string name = s.MissionName.str();
    SetPanelFont(Canvas, "COURIER NEW", 24, fsBold, clBlack);
    // The width is measured after the font is set, so that the name ends at x = 750 whatever its
    // length.
    const int w = Canvas.TextWidth(name);
    ShadowedText(Canvas, 750 - w, 7, name, clRed, clBlack);

    SetPanelFont(Canvas, "ARIAL", 10, 0, clBlack);
    PlainText(Canvas, 5, 5, "Mission:");
    PlainText(Canvas, 5, 39, "Mission Objective:");
    PlainText(Canvas, 5, 73, "Mission Time:");

    SetPanelFont(Canvas, "ARIAL", 11, fsBold, clYellow);
    Shadowed(Canvas, 5, 18, name);
    Shadowed(Canvas, 5, 86, BriefingTimeText(s.MissionType, s.TimeLimit));

    const uint8_t area = TargetArea();
    DrawMissionGoal(s.MissionType, s.GoalTarget, s.GoalAmount, s.TimeLimit, Canvas, 5, 52, 240, 5, area, false);

    BriefingFacts facts;
    facts.MissionType = s.MissionType;
    facts.BriefingVariant = s.BriefingVariant;
    // A target beyond the catalogue leaves the name empty instead of reading past the array.
    if (s.GoalTarget <= UnitCatalogueCapacity) facts.TargetName = UnitCatalogue[s.GoalTarget].Name.str();
    facts.Area = AreaName(area);
    // Goal money is kept in thousands, so 250 is shown as 250000. For Find and Destroy this figure
    // means nothing, and those texts do not use it.
    facts.Money = FormatMoney(int32_t(s.GoalAmount) * 1000).str();
    facts.Days = s.TimeLimit;
    const BriefingLines lines = ComposeBriefingLines(facts);

    SetPanelFont(Canvas, "COURIER NEW", 13, fsBold, clYellow);
    Shadowed(Canvas, 5, 264, "Mission Briefing");
    for (int i = 1; i <= 8; ++i) Shadowed(Canvas, 5, 310 + 23 * (i - 1), lines[size_t(i)]);
    SetPanelFont(Canvas, "COURIER NEW", 10, fsBold, clYellow);
    for (int i = 9; i <= 12; ++i) Shadowed(Canvas, 5, 310 + 20 * (i + 1), lines[size_t(i)]);
}

void TF_misija::FormClick() {
    Hide();
    Close();
}
