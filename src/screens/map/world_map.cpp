/*
 * Drives the main map screen: it paints the map and its panels from GameState, and turns clicks
 * into a new view, a journey or another screen. Activation builds pictures_ and goes back to the
 * world view, closing drops it, and in between DrawMap copies the composed picture straight to the
 * canvas. Handlers that open the trade, station or escort screen or start an attack see to the
 * mission's end on their way out. MapClicksEnabled holds back clicks on the map, while
 * ActionsAllowed governs the action buttons.
 */
#include "screens/map/world_map.h"

#include <functional>
#include <string>

#include "combat/attack_setup.h"
#include "mission_flow/day_cycle.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/game_state.h"
#include "model/group_moves.h"
#include "model/mission_goal.h"
#include "model/politics.h"
#include "model/settings.h"
#include "model/stations.h"
#include "platform/application.h"
#include "platform_base/clock.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/map/map_pick.h"
#include "screens/navigator.h"
#include "ui/agency_panel.h"
#include "ui/country_panels.h"
#include "ui/map_layout.h"
#include "ui/panel_drawing.h"
#include "ui/picture_files.h"
#include "ui/shared_pictures.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

constexpr TColor Navy = TColor::FromBGR(0x800000);

bool StationInCurrentCountry() { return HasStationIn(GameState.CurrentCountry); }

const TCountry& CurrentCountryRecord() {
    // A country number past the table falls back to record 0, so the reference is valid for any
    // value.
    return Countries[GameState.CurrentCountry <= CountryCapacity ? GameState.CurrentCountry : 0];
}

void PlaceButton(TContainer* parent, TSpeedButton& button, int x, int y, int w, int h, const char* caption,
                 const char* hint = "") {
    button.Place(parent, x, y, w, h, caption);
    button.Hint = hint;
}

void LoadGlyph(TSpeedButton& button, const char* file) { button.Glyph.LoadFromFile(AppFolder() + file); }

}  // namespace

