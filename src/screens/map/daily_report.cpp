/*
 * Paints the report of a finished day from the current game state each time the window is drawn;
 * the form keeps no copy of the figures. FormPaint first draws the frame and the blue bar with the
 * objective, then limits drawing to the space above the bar and fills it with the station table on
 * the right and the news and enemy moves on the left. Row positions and sentences come from the
 * layout functions, while the drawing order and fonts are decided here. The helpers share one
 * canvas, so each sets the font it needs before it measures or writes.
 */
#include "screens/map/daily_report.h"

#include <string>

#include "mission_flow/mission_setup.h"
#include "model/countries.h"
#include "model/day_moves.h"
#include "model/game_state.h"
#include "model/game_words.h"
#include "model/money.h"
#include "model/settings.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/text_formats.h"
#include "model/unit_classes.h"
#include "screens/map/daily_report_layout.h"
#include "ui/country_panels.h"
#include "ui/data_pictures.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"
#include "ui/shared_pictures.h"

using namespace platform;

namespace {

// The height must agree with the 348 written out in DailyReportBarTop, which places the bar.
constexpr int ReportWidth = 515;
constexpr int ReportHeight = 348;
constexpr int TableLeft = 320;
constexpr int TableRight = 505;
constexpr int DividerX = 317;
constexpr int EnemyTop = 255;
constexpr int LineStep = 14;
constexpr size_t ObjectiveCapacity = 200;

// Leaves the pen at the end point, so a following LineTo continues from there.
void Line(TCanvas& canvas, TColor colour, int x0, int y0, int x1, int y1) {
    canvas.Pen.Color = colour;
    canvas.Pen.Width = 1;
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

// The width is measured in the canvas's current font, so the font must be set before the call. A
// text 40 pixels wide with its right edge at 505 starts at 465.
void RightAligned(TCanvas& canvas, int right, int y, const std::string& text) {
    PlainText(canvas, right - canvas.TextWidth(text), y, text);
}

}  // namespace

TF_noviDan::TF_noviDan() : TForm("F_noviDan") {
    SetClientSize(ReportWidth, ReportHeight);
    BorderStyle = bsNone;
    Position = poScreenCenter;

    btCLose.Name = "btCLose";
    btCLose.Place(this, 448, 312, 57, 33, "Close");
    btCLose.OnClick = [this] { Close(); };

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { Close(); };
}

void TF_noviDan::FormShow() { NewPictureShowing(); }

// With the button hidden the report can still be closed, since a click on the form itself closes
// it too.
void TF_noviDan::FormActivate() { btCLose.Visible = Settings.ReleaseFlag != 1; }

void TF_noviDan::FormPaint() {
    DrawFrameAndObjective();
    SetPanelFont(Canvas, "ARIAL", 12, fsBold, clBlack);
    // The day counter already stands at the new day here: with Day at 5 the heading reads "End of
    // Day 4".
    PlainText(Canvas, 20, 5, "End of Day " + std::to_string(int(GameState.Day) - 1));
    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clBlack);
    PlainText(Canvas, 20, 20, "Daily Report");

    // Nothing of the body runs over the bar at the foot.
    Canvas.SetClipRect({0, 0, ReportWidth, DailyReportBarTop});
    DrawStationTable();
    DrawWorldNews();
    DrawEnemyActivity();
    Canvas.ResetClipRect();
}

void TF_noviDan::DrawFrameAndObjective() {
    // Runs up the left edge and ends at the top left corner, from where the next LineTo draws the
    // top edge.
    Line(Canvas, clBlack, 0, ReportHeight - 1, 0, 0);
    Canvas.LineTo(ReportWidth - 1, 0);
    DrawFrameCorner(Canvas, ReportWidth, ReportHeight);
    Canvas.Pen.Width = 1;
    FillArea(Canvas, {1, DailyReportBarTop, ReportWidth - 2, ReportHeight - 2}, clBlue);

    const TGameState& s = GameState;
    std::string objective =
        "Mission Objective: " + MissionGoalText(s.MissionType, s.GoalTarget, s.GoalAmount, s.TimeLimit, true);
    if (objective.size() > ObjectiveCapacity) objective.resize(ObjectiveCapacity);
    SetPanelFont(Canvas, "ARIAL", 11, fsBold, clYellow);
    PlainText(Canvas, CentredTextLeft(Canvas, 0, ReportWidth, objective), DailyReportBarTop + 1, objective);
}

