/*
 * Prepares the battle screen for one showing and turns the player's clicks into the answers the
 * battle flow waits for. The first activation resets the state, creates the work bitmaps and
 * enables a timer; its tick runs PlayBattle with the form as the player and closes the form
 * afterwards. While the flow runs it calls back into the form, and Deploy and BeforeTurn wait in a
 * nested loop on flags that the click handlers set. Closing releases the bitmaps and lets the next
 * activation set everything up again.
 */
#include "screens/battle/battle.h"

#include "combat/battle_flow.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/game_words.h"
#include "model/settings.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "platform/application.h"
#include "screens/navigator.h"
#include "ui/agency_panel.h"
#include "ui/data_pictures.h"
#include "ui/unit_sound.h"

using namespace platform;

namespace {

// The timer's interval, in milliseconds: the wait between the first activation and the start of
// the flow.
constexpr uint32_t EncounterDelayMs = 200;

// A label on navy paints its own background; the others are transparent, so the picture behind
// them shows through.
void PlaceLabel(TLabel& l, TForm* form, int x, int y, const char* caption, TColor colour, bool onNavy) {
    l.Place(form, x, y);
    l.Caption = caption;
    l.Font.Name = "Arial";
    l.Font.Style = fsBold;
    l.Font.Color = colour;
    l.Transparent = !onNavy;
    if (onNavy) l.Color = clNavy;
}

void PlaceSpeedButton(TSpeedButton& b, TForm* form, int x, int y, int w, int h, const char* caption) {
    b.Place(form, x, y, w, h, caption);
    b.Font.Name = "Arial";
    b.Font.Style = fsBold;
}

// Who the tray's units belong to: the attacked station, or the escort travelling with the agency.
std::string TrayOwnerText() {
    const TCombatSetup& cs = CombatSetup;
    if (!cs.StationBattle) return "Your Escort Units";
    // A slot above StationSlotCount reads entry 0 instead, so the table is not indexed past that
    // count.
    const TStation& s = Stations[cs.StationSlot <= StationSlotCount ? cs.StationSlot : 0];
    // A type outside the table's range gives an empty name instead of an index that does not
    // exist.
    const std::string type =
        s.Type >= StationTypeCell && s.Type <= StationTypeCount ? StationTypes[s.Type].Name.str() : "";
    const std::string country = CountryName(s.Country);
    return "Units from your " + std::string(AgencyWord) + " " + type + " " + "in " + country;
}

}  // namespace

TF_COMBAT::TF_COMBAT() : TForm("F_COMBAT"), startTIMER(EncounterDelayMs, false) {
    SetClientSize(792, 532);
    BorderStyle = bsNone;
    WindowState = wsMaximized;
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) { FormMouseDown(b, s, x, y); };
    OnMouseMove = [this](TShiftState s, int x, int y) { FormMouseMove(s, x, y); };
    OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { FormMouseUp(b, s, x, y); };

    PlaceLabel(lbTURN, this, 493, 485, "Turn 1", clYellow, false);
    lbTURN.Font.Size = 10;
    PlaceLabel(lbDeployNatpis, this, 17, 432, " (1) Drag units to the blue fields on the battle-field ", clYellow,
               true);
    PlaceLabel(lbFINISH, this, 320, 432, " (2) Click to begin fight ", clYellow, true);
    PlaceLabel(lbWHOISnatpis, this, 20, 584, "", clNavy, false);
    PlaceSpeedButton(sbtSCRlevo, this, 16, 448, 65, 17, "<<");
    PlaceSpeedButton(sbtSCRdesno, this, 81, 448, 65, 17, ">>");
    PlaceSpeedButton(sbtKrajDeploy, this, 320, 448, 120, 17, "Finish Deploy");
    PlaceSpeedButton(sbtAttack, this, 358, 388, 89, 49, "FIGHT");
    sbtAttack.Font.Size = 14;
    PlaceSpeedButton(sbtHelp, this, 494, 506, 25, 27, "?");
    BTkraj.Place(this, 756, 1, 36, 25, "End");
    btPREKID.Place(this, 576, 400, 75, 25, "");
    btPREKID.Visible = false;
    LB1.Place(this, 575, 426, 121, 97);
    LB1.Visible = false;

    sbtSCRlevo.OnClick = [this] { sbtSCRlevoClick(); };
    sbtSCRdesno.OnClick = [this] { sbtSCRdesnoClick(); };
    sbtKrajDeploy.OnClick = [this] { sbtKrajDeployClick(); };
    sbtAttack.OnClick = [this] { sbtAttackClick(); };
    sbtHelp.OnClick = [this] { sbtHelpClick(); };
    btPREKID.OnClick = [this] { btPREKIDClick(); };
    BTkraj.OnClick = [this] { BTkrajClick(); };
    startTIMER.Name = "startTIMER";
    startTIMER.OnTimer = [this] { startTIMERTimer(); };
}

TF_COMBAT::~TF_COMBAT() = default;