Tf_mapa::Tf_mapa() : TForm("f_mapa") {
    SetClientSize(800, 600);
    WindowState = wsMaximized;
    Color = clSilver;
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    OnMouseDown = [this](TMouseButton, TShiftState, int x, int y) { FormMouseDown(x, y); };
    OnMouseMove = [this](TShiftState, int x, int y) { FormMouseMove(x, y); };

    // Entry 0 is null so that a region's number, 1 to 6, is its index; loops over the labels start
    // at 1 for that reason.
    regionLabels_ = {nullptr, &lbEVR, &lbAME, &lbJAM, &lbMIS, &lbAZI, &lbAFR};
    for (int r = 1; r <= 6; ++r) {
        TLabel& label = *regionLabels_[size_t(r)];
        label.Transparent = true;
        const TLabelBounds& b = WorldRegionLabels[size_t(r)];
        label.Place(this, b.Left, b.Top, b.Width, b.Height);
        // r is captured by value: each label keeps its own region, and a reference would dangle
        // once the loop ends.
        label.OnClick = [this, r] { RegionLabelClick(uint8_t(r)); };
    }

    lbLEAVE.Caption = " Leave the country immediately! ";
    lbLEAVE.Transparent = false;
    lbLEAVE.Color = clRed;
    lbLEAVE.Font.Name = "Arial";
    lbLEAVE.Font.PixelHeight = 12;
    lbLEAVE.Font.Style = fsBold;
    lbLEAVE.Font.Color = clYellow;
    lbLEAVE.Place(this, 617, 111);

    panelBTview.Place(this, 3, 4, 194, 18);
    PlaceButton(&panelBTview, sbtSTANDARD, 1, 1, 64, 16, "Standard", "Map shows country political situation");
    PlaceButton(&panelBTview, sbtDetail, 65, 1, 64, 16, "Detail",
                "Map shows political situation and your agency status");
    PlaceButton(&panelBTview, sbtMyStatus, 129, 1, 64, 16, "My Status", "Map shows your agency status");
    sbtSTANDARD.OnClick = [this] { SetColouring(MapColouringStandard); };
    sbtDetail.OnClick = [this] { SetColouring(MapColouringDetail); };
    sbtMyStatus.OnClick = [this] { sbtMyStatusClick(); };

    panelDugmici.Place(this, 618, 240, 116, 178);
    PlaceButton(&panelDugmici, sbtBUY, 1, 1, 114, 35, "", "Buy/Sell goods or Hire units for your Agency");
    PlaceButton(&panelDugmici, sbtBAZA, 1, 36, 114, 35, "", "Establish/upgrade your Agency Station in current country");
    PlaceButton(&panelDugmici, sbtBAZEpregled, 1, 71, 114, 35, "", "View all your Agency Stations in the world");
    PlaceButton(&panelDugmici, sbtPRATNJA, 1, 106, 114, 35, "", "View/Sell/Repair your Agency Escort Units ");
    PlaceButton(&panelDugmici, sbtBANKA, 1, 141, 114, 35, "", "Try to rob local country bank");
    sbtBUY.OnClick = [this] { sbtBUYClick(); };
    sbtBAZA.OnClick = [this] { sbtBAZAClick(); };
    sbtBAZEpregled.OnClick = [this] { sbtBAZEpregledClick(); };
    sbtPRATNJA.OnClick = [this] { sbtPRATNJAClick(); };
    sbtBANKA.OnClick = [this] { StartMapAttack(AttackBankRobbery); };

    PlaceButton(this, sbtLEGALatt, 618, 124, 70, 30, "legal");
    PlaceButton(this, sbtURBANdocAtt, 618, 154, 70, 30, "urban doc");
    PlaceButton(this, sbtURBANminisAtt, 618, 184, 70, 30, "urban minist");
    PlaceButton(this, sbtARMYAtt, 618, 214, 70, 30, "army att");
    for (TSpeedButton* hidden : {&sbtLEGALatt, &sbtURBANdocAtt, &sbtURBANminisAtt, &sbtARMYAtt})
        hidden->Visible = false;
    sbtLEGALatt.OnClick = [this] { sbtLEGALattClick(); };
    sbtURBANdocAtt.OnClick = [this] { StartMapAttack(AttackEspionage); };
    sbtURBANminisAtt.OnClick = [this] { StartMapAttack(AttackElimination); };
    sbtARMYAtt.OnClick = [this] { sbtARMYAttClick(); };

    PlaceButton(this, sbtHelp, 770, 245, 25, 25, "?", "Quick Help");
    sbtHelp.OnClick = [] { ShowQuickHelp(QuickHelpPage::Map); };
    PlaceButton(this, sbtWordl, 734, 95, 60, 17, "World");
    sbtWordl.OnClick = [this] { ShowView(WorldView); };
    PlaceButton(this, sbtMission, 737, 348, 60, 17, "Mission");
    PlaceButton(this, sbtStats, 737, 365, 60, 17, "Statistics");
    PlaceButton(this, sbtMenu, 737, 383, 60, 17, "Exit");
    PlaceButton(this, sbtSave, 737, 400, 60, 17, "Save");
    sbtMission.OnClick = [] { ShowMissionBriefing(); };
    sbtStats.OnClick = [] { ShowStatistics(); };
    sbtMenu.OnClick = [this] { sbtMenuClick(); };
    sbtSave.OnClick = [this] { sbtSaveClick(); };
    btMINIMIZE.Place(this, 774, 2, 23, 18, "_");
    btMINIMIZE.OnClick = [] { App().Minimize(); };
    PlaceDeveloperButtons();
}

// The tools of the game's development, shown only while ReleaseFlag is 0.
void Tf_mapa::PlaceDeveloperButtons() {
    struct Tool {
        const char* name;
        const char* caption;
        std::function<void()> action;
    };
    // Matched to DeveloperButtons by position, so the order here decides which button does what.
    const Tool tools[] = {
        {"btNEWS", "btNEWS", [] { ShowDeveloperNews(); }},
        {"btDOLAR", "btDOLAR", [] { ShowBanknotes((PlatformRandom(190) + 1) * 10000); }},
        {"btKRIMI", "KRIMIatt", [this] { DeveloperAttack(43); }},
        {"btKRI", "btKRI", [this] { DeveloperAttack(43); }},
        {"btLEGatt", "btLEGatt", [this] { DeveloperAttack(21); }},
        {"btLAW", "btLAW", [this] { DeveloperAttack(21); }},
        {"btARMYatt", "btARMYatt", [this] { DeveloperAttack(31); }},
        {"btARMnap", "btARMnap", [this] { DeveloperAttack(31); }},
        {"btPOL", "btPOL", [this] { DeveloperAttack(46); }},
        {"btAVnap", "btAVnap", [this] { DeveloperAttack(54); }},
        {"btNAPbaza", "NAPADBAZA", [] { ShowBattleScreen(); }},
        {"btHQ", "btHQ World Stats", [] { ShowWorldStatistics(); }},
        {"stanjaZM", "stanjaZM",
         [this] {
             DailyWorldEvents();
             Invalidate();
         }},
        {"POVVRMEM", "POVvREME", [this] { POVVRMEMClick(); }},
        {"btPREMESTIljude", "btPREMESTIljude", [] { MigratePeople(); }},
        {"btPREMESTIgrupe", "PREMESTIgrupe", [] { MoveGroups(0); }},
        {"btSVI", "SVI", [] { ShowCatalogueViewer(); }},
    };
    // The array's size sets the number of passes, so the table needs at least that many entries.
    // Six go to a row: i = 7 gives column 1 of row 1, at x = 103, y = 502.
    for (size_t i = 0; i < DeveloperButtons.size(); ++i) {
        TButton& b = DeveloperButtons[i];
        b.Name = tools[i].name;
        b.Place(this, 4 + 99 * int(i % 6), 480 + 22 * int(i / 6), 97, 20, tools[i].caption);
        b.OnClick = tools[i].action;
    }
}

