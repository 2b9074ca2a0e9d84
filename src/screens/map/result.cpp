/*
 * Paints the end-of-mission and statistics panel from two sources: a score sheet that Open takes
 * once, and the global mission, station and unit tables, which are read afresh at each paint. Open
 * therefore has to run before the form is shown, as it sets Tag and fills sheet_. Activation picks
 * the title, painting lays out the numbered sections from top to bottom, and closing uses Tag
 * again to decide where the game goes next.
 */
#include "screens/map/result.h"

#include <string>

#include "mission_flow/mission_score.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/game_words.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/text_formats.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform_base/paths.h"
#include "screens/map/result_layout.h"
#include "screens/navigator.h"
#include "ui/data_pictures.h"
#include "ui/mission_goal_drawing.h"
#include "ui/panel_drawing.h"
#include "ui/panel_shapes.h"
#include "ui/shared_pictures.h"

using namespace platform;

namespace {

constexpr int LabelX = 530;
// Right edge of the money column: an amount 60 pixels wide starts at 786 - 60 = 726, so figures of
// different length end at the same place.
constexpr int AmountRight = 786;
constexpr int MoneyPictureX = 490;
constexpr int IconSide = 25;
constexpr int StationsPerRow = 25;
constexpr int UnitsPerRow = 28;
constexpr int NarrowPictureLimit = 55;

// A picture that fails to load is skipped and the rest of the panel is still drawn.
void Picture(TCanvas& canvas, int x, int y, const std::string& file, int jpegScale = 1) {
    TBitmap picture;
    if (LoadDataPicture(picture, file, jpegScale)) canvas.Draw(x, y, picture);
}

// The width is measured in the canvas's current font, so the font must be set before the call.
void Amount(TCanvas& canvas, int y, int32_t amount) {
    const std::string text = FormatMoney(amount).str();
    PlainText(canvas, AmountRight - canvas.TextWidth(text), y, text);
}

void Line(TCanvas& canvas, TColor colour, int x0, int y, int x1) {
    canvas.Pen.Color = colour;
    canvas.Pen.Width = 1;
    canvas.MoveTo(x0, y);
    canvas.LineTo(x1, y);
}

// A section's heading on the left, its figure's label and amount on the right.
void SectionFigure(TCanvas& canvas, int y, const std::string& label, int32_t amount, TColor amountColour) {
    // Colour is the one font property changed here: face, size and style come from the caller's
    // last SetPanelFont, and the font is left in amountColour.
    canvas.Font.Color = clYellow;
    PlainText(canvas, LabelX, y, label);
    canvas.Font.Color = amountColour;
    Amount(canvas, y, amount);
}

std::string FirstLetters(uint8_t country) { return CountryName(country).substr(0, 3); }

void Flag(TCanvas& canvas, int x, int y, uint8_t country) {
    // Flag counts from 1 with 0 for none, while the image list counts from 0, so Flag 5 draws
    // image 4. The capacity test comes first to keep the index inside Countries.
    if (country <= CountryCapacity && Countries[country].Flag >= 1)
        FlagImages.Draw(canvas, x, y, Countries[country].Flag - 1);
}

// The unit's picture or the blank one, at half scale when narrower than 55 pixels, else at quarter scale.
bool LoadIconPicture(TBitmap& picture, uint16_t unitId) {
    return LoadUnitPicture(
        picture, unitId, [](int width) { return width < NarrowPictureLimit ? 2 : 4; }, true);
}

}  // namespace

TF_pobeda::TF_pobeda() : TForm("F_pobeda") {
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    SetClientSize(800, 600);

    lbPOBEDA.Place(this, 336, 6);
    lbPOBEDA.Font.Name = "Arial";
    lbPOBEDA.Font.PixelHeight = 19;
    lbPOBEDA.Font.Style = fsBold;
    lbPOBEDA.Font.Color = clYellow;
    lbPOBEDA.Transparent = true;

    sbtHelp.Place(this, 760, 147, 25, 27, "?");
    sbtHelp.Font.Name = "Arial";
    sbtHelp.Font.Style = fsBold;
    sbtHelp.Hint = "Quick Help";
    btMINIMIZE.Place(this, 767, 2, 25, 18, "_");
    btClose.Place(this, 683, 3, 81, 17, "Close");
    sbtHelp.OnClick = [this] { sbtHelpClick(); };
    btMINIMIZE.OnClick = [this] { btMINIMIZEClick(); };
    btClose.OnClick = [this] { btCloseClick(); };

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
}