void TF_noviDan::DrawStationTable() {
    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clNavy);
    PlainText(Canvas, TableLeft, 15, "Profit for " + std::string(AgencyWord) + " " + std::string(StationWord) + "s");
    SetPanelFont(Canvas, "ARIAL", 8, 0, clBlack);
    PlainText(Canvas, TableLeft, StationTableTop, "Type");
    PlainText(Canvas, 380, StationTableTop, "Location");
    PlainText(Canvas, 455, StationTableTop, "Daily profit");
    Line(Canvas, clGray, 20, 43, ReportWidth, 43);

    const int32_t income = ClampMoney(StationDailyIncome());
    // The text height is that of the size 8 font set above; the layout would be wrong if another
    // font were chosen before this call.
    const StationTableLayout layout = LayoutStationTable(AgencyStationCount(), income > 0, Canvas.TextHeight());
    const int h = layout.RowHeight;
    int k = 0;
    // Slots may be empty, so k counts the rows drawn and not the slots: stations in slots 2 and 5
    // take rows 1 and 2, at y 45 and 60 with rows 15 high.
    for (int slot = 1; slot <= StationSlotCount && k < layout.RowsShown; ++slot) {
        const TStation& station = Stations[slot];
        if (station.Type == 0) continue;
        const int y = StationTableTop + ++k * h;
        // A type above the known ones gets neither picture nor name but keeps its row, so the rows
        // still match the count the layout was made for.
        if (station.Type <= StationTypeCount) StationImages.Draw(Canvas, 319, y, station.Type - 1);
        // Needed in each pass, because the row before left the font bold and green.
        SetPanelFont(Canvas, "ARIAL", 8, 0, clBlack);
        if (station.Type <= StationTypeCount) PlainText(Canvas, 335, y, StationTypes[station.Type].Name.str());
        Canvas.Font.Style = fsBold;
        PlainText(Canvas, 380, y, CountryName(station.Country));
        Canvas.Font.Color = clGreen;
        RightAligned(Canvas, TableRight, y, FormatMoney(StationPrice(station.Country, station.Type, 1)).str());
    }

    if (layout.TotalRow > 0) {
        const int y = StationTableTop + layout.TotalRow * h;
        SetPanelFont(Canvas, "ARIAL", 8, fsBold, clBlack);
        PlainText(Canvas, 405, y + 4, "Total:");
        Canvas.Font.Color = clGreen;
        // Days and daily income are written side by side, not multiplied: a Tag of 3 gives "3x "
        // and the income of one day.
        RightAligned(Canvas, TableRight, y + 4, std::to_string(Tag) + "x " + FormatMoney(income).str());
        Line(Canvas, clBlack, TableLeft, y, ReportWidth, y);
        TBitmap dollar;
        if (LoadDataPicture(dollar, "\\QLR\\SCR\\LOV\\GREENdolarM.BMP")) Canvas.Draw(366, y + 5, dollar);
    }
    Line(Canvas, clBlack, DividerX, 15, DividerX, 322);
}

void TF_noviDan::DrawWorldNews() {
    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clNavy);
    PlainText(Canvas, 20, 48, "World News:");
    const int count = DayNewsCount();
    if (count == 0) {
        SetPanelFont(Canvas, "ARIAL", 8, fsBold, clBlack);
        PlainText(Canvas, 20, 63, "None");
        return;
    }
    // Only the entries whose row ends above the enemy activity are listed.
    for (int i = 1; i <= count && i <= DayNewsCapacity && 61 + LineStep * i < EnemyTop; ++i) {
        const TNewsEntry& entry = DayNews[size_t(i)];
        Line(Canvas, clBlack, 20, 61 + LineStep * i, 300, 61 + LineStep * i);
        DrawTextPanel(entry.NewState, Canvas, 20, uint16_t(50 + LineStep * i), 0);
        SetPanelFont(Canvas, "ARIAL", 8, fsBold, clBlack);
        PlainText(Canvas, 104, 48 + LineStep * i, NewsText(entry));
    }
}

// Tells three cases apart: no group moved, groups moved but the agency has no station to see them,
// and moves to list. When there are stations but none saw a move, only the heading is drawn.
void TF_noviDan::DrawEnemyActivity() {
    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clNavy);
    PlainText(Canvas, 20, EnemyTop, "Enemy Activity:");
    SetPanelFont(Canvas, "ARIAL", 8, 0, clBlack);
    const int stations = AgencyStationCount();
    if (DayMovesCount() == 0) {
        PlainText(Canvas, 20, EnemyTop + StationRowHeight(stations), "None");
        return;
    }
    // Without a station nothing can be seen; "None" above already says that no group moved.
    if (stations == 0) {
        PlainText(Canvas, 10, EnemyTop + LineStep, "No recorded enemy movement");
        return;
    }
    int r = 0;
    // Each move takes two lines, the second pulled up by 4 pixels: the first move stands at 269
    // and 279, the second at 297 and 307. A third would start at 325, where the clip set in
    // FormPaint cuts it off.
    for (const SeenMoveLines& move : SeenMoves()) {
        Canvas.Font.Style = 0;
        PlainText(Canvas, 10, EnemyTop + LineStep * ++r, move.From);
        Canvas.Font.Style = fsBold;
        PlainText(Canvas, 30, EnemyTop + LineStep * ++r - 4, move.Move);
    }
}