void Tf_mapa::DeveloperAttack(uint16_t attackCode) {
    SetupAttack(attackCode, GameState.CurrentCountry, GameState.CurrentCountry);
    ShowBattleScreen();
}

void Tf_mapa::POVVRMEMClick() {
    AdvanceClock(0, 18, 40);
    RefreshClock();
    // DaysAdvanced is read after AdvanceClock; 0 means that no day was completed and there is no
    // end of day to work through.
    if (GameState.DaysAdvanced == 0) return;
    // EndOfDay stands first in the condition so that it runs whatever the mission's result; the
    // map is redrawn if states changed and the mission goes on.
    if (EndOfDay() == EndOfDayStatesChanged && GameState.MissionResult == MissionResultRunning) DrawMap();
}

void Tf_mapa::FormActivate() {
    if (Settings.ReleaseFlag)
        for (TButton& b : DeveloperButtons) b.Visible = false;
    MapClicksEnabled = 1;
    Settings.MapActivated = 1;
    // Whatever game the map shows now, new, loaded or going on, its actions are what it allows.
    UpdateCountryActions();
    // A second activation without a close in between finds the old pictures still here; they are
    // put away before make_unique's result replaces and destroys them.
    if (pictures_) PutAwayMapPictures(*pictures_);
    pictures_ = std::make_unique<MapPictures>();
    // Each activation starts on the world map in standard colouring, so a region left open earlier
    // is not returned to.
    GameState.MapView = WorldView;
    SetRegionLabelCursors(true);
    GameState.MapColouring = MapColouringStandard;
    LoadMapPicture(*pictures_, WorldView);
    for (int r = 1; r <= 6; ++r) {
        const TLabelBounds& b = WorldRegionLabels[size_t(r)];
        regionLabels_[size_t(r)]->SetBounds(b.Left, b.Top, b.Width, b.Height);
    }
    column_.LoadFromFile(AppFolder() + "\\QLR\\SCR\\K00.BMP");
    columnLabel_.LoadFromFile(AppFolder() + "\\QLR\\SCR\\LABEL\\lamV2L.BMP");
    columnLabel_.SetTransparentColor(clWhite);
    columnLabel_.Transparent = true;
    // One glyph stands for the four, which are loaded together once. sbtBAZA is absent because
    // UpdateStationButton swaps its glyph.
    if (sbtBUY.Glyph.Empty()) {
        LoadGlyph(sbtBUY, TradeButtonGlyphFile);
        LoadGlyph(sbtBAZEpregled, StationsButtonGlyphFile);
        LoadGlyph(sbtPRATNJA, EscortButtonGlyphFile);
        LoadGlyph(sbtBANKA, BankButtonGlyphFile);
    }
    // The view is back on the world, and the game may have moved on under the screen that closed (the
    // day's income, a battle's losses): the whole map and its panels are drawn again.
    Invalidate();
}

void Tf_mapa::FormPaint() {
    DrawMap();
    Canvas.Draw(600, 0, column_);
    Canvas.Draw(600, 0, columnLabel_);
    Canvas.Pen.Color = clBlack;
    Canvas.Pen.Width = 1;
    // With a clear brush Rectangle draws just the border; a solid one would wipe the map and
    // column already painted.
    Canvas.Brush.Style = bsClear;
    Canvas.Rectangle(ClientRect());
    Canvas.Brush.Style = bsSolid;
    DrawEscortStrip(Canvas, 0, 565, 0);
    DrawTransportPanel(Canvas, 600, 415);
    DrawStatusStrip(0, 1, 1, Canvas);
    DrawCurrentCountryPanel();
    SetPanelFont(Canvas, "ARIAL", 7, fsBold, Navy);
    PlainText(Canvas, 618, 115, "You are in:");
    // Run at each paint so that the button follows the current country after a journey or a
    // purchase.
    UpdateStationButton();
    DrawMousePosition();
}