void TF_pobeda::Open(int32_t mode) {
    Tag = mode;
    // Mode and result both go into the bonus decision, so statistics opened during play are scored
    // without the time bonus.
    sheet_ = ScoreTheGame(ScoreHasBonus(mode, GameState.MissionResult));
}

void TF_pobeda::FormActivate() {
    // The form can be activated again while it is on show, as on coming back from another window;
    // the test keeps that from counting as a new showing.
    if (FirstActivationSinceShow()) NewPictureShowing();
    lbPOBEDA.Caption = ResultTitle(Tag, GameState.MissionResult, GameState.MissionType);
}

void TF_pobeda::FormPaint() {
    Picture(Canvas, 0, 0, "\\QLR\\SCR\\FULL\\grad3.JPG");
    DrawResultPanel();
    DrawImageCredit(5, 587, Canvas, clBlue, clNavy, 1);
}

void TF_pobeda::DrawResultPanel() {
    const TGameState& s = GameState;
    const ResultFigures& f = sheet_.Figures;
    const std::string agency(AgencyWord);

    SetPanelFont(Canvas, "ARIAL", 10, 0, clYellow);
    PlainText(Canvas, 5, 5, "Mission:");
    PlainText(Canvas, 5, 39, "Mission Objective:");
    PlainText(Canvas, 5, 73, "Mission Time:");
    SetPanelFont(Canvas, "ARIAL", 11, fsBold, clYellow);
    ShadowedText(Canvas, 5, 18, s.MissionName.str(), clYellow, clBlack);
    ShadowedText(Canvas, 5, 86, BriefingTimeText(s.MissionType, s.TimeLimit), clYellow, clBlack);
    // In a find-and-destroy mission GoalAmount is an index into MissionGroups; the range test
    // guards the lookup, and other missions or an index out of range give area 0.
    const uint8_t area =
        s.MissionType == MissionFindAndDestroy && s.GoalAmount >= 1 && s.GoalAmount <= MissionGroupCount
            ? MissionGroups[s.GoalAmount].Area
            : 0;
    DrawMissionGoal(s.MissionType, s.GoalTarget, s.GoalAmount, s.TimeLimit, Canvas, 5, 52, 240, 5, area, false);

    for (const int y : {59, 98, 132, 232}) Picture(Canvas, MoneyPictureX, y, "\\QLR\\SCR\\LOV\\GREENdolarM.BMP");
    Picture(Canvas, MoneyPictureX, 27, "\\QLR\\SCR\\LOV\\REDdolarM.BMP");

    SetPanelFont(Canvas, "ARIAL", 9, fsBold, clYellow);
    PlainText(Canvas, LabelX, 25, "(IAC) Initial " + agency + " Capital:");
    SetPanelFont(Canvas, "ARIAL", 7, 0, clYellow);
    PlainText(Canvas, LabelX, 38, "(Cash + Units + Stations)");
    SetPanelFont(Canvas, "ARIAL", 9, fsBold, clRed);
    Amount(Canvas, 25, f.InitialCapital);

    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clYellow);
    SectionFigure(Canvas, 57, "(1) " + agency + " Cash:", f.Cash, clLime);
    Line(Canvas, clYellow, LabelX, 72, 780);
    SectionFigure(Canvas, 96, "(2) " + agency + " Cargo Value:", f.CargoValue, clLime);
    Line(Canvas, clYellow, LabelX, 111, 780);

    // The stations, 25 to a row.
    int n = 0;
    for (int slot = 1; slot <= StationSlotCount; ++slot) {
        const TStation& station = Stations[slot];
        // Empty slots are skipped without advancing n, so the icons close up whatever slots the
        // stations hold.
        if (station.Type == 0) continue;
        // Cells are 30 wide and 41 high: n = 24 gives x = 753, y = 150, and n = 25 wraps to x =
        // 33, y = 191.
        const int x = 3 + 30 * (n % StationsPerRow + 1), y = 150 + 41 * (n / StationsPerRow);
        ++n;
        Picture(Canvas, x, y, "\\QLR\\SCR\\BAZ\\B" + std::to_string(station.Type) + ".JPG", 4);
        Flag(Canvas, x + 7, y - 3, station.Country);
        SetPanelFont(Canvas, "ARIAL", 8, 0, clYellow);
        PlainText(Canvas, x, y + 25, FirstLetters(station.Country));
    }
    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clYellow);
    PlainText(Canvas, 3, 130, agency + " " + std::string(StationWord) + "s");
    Line(Canvas, clYellow, 3, 145, 783);
    SectionFigure(Canvas, 130, "(3) Stations value:", f.StationsValue, clLime);

    // The agency's units, 28 to a row.
    n = 0;
    for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot) {
        if (AgencyUnits[slot].UnitId == 0) continue;
        DrawUnitIcon(5 + 27 * (n % UnitsPerRow + 1), 250 + 30 * (n / UnitsPerRow), AgencyUnits[slot].UnitId, 0);
        ++n;
    }
    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clYellow);
    PlainText(Canvas, 5, 230, agency + " Units");
    Line(Canvas, clYellow, 5, 245, 785);
    SectionFigure(Canvas, 230, "(4) " + agency + " Units value:", f.UnitsValue, clLime);

    FillArea(Canvas, {530, 300, 790, 314}, clGreen);
    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clLime);
    PlainText(Canvas, LabelX, 300, "(5) Profit: (1+2+3+4-IAC)");
    Amount(Canvas, 300, f.Profit);

    n = 0;
    // These ids come from the sheet taken in Open, not from the live tables. Rows are 27 apart
    // here, so n = 28 lands at x = 32, y = 387.
    for (const uint16_t unit : f.DestroyedUnits) {
        DrawUnitIcon(5 + 27 * (n % UnitsPerRow + 1), 360 + 27 * (n / UnitsPerRow), unit, 0);
        ++n;
    }
    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clYellow);
    PlainText(Canvas, 5, 340, "Enemy units destroyed");
    Line(Canvas, clYellow, 5, 355, 785);
    SectionFigure(Canvas, 340, "(6) Value of destroyed units", f.DestroyedValue, clYellow);

    SetPanelFont(Canvas, "ARIAL", 10, fsBold, clYellow);
    PlainText(Canvas, 3, 480, "Banks robbed:");
    Line(Canvas, clYellow, 3, 495, 783);
    n = 0;
    for (const uint8_t country : f.RobbedBanks) {
        const int x = 3 + 30 * (n % StationsPerRow + 1), y = 500 + 41 * (n / StationsPerRow);
        ++n;
        Canvas.Pen.Color = clYellow;
        Canvas.Pen.Width = 1;
        Canvas.Brush.Style = bsClear;
        // Drawn before the icon, so that the flag at y - 4 and the letters at y + 24 lie over the
        // frame; the clear brush leaves its inside unpainted.
        Canvas.Rectangle(x - 1, y - 1, x + IconSide + 1, y + IconSide + 1);
        DrawUnitIcon(x, y, country, 1);
    }

    SetPanelFont(Canvas, "ARIAL", 11, fsBold, clYellow);
    const std::string line =
        ScoreLineText(f.Profit, f.DestroyedValue, sheet_.TimeBonus, sheet_.WithBonus, s.MissionType, sheet_.Score);
    // Half the text width is taken off 400, the middle of the 800-pixel form: a 500-pixel line
    // starts at x = 150.
    PlainText(Canvas, 400 - Canvas.TextWidth(line) / 2, 580, line);
}

