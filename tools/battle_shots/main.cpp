// battle_shots [--window] <data folder> <output folder>: plays battles on the game's own forms as a
// player would (presses, drags and clicks queued as input events by a timer, one step at a time,
// while the screens wait for the player) and writes what the window shows as PNGs at the moments
// worth looking at: the encounter dialog of each kind, the deployment, a drag, the hover panel, a
// fight in mid-animation and the end. With --window the game runs in a real window (under Xvfb, for
// example) and the pictures are read back from it; without, on the headless back end.
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../shot_steps/shot_steps.h"
#include "combat/attack_setup.h"
#include "combat/unit_picks.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/model_view.h"
#include "model/stations.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/backend_sdl.h"
#include "platform/message_box.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform_base/paths.h"
#include "screens/battle/battle.h"
#include "screens/battle/battle_geometry.h"
#include "screens/battle/encounter.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/start/startup.h"

namespace {

using namespace platform;

using namespace shot_steps;

TPoint Centre(TPoint corner) { return {corner.X + CardSize / 2, corner.Y + CardSize / 2}; }
void Drag(TPoint a, TPoint b) {
    WaitFor(F_COMBAT);
    ThenDo([a, b] {
        Post(EventKind::MouseDown, a);
        Post(EventKind::MouseMove, {(a.X + b.X) / 2, (a.Y + b.Y) / 2});
        Post(EventKind::MouseMove, b);
        Post(EventKind::MouseUp, b);
    });
}
void DragTrayTo(int k, FieldPos f) {
    Drag(Centre(battle_layout::TraySlotPlace(k)), Centre(battle_layout::FieldPlace(f)));
}

// The battle screen is shown from a timer of its own: its modal loop runs while the steps go on.
TTimer Opener(10, false);
void OpenBattle(uint16_t code, uint8_t country, uint8_t second) {
    Then([] { return Top() == nullptr; });
    ThenDo([=] {
        SetupAttack(code, country, second);
        Opener.SetEnabled(true);
    });
    WaitFor(F_poruka);
}

// FIGHT until the battle screen closes; what the end shows is photographed and closed.
void FightToTheEnd(const std::string& endShot) {
    Then([endShot] {
        if (!F_COMBAT->Visible()) return true;
        TForm* top = Top();
        if (auto* box = dynamic_cast<TMessageBoxForm*>(top)) {
            box->Answer("OK");
        } else if (top == F_COMBAT) {
            const TControl& b = F_COMBAT->sbtAttack;
            Press({b.Left + b.Width / 2, b.Top + b.Height / 2});
        } else if (top) {
            static bool shot = false;
            if (!shot && !endShot.empty()) Shot(endShot), shot = true;
            top->Close();
        }
        return false;
    });
}

// The pause of the animations; takes one picture at the chosen pause of the battle.
class ShotAtPause final : public ModelView {
public:
    void WaitPause(uint32_t ms) override {
        if (++count == at && !name.empty()) Shot(name);
        PresentAndWait(ms);
    }
    int count = 0;
    int at = 0;
    std::string name;
};
ShotAtPause Pauses;

void Escort(const std::vector<std::pair<uint8_t, uint8_t>>& types, uint8_t country) {
    for (const auto& [c, s] : types) AddAgencyUnit(PickUnitForCountry(c, s, country), 0, 0);
}

// The encounter dialog over its battle screen, then declined, or answered OK and fought.
void Encounter(const std::string& name, uint16_t code, uint8_t country, uint8_t second) {
    OpenBattle(code, country, second);
    ThenDo([name] { Shot(name); });
    if (code >= AttackStationArmy && code <= AttackStationAirForce) {
        Click(F_poruka, F_poruka->BT3);
        FightToTheEnd("");
    } else {
        Click(F_poruka, F_poruka->bt2);
        Click(F_poruka, F_poruka->LB1);
    }
}

void SetUpGame() {
    constexpr uint8_t France = 5, Norway = 1;
    AddAgencyUnit(3, BossSlotMode, 0);
    GameState.PlayerName = "Alex Marlow";
    GameState.Cash = 1250000;
    GameState.FreeCargo = 1'000'000;
    GameState.CurrentCountry = France;
    GameState.Day = 12;
    GameState.Hour = 14;
    Escort({{3, 2}, {3, 5}, {3, 6}, {3, 4}, {5, 2}, {5, 2}, {5, 3}, {5, 8}, {5, 1}}, France);
    OccupyStation(France, 3, 1);
    Countries[Norway].Attitude = -60;
    MissionGroups[1].Kind = 41;
    MissionGroups[1].Leader = 28;
    MissionGroups[1].Location = Norway;
    MissionGroups[1].Aggressive = 1;
    for (int k = 1; k <= 3; ++k)
        MissionGroups[1].Forces[size_t(k)] = {2, 5, uint8_t(k), 1, PickUnitForCountry(5, uint8_t(k), Norway)};
}

void Play() {
    constexpr uint8_t France = 5, Norway = 1, States = 29;
    Encounter("battle-encounter-interception", AttackAirspace, States, Norway);
    Encounter("battle-encounter-station-attack", AttackStationArmy, France, France);
    ThenDo([] { GameState.CurrentCountry = Norway; });
    Encounter("battle-encounter-group", AttackGroupMeeting, Norway, 1);
    ThenDo([] { GameState.CurrentCountry = France; });
    Encounter("battle-encounter-bank-robbery", AttackBankRobbery, France, France);

    // A bank robbery fought: deployment, a drag, the hover panel, a blast, the end.
    OpenBattle(AttackBankRobbery, France, France);
    Click(F_poruka, F_poruka->bt1);
    Click(F_poruka, F_poruka->LB2);
    DragTrayTo(1, {1, 0, 1});
    DragTrayTo(2, {1, 0, 2});
    DragTrayTo(3, {1, 1, 3});
    Click(F_COMBAT, F_COMBAT->sbtSCRdesno);
    WaitFor(F_COMBAT);
    ThenDo([] { Shot("battle-deployment"); });
    const TPoint from = Centre(battle_layout::TraySlotPlace(4)), to = Centre(battle_layout::FieldPlace({1, 0, 3}));
    ThenDo([=] {
        Post(EventKind::MouseDown, from);
        Post(EventKind::MouseMove, {(from.X + to.X) / 2, (from.Y + to.Y) / 2});
        Post(EventKind::MouseMove, {to.X - 20, to.Y + 30});
    });
    ThenDo([] { Shot("battle-drag"); });
    ThenDo([=] { Post(EventKind::MouseUp, to); });
    Click(F_COMBAT, F_COMBAT->sbtKrajDeploy);
    ThenDo([] { Post(EventKind::MouseMove, Centre(battle_layout::FieldPlace({2, 0, 2}))); });
    ThenDo([] { Shot("battle-hover-panel"); });
    ThenDo([] {
        Pauses.count = 0;
        Pauses.at = 9;
        Pauses.name = "battle-fight";
    });
    FightToTheEnd("battle-end");
    Then([] { return Top() == nullptr; });
    ThenDo([] { App().Terminate(); });
}

}  // namespace

int main(int argc, char** argv) {
    const int status = RunShotPlay(argc, argv, "battle_shots", [] {
        SetModelView(&Pauses);
        SetUpGame();
        Play();
        Opener.OnTimer = [] {
            Opener.SetEnabled(false);
            ShowBattleScreen();
        };
    });
    SetModelView(nullptr);
    return status;
}