void Tf_mapa::FormClose() {
    // The pictures as they stand serve the next opening.
    if (pictures_) PutAwayMapPictures(*pictures_);
    // Until the next activation DrawMap, ShowView and FormMouseDown find null here and return at
    // once.
    pictures_.reset();
}

void Tf_mapa::DrawMap() {
    if (!pictures_) return;
    SetRegionLabelCursors(GameState.MapView == WorldView);
    // DrawMapPictures has to come first, as Overlay is copied to the canvas right after it. This
    // paints at once, without waiting for FormPaint, which is how a new view or colouring appears.
    DrawMapPictures(*pictures_);
    Canvas.Draw(0, 0, pictures_->Overlay);
}

void Tf_mapa::DrawCurrentCountryPanel() { DrawCountryPanel(GameState.CurrentCountry, 618, 128, Canvas, 1, 0); }

void Tf_mapa::RefreshClock() { DrawStatusStrip(0, 1, 0, Canvas); }

void Tf_mapa::UpdateStationButton() {
    // The same test decides the branch in sbtBAZAClick, so picture and action agree.
    sbtBAZA.Glyph.Assign(StationInCurrentCountry() ? VisitButtonBitmap : EstablishButtonBitmap);
    App().ControlChanged();
}

void Tf_mapa::UpdateCountryActions() {
    // Any value but 1 counts as barred. World, Mission, Statistics, Exit and Save are not in the
    // list below, and clicks on the map do not ask for this flag, so a player told to leave can
    // still travel.
    const bool allowed = GameState.ActionsAllowed == 1;
    lbLEAVE.Visible = !allowed;
    for (TSpeedButton* b : {&sbtBUY, &sbtPRATNJA, &sbtBAZA, &sbtBAZEpregled, &sbtBANKA, &sbtLEGALatt, &sbtURBANdocAtt,
                            &sbtURBANminisAtt, &sbtARMYAtt})
        b->Enabled = allowed;
    App().ControlChanged();
}

void Tf_mapa::SetRegionLabelCursors(bool on) {
    for (int r = 1; r <= 6; ++r) regionLabels_[size_t(r)]->Cursor = on ? crCross : crDefault;
}

void Tf_mapa::FormMouseDown(int x, int y) {
    // Clicks reach the map only when nothing else runs: never during a journey or its flight.
    if (FlightOnScreen() || MapClicksEnabled == 0 || !pictures_) return;
    const uint8_t view = GameState.MapView;
    // Countries are tried before links, so where both are within reach the country wins.
    if (const uint8_t country = CountryAtClick(view, x, y); country != 0) {
        OpenTravelDialog(country);
        return;
    }
    // The world view's number, 10, is not a region; stopping here keeps it from indexing
    // RegionLinks.
    if (view == WorldView) return;
    if (const int link = RegionLinkAt(view, x, y); link != 0) ShowView(RegionLinks[view][size_t(link)].Target);
}

void Tf_mapa::FormMouseMove(int x, int y) {
    // The cursor is the window's, not part of the composed screen: nothing to draw again.
    Cursor = CrossCursorAt(GameState.MapView, x, y) ? crCross : crDefault;
    if (Settings.ReleaseFlag != 0) return;
    // Kept so that FormPaint can draw the box again with the last position.
    mouseAt_ = {x, y};
    DrawMousePosition();
}

// With the developer switch: where the pointer stands on the map, "X:" x " Y:" y on a white box.
void Tf_mapa::DrawMousePosition() {
    if (Settings.ReleaseFlag != 0) return;
    FilledRectangle(Canvas, Bounds(MousePositionPlace.X, MousePositionPlace.Y, 72, 13), clWhite);
    SetPanelFont(Canvas, "ARIAL", 8, {}, clBlack);
    // Text is written without a background of its own; the solid brush is put back for the drawing
    // that follows.
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(MousePositionPlace.X + 1, MousePositionPlace.Y,
                   "X:" + std::to_string(mouseAt_.X) + " Y:" + std::to_string(mouseAt_.Y));
    Canvas.Brush.Style = bsSolid;
}