// Everything a battle needs is set up once per showing; the activations that follow a message box,
// the encounter dialog or the quick help closing leave the battle as it stands.
void TF_COMBAT::FormActivate() {
    if (shownUp_) return;
    shownUp_ = true;
    NewPictureShowing();
    BTkraj.Visible = Settings.ReleaseFlag == 0;
    lbWHOISnatpis.SetBounds(20, 584, 0, 0);
    lbWHOISnatpis.Caption = TrayOwnerText();
    lbTURN.Caption = "Turn 1";
    hover_ = 0;
    ShowDeployControls(false);
    encounterOpened_ = texturesLoaded_ = false;
    // A wait ends as soon as its flag is set, so a flag kept from the last battle would skip the
    // deployment or the first wait for FIGHT.
    deploymentSkipped_ = deployFinished_ = fightPressed_ = withdrawPressed_ = endPressed_ = false;
    dragging_ = dragDrawn_ = false;
    draggedSlot_ = 0;
    floating_.clear();
    trayWork_ = std::make_unique<TBitmap>(520, 100);
    // Entry 0 stays null, since fields are numbered from 1: block 1, depth 0, lane 1 is entry 1,
    // and block 2, depth 2, lane 3 is entry 18.
    for (size_t n = 1; n < fieldTextures_.size(); ++n) fieldTextures_[n] = std::make_unique<TBitmap>(74, 104);
    moveUnder_ = std::make_unique<TBitmap>(74, 104);
    scroll_ = 0;
    LayoutDeployTray();
    startTIMER.SetEnabled(true);
}

// The flow runs from here to the battle's end; the screen closes when it returns.
void TF_COMBAT::startTIMERTimer() {
    if (!Visible() || encounterOpened_) return;
    // PlayBattle runs nested loops, in which a further tick could arrive; the timer is therefore
    // off before the flow starts, and encounterOpened_ refuses a tick once the encounter is open.
    startTIMER.SetEnabled(false);
    PlayBattle(*this);
    Close();
}

bool TF_COMBAT::OpenEncounter() {
    encounterOpened_ = true;
    // The free function of the same name supplies the slots and the member turns them into tray
    // entries; the member hides the free one, hence the leading colons.
    BuildDeployList(::BuildDeployList());
    ShowDeployControls(true);
    Repaint();
    const EncounterAnswer answer = OpenEncounterDialog();
    if (answer.Declined) return false;
    if (answer.DeploymentSkipped) {
        // Deploy looks at this flag and returns without waiting for the player.
        deploymentSkipped_ = true;
        ShowDeployControls(false);
    }
    return true;
}

bool TF_COMBAT::AcceptEncounter(bool) { return OpenEncounter(); }

// The tray is built again from the list the flow hands over, replacing the one shown behind the
// encounter dialog. The wait ends with Finish Deploy or End, which both set deployFinished_.
void TF_COMBAT::Deploy(const std::vector<uint16_t>& tray) {
    BuildDeployList(tray);
    DrawDeployTray();
    if (deploymentSkipped_) return;
    WaitForPlayer(deployFinished_);
}

TurnChoice TF_COMBAT::BeforeTurn(uint8_t) {
    SettleFloatingCards();
    if (!endPressed_) {
        // Cleared before each wait, so that every turn needs a press of its own. After End there
        // is no wait at all.
        fightPressed_ = false;
        WaitForPlayer(fightPressed_);
    }
    // End is tested first, so it wins over a withdrawal pressed earlier.
    if (endPressed_) return TurnChoice::End;
    return withdrawPressed_ ? TurnChoice::Withdraw : TurnChoice::Fight;
}

void TF_COMBAT::WaitForPlayer(const bool& done) {
    // What the player pressed or typed while the last animation ran is not taken as a new order.
    App().DiscardPendingInput();
    // The flag is taken by reference because the click handlers change the member while this loop
    // runs; a copy would never become true. Testing Visible as well lets the wait end when the
    // screen closes.
    App().RunLoopUntil([&] { return done || !Visible(); });
}

void TF_COMBAT::sbtKrajDeployClick() {
    PlayUnitSound(ClickSoundCode);
    ShowDeployControls(false);
    Canvas.Brush.Color = clBlack;
    Canvas.Brush.Style = bsSolid;
    // Blacks out the area under the deployment buttons at once, without waiting for a full paint.
    Canvas.FillRect(Rect(18, 473, 437, 574));
    FinishDeployment();
    deployFinished_ = true;
}

void TF_COMBAT::sbtAttackClick() { fightPressed_ = true; }

void TF_COMBAT::btPREKIDClick() {
    PlayUnitSound(ClickSoundCode);
    // fightPressed_ ends the wait in BeforeTurn, and withdrawPressed_ then makes its answer
    // Withdraw instead of Fight.
    withdrawPressed_ = fightPressed_ = true;
}

// The developer's End, during the deployment or between turns: the flow stops the battle at once.
void TF_COMBAT::BTkrajClick() { endPressed_ = deployFinished_ = fightPressed_ = true; }

void TF_COMBAT::sbtHelpClick() { ShowQuickHelp(QuickHelpPage::Battle); }

void TF_COMBAT::FormClose() {
    trayWork_.reset();
    for (auto& t : fieldTextures_) t.reset();
    // Without this bitmap MoveCard returns at once, so a run requested after closing draws
    // nothing.
    moveUnder_.reset();
    floating_.clear();
    tray_.clear();
    // Lets the next activation do the whole set-up again; until then FormActivate returns at its
    // first line.
    shownUp_ = false;
    startTIMER.SetEnabled(false);
}

void TF_COMBAT::ShowTurn(uint8_t turn) {
    lbTURN.Caption = "Turn " + std::to_string(turn);
    App().ControlChanged();
}

void TF_COMBAT::DrawStatusStrip() { ::DrawStatusStrip(483, 534, 1, Canvas); }

void TF_COMBAT::PlaySound(uint16_t soundCode) { PlayUnitSound(soundCode); }

// The namespace must be written out: a plain ShowMessage would find this member and call itself
// without end.
void TF_COMBAT::ShowMessage(const std::string& text) { platform::ShowMessage(text); }

CodedAnswer TF_COMBAT::ShowCodedMessage() {
    const TMessageRecord r = GameState.MessageRecord;
    return AskCodedMessage(r.MessageCode, r.Arg1, r.Arg2, r.Arg3);
}