void TF_pobeda::DrawUnitIcon(int x, int y, uint16_t id, uint8_t isBank) {
    TBitmap picture;
    const bool loaded =
        isBank == 1 ? LoadDataPicture(picture, "\\QLR\\SCR\\LOV\\D100.JPG", 4) : LoadIconPicture(picture, id);
    // The box is blackened whether or not the picture loaded, so a missing picture shows as a
    // black square.
    FillArea(Canvas, {x, y, x + IconSide, y + IconSide}, clBlack);
    // Centring also works for a picture larger than the box: 54 pixels at half scale is 27, and
    // (25 - 27) / 2 = -1 starts it one pixel to the left.
    if (loaded) Canvas.Draw(x + (IconSide - picture.Width()) / 2, y + (IconSide - picture.Height()) / 2, picture);
    if (isBank != 0) {
        Flag(Canvas, x + 9, y - 4, uint8_t(id));
        SetPanelFont(Canvas, "ARIAL", 8, 0, clYellow);
        PlainText(Canvas, x, y + 24, FirstLetters(uint8_t(id)));
    }
}

// A won mission goes on to its score table, a lost one back to the menu with the game reset; the
// statistics return to the map.
void TF_pobeda::FormClose() {
    // The statistics were opened over a running game, which goes on after they close.
    if (Tag != ResultEndOfMission) return;
    if (GameState.MissionResult == MissionResultWon) {
        ShowScoreTables(ScoreTablesMode::AfterWonMission);
    } else {
        ReturnToMainMenu();
    }
}

void TF_pobeda::btMINIMIZEClick() { App().Minimize(); }

void TF_pobeda::btCloseClick() { Close(); }

void TF_pobeda::sbtHelpClick() { ShowQuickHelp(QuickHelpPage::Result); }