void Tf_mapa::RegionLabelClick(uint8_t region) {
    // The labels' click handlers stay attached in the region maps too, so clicks there are turned
    // away.
    if (GameState.MapView != WorldView || MapClicksEnabled == 0) return;
    ShowView(region);
}

void Tf_mapa::ShowView(uint8_t view) {
    // Returning before MapView changes keeps the view and the loaded picture in step.
    if (!pictures_) return;
    GameState.MapView = view;
    LoadMapPicture(*pictures_, view);
    DrawMap();
}

void Tf_mapa::SetColouring(uint8_t colouring) {
    PlayUnitSound(ClickSoundCode);
    GameState.MapColouring = colouring;
    DrawMap();
}

void Tf_mapa::sbtMyStatusClick() {
    PlayUnitSound(ClickSoundCode);
    // My Status is added to the colouring in force instead of replacing it, which keeps that
    // choice in the value. The comparison stops a second press from adding it twice; Standard or
    // Detail overwrites the sum.
    if (GameState.MapColouring < MapColouringMyStatus)
        GameState.MapColouring = uint8_t(GameState.MapColouring + MapColouringMyStatus);
    DrawMap();
}

bool Tf_mapa::EndMissionIfOver() {
    if (GameState.MissionResult != MissionResultWon && GameState.MissionResult != MissionResultLost) return false;
    ShowMissionEnd();
    return true;
}

void Tf_mapa::sbtBUYClick() {
    PlayUnitSound(ClickSoundCode);
    ShowTradeScreen();
    EndMissionIfOver();
}

void Tf_mapa::sbtBAZAClick() {
    PlayUnitSound(ClickSoundCode);
    if (StationInCurrentCountry()) {
        ShowStationScreen();
    } else if (ShowStationPurchase()) {
        DrawTransportPanel(Canvas, 600, 415);
        DrawMap();
        // The new station may be what the mission asked for, so the goal is checked before
        // EndMissionIfOver reads the result; the other way round the end would wait for a later
        // check.
        CheckMissionGoal(0, GoalEventNone);
    }
    EndMissionIfOver();
}

void Tf_mapa::sbtBAZEpregledClick() {
    // Without a station the click is ignored before the sound plays.
    if (AgencyStationCount() == 0) return;
    PlayUnitSound(ClickSoundCode);
    ShowStationsOverview();
}

void Tf_mapa::sbtPRATNJAClick() {
    PlayUnitSound(ClickSoundCode);
    ShowEscortScreen();
    EndMissionIfOver();
}

void Tf_mapa::sbtLEGALattClick() {
    const TCountry& c = CurrentCountryRecord();
    // A refusal returns before StartMapAttack, so no click sound is played and no attack is set
    // up.
    if (NegotiationsRefused(GameState.CurrentCountry)) {
        ShowMessage("You can`t have negotiations in " + std::string(c.Name.view()) +
                    "Agency status is already friendly here.");
        return;
    }
    StartMapAttack(AttackNegotiations);
}

void Tf_mapa::sbtARMYAttClick() {
    const TCountry& c = CurrentCountryRecord();
    if (CoupRefused(GameState.CurrentCountry)) {
        ShowMessage("You can`t have coup in " + std::string(c.Name.view()) + "Agency already has Base here.");
        return;
    }
    StartMapAttack(AttackMilitaryCoup);
}

void Tf_mapa::StartMapAttack(uint16_t attackCode) {
    PlayUnitSound(ClickSoundCode);
    SetupAttack(attackCode, GameState.CurrentCountry, GameState.CurrentCountry);
    // A battle past midnight brings the days it crossed; their cycle shows the end of a mission it ends.
    const bool dayCycleRan = ShowBattleAndCatchUp();
    // This outcome bars further actions here; UpdateCountryActions must follow the change, as it
    // is what shows the warning and disables the buttons.
    if (GameState.EncounterOutcome == OutcomeLeaveCountry) {
        GameState.ActionsAllowed = 0;
        UpdateCountryActions();
    }
    // A day cycle that ran has dealt with the mission's end itself, and a second call could show
    // it twice.
    if (!dayCycleRan) EndMissionIfOver();
}

void Tf_mapa::sbtMenuClick() {
    // Declining the question leaves the game and the map as they were.
    if (ConfirmQuitGame()) LeaveGameToMenu();
}

void Tf_mapa::sbtSaveClick() { SaveGameFromMap(); }
