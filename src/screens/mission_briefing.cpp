/*
 * Paints the mission briefing over a full-screen picture and closes at a click. Each paint loads
 * the picture anew and draws the text straight from GameState, so nothing is kept between paints
 * and the mission must be set before the form shows. The goal drawing and the composed lines share
 * one area, worked out once per paint.
 */
#include "screens/mission_briefing.h"

#include <string>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/text_formats.h"
#include "model/units.h"
#include "platform/bitmap.h"
#include "platform_base/paths.h"
#include "screens/briefing_text.h"
#include "ui/mission_goal_drawing.h"

using namespace platform;

namespace {

void SetFont(TCanvas& canvas, const char* name, int size, TFontStyles style) {
    canvas.Font.Name = name;
    canvas.Font.Size = ScaledFontSize(Settings.FontScale, size);
    canvas.Font.Style = style;
    canvas.Brush.Style = bsClear;
}

// The black copy goes down first, one pixel right and below, so the yellow text lies on top of its
// shadow.
void Shadowed(TCanvas& canvas, int x, int y, std::string_view text) {
    canvas.Font.Color = clBlack;
    canvas.TextOut(x + 1, y + 1, text);
    canvas.Font.Color = clYellow;
    canvas.TextOut(x, y, text);
}

// The area the target's group moves in, for a Find and Destroy mission.
uint8_t TargetArea() {
    if (GameState.MissionType != MissionFindAndDestroy) return 0;
    // GoalAmount serves here as a group number counted from 1; a value outside the table gives
    // area 0 instead of a read past its end.
    if (GameState.GoalAmount < 1 || GameState.GoalAmount > MissionGroupCount) return 0;
    return MissionGroups[GameState.GoalAmount].Area;
}

}  // namespace

TF_misija::TF_misija() : TForm("F_misija") {
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
}

void TF_misija::FormPaint() {
    TBitmap background;
    background.LoadFromFile(AppFolder() + "\\QLR\\SCR\\FULL\\MISSION.JPG");
    Canvas.Draw(0, 0, background);
    DrawBriefing();
}

void TF_misija::DrawBriefing() {
    const TGameState& s = GameState;
    const std::string name = s.MissionName.str();
    SetFont(Canvas, "COURIER NEW", 24, fsBold);
    // The width is measured after the font is set, so the red name ends at x 750 whatever its
    // length: a name 200 pixels wide starts at 550.
    const int w = Canvas.TextWidth(name);
    Canvas.Font.Color = clBlack;
    Canvas.TextOut(751 - w, 8, name);
    Canvas.Font.Color = clRed;
    Canvas.TextOut(750 - w, 7, name);

    SetFont(Canvas, "ARIAL", 10, 0);
    Canvas.Font.Color = clBlack;
    Canvas.TextOut(5, 5, "Mission:");
    Canvas.TextOut(5, 39, "Mission Objective:");
    Canvas.TextOut(5, 73, "Mission Time:");

    SetFont(Canvas, "ARIAL", 11, fsBold);
    Shadowed(Canvas, 5, 18, name);
    Shadowed(Canvas, 5, 86, BriefingTimeText(s.MissionType, s.TimeLimit));

    const uint8_t area = TargetArea();
    DrawMissionGoal(s.MissionType, s.GoalTarget, s.GoalAmount, s.TimeLimit, Canvas, 5, 52, 240, 5, area, false);

    BriefingFacts facts;
    facts.MissionType = s.MissionType;
    facts.BriefingVariant = s.BriefingVariant;
    if (s.GoalTarget <= UnitCatalogueCapacity) facts.TargetName = UnitCatalogue[s.GoalTarget].Name.str();
    facts.Area = AreaName(area);
    facts.Money = FormatMoney(int32_t(s.GoalAmount) * 1000).str();
    facts.Days = s.TimeLimit;
    const BriefingLines lines = ComposeBriefingLines(facts);

    SetFont(Canvas, "COURIER NEW", 13, fsBold);
    Shadowed(Canvas, 5, 264, "Mission Briefing");
    for (int i = 1; i <= 8; ++i) Shadowed(Canvas, 5, 310 + 23 * (i - 1), lines[size_t(i)]);
    SetFont(Canvas, "COURIER NEW", 10, fsBold);
    for (int i = 9; i <= 12; ++i) Shadowed(Canvas, 5, 310 + 20 * (i + 1), lines[size_t(i)]);
}

void TF_misija::FormClick() {
    Hide();
    Close();
}
