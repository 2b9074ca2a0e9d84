// battle_shots <data folder> <output folder>: plays battles on the game's own forms, driven by a
// script as a player would, and writes the screen as PNGs at the moments worth looking at: the
// encounter dialog of each kind, the deployment, a drag, the hover panel, a fight in mid-animation
// and the end.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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
#include "platform/message_box.h"
#include "platform/screenshot.h"
#include "platform/sound.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "screens/battle.h"
#include "screens/battle_geometry.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/startup.h"

namespace {

using namespace platform;

std::string Output;
Application* Running = nullptr;
HeadlessBackend* Input = nullptr;
Script* Steps = nullptr;

void Shot(const std::string& name) {
    const std::vector<uint8_t> png = EncodePng(Running->ComposeScreen());
    WriteFileAtomic(Output + "/" + name + ".png", std::span<const uint8_t>(png));
    std::printf("%s.png\n", name.c_str());
}

TPoint Centre(TPoint corner) { return {corner.X + CardSize / 2, corner.Y + CardSize / 2}; }

void DragTrayTo(int k, FieldPos f) {
    const TPoint a = Centre(battle_layout::TraySlotPlace(k)), b = Centre(battle_layout::FieldPlace(f));
    Steps->Drag("F_COMBAT", a.X, a.Y, b.X, b.Y);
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

// Closes what the end of a battle shows and presses FIGHT until the battle screen is gone; the
// first coded dialog over the battle is photographed.
void FightToTheEnd(const std::string& endShot) {
    static std::string end;
    end = endShot;
    static std::function<void()> step;
    step = [] {
        if (!F_COMBAT->Visible()) return;
        TForm* top = Running->ModalStack().empty() ? nullptr : Running->ModalStack().back();
        ScriptStep again;
        again.kind = ScriptStep::Kind::Do;
        again.action = step;
        Steps->PushFront(again);
        if (auto* box = dynamic_cast<TMessageBoxForm*>(top)) {
            box->Answer("OK");
        } else if (top == F_COMBAT) {
            ScriptStep fight;
            fight.kind = ScriptStep::Kind::Click;
            fight.form = "F_COMBAT";
            fight.control = "sbtAttack";
            Steps->PushFront(fight);
        } else if (top) {
            if (!end.empty()) Shot(end), end.clear();
            top->Close();
        }
    };
    Steps->Do(step);
}

void Escort(const std::vector<std::pair<uint8_t, uint8_t>>& types, uint8_t country) {
    for (const auto& [c, s] : types) AddAgencyUnit(PickUnitForCountry(c, s, country), 0, 0);
}

// The encounter dialog over its battle screen, then declined or answered OK and fought.
void Encounter(const std::string& name, uint16_t code, uint8_t country, uint8_t second) {
    SetupAttack(code, country, second);
    Steps->Do([] { ShowBattleScreen(); });
    Steps->Wait(500);
    Steps->Do([name] { Shot(name); });
    if (code >= 203 && code <= 205) {
        Steps->Click("F_poruka", "BT3");
        Steps->AnswerMessageBox("You don`t have any units for this type of combat.", "OK");
        FightToTheEnd("");
    } else {
        Steps->Click("F_poruka", "bt2");
        Steps->Click("F_poruka", "LB1");
    }
    Input->RunScript();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: battle_shots <data folder> <output folder>\n");
        return 2;
    }
    Output = argv[2];
    SetAppFolder(argv[1]);
    SoundRecorder silence;
    SetSoundBackend(&silence);
    auto backend = std::make_unique<HeadlessBackend>(1000, 14 * 3600 * 1000);
    HeadlessBackend& headless = *backend;
    Application app(std::move(backend));
    Running = &app;
    Steps = &headless.GetScript();
    Input = &headless;
    BuildGameWorld();
    if (!LoadStartupPictures()) return 1;
    CreateGameScreens();
    SetModelView(&Pauses);
    app.MainForm()->Show();

    constexpr uint8_t France = 5, Norway = 1, States = 29;
    AddAgencyUnit(3, BossSlotMode, 0);
    GameState.PlayerName = "Alex Marlow";
    GameState.Cash = 1250000;
    GameState.FreeCargo = 1'000'000;
    GameState.CurrentCountry = France;
    GameState.Day = 12;
    GameState.Hour = 14;
    Escort({{3, 2}, {3, 5}, {3, 6}, {3, 4}, {5, 2}, {5, 2}, {5, 3}, {5, 8}, {5, 1}}, France);
    OccupyStation(France, 3, 1);
    for (int s = 1; s <= AgencyUnitSlotCount; ++s)
        if (AgencyUnits[size_t(s)].UnitId != 0 && AgencyUnits[size_t(s)].Class == 3)
            AgencyUnits[size_t(s)].StationCountry = 0;

    Countries[Norway].Attitude = -60;
    Encounter("encounter-interception", 54, States, Norway);
    Encounter("encounter-station-attack", 203, France, France);
    GameState.CurrentCountry = Norway;
    MissionGroups[1].Kind = 41;
    MissionGroups[1].Leader = 28;
    MissionGroups[1].Location = Norway;
    MissionGroups[1].Aggressive = 1;
    for (int k = 1; k <= 3; ++k)
        MissionGroups[1].Forces[size_t(k)] = {2, 5, uint8_t(k), 1, PickUnitForCountry(5, uint8_t(k), Norway)};
    Encounter("encounter-group", 44, Norway, 1);
    GameState.CurrentCountry = France;
    Encounter("encounter-bank-robbery", 42, France, France);

    // A bank robbery fought: deployment, a drag, the hover panel, a blast, the end.
    SetupAttack(42, France, France);
    Steps->Do([] { ShowBattleScreen(); });
    Steps->Wait(500);
    Steps->Click("F_poruka", "bt1");
    Steps->Click("F_poruka", "LB2");
    DragTrayTo(1, {1, 0, 1});
    DragTrayTo(2, {1, 0, 2});
    DragTrayTo(3, {1, 1, 3});
    Steps->Click("F_COMBAT", "sbtSCRdesno");
    Steps->Do([] { Shot("deployment"); });
    const TPoint from = Centre(battle_layout::TraySlotPlace(4)), to = Centre(battle_layout::FieldPlace({1, 0, 3}));
    Steps->Down("F_COMBAT", from.X, from.Y);
    Steps->Move("F_COMBAT", (from.X + to.X) / 2, (from.Y + to.Y) / 2);
    Steps->Move("F_COMBAT", to.X - 20, to.Y + 30);
    Steps->Do([] { Shot("drag"); });
    Steps->Up("F_COMBAT", to.X, to.Y);
    Steps->Click("F_COMBAT", "sbtKrajDeploy");
    const TPoint red = Centre(battle_layout::FieldPlace({2, 0, 2}));
    Steps->Move("F_COMBAT", red.X, red.Y);
    Steps->Do([] { Shot("hover-panel"); });
    Steps->Do([] {
        Pauses.count = 0;
        Pauses.at = 9;
        Pauses.name = "fight";
    });
    FightToTheEnd("end");
    headless.RunScript();
    SetModelView(nullptr);
    DestroyForms();
    return 0;
}
