// The battle screen's drawing, headless: one full repaint of a battle in progress, and one half-turn
// of the player's side drawn with its pauses taken out. The half-turn reports its pauses and the
// cost of a frame between two pauses beside the 40 ms an animation frame waits.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "combat/attack_setup.h"
#include "combat/battle_fields.h"
#include "combat/battle_flow.h"
#include "combat/computer_side.h"
#include "combat/unit_picks.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/model_view.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/sound.h"
#include "platform_base/paths.h"
#include "screens/battle/battle.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "screens/start/startup.h"

namespace {

constexpr uint8_t France = 5;

// Counts the pauses and waits none of them.
class CountedPauses final : public ModelView {
public:
    void WaitPause(uint32_t) override { ++count; }
    int count = 0;
};

// A started game with a bank robbery deployed: six units of the escort on the blue block, the
// computer's units on the red one, the screen shown and painted once.
struct BattleOnScreen {
    BattleOnScreen() {
        platform::SetAppFolder(KVRN_GAME_FOLDER);
        platform::SetSoundBackend(&silence);
        app = std::make_unique<platform::Application>(std::make_unique<platform::HeadlessBackend>());
        BuildGameWorld();
        LoadStartupPictures();
        CreateGameScreens();
        SetModelView(&pauses);
        AddAgencyUnit(3, BossSlotMode, 0);
        GameState.FreeCargo = 1'000'000;
        GameState.CurrentCountry = France;
        for (const auto& [c, s] : {std::pair{5, 2}, {5, 2}, {5, 3}, {5, 8}, {5, 1}, {5, 4}})
            AddAgencyUnit(PickUnitForCountry(uint8_t(c), uint8_t(s), France), 0, 0);
        SetupAttack(AttackBankRobbery, France, France);
        F_COMBAT->Show();
        ClearFieldGrid();
        DeployEnemyForce(*F_COMBAT);
        const std::vector<uint16_t> tray = BuildDeployList();
        for (size_t i = 0; i < tray.size() && i < 6; ++i)
            DeployUnit(*F_COMBAT, tray[i], {1, uint8_t(i / 3), uint8_t(i % 3 + 1)});
        GameState.CombatPhase = CombatPhaseCode::Fight;
        F_COMBAT->Repaint();
        fields = BattleFields;
        setup = CombatSetup;
        units = AgencyUnits;
    }
    ~BattleOnScreen() {
        SetModelView(nullptr);
        F_COMBAT->Hide();
        DestroyForms();
        UnregisterGameHooks();
        platform::SetSoundBackend(nullptr);
    }
    void PutBack() {
        BattleFields = fields;
        CombatSetup = setup;
        AgencyUnits = units;
    }

    platform::SoundRecorder silence;
    CountedPauses pauses;
    std::unique_ptr<platform::Application> app;
    decltype(BattleFields) fields;
    TCombatSetup setup;
    decltype(AgencyUnits) units;
};

}  // namespace

void BM_BattleScreenRepaint(benchmark::State& state) {
    BattleOnScreen battle;
    for (auto _ : state) F_COMBAT->Repaint();
}
BENCHMARK(BM_BattleScreenRepaint)->Unit(benchmark::kMillisecond);

void BM_PlayerHalfTurnWithoutPauses(benchmark::State& state) {
    BattleOnScreen battle;
    double frameMs = 0;
    int pauses = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.PutBack();
        F_COMBAT->Repaint();
        battle.pauses.count = 0;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        SideAttackPhase(*F_COMBAT, PlayerSide);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        pauses = battle.pauses.count;
        if (pauses > 0) frameMs = ms / pauses;
    }
    state.counters["pauses"] = pauses;
    state.counters["frame_ms"] = frameMs;
    // What a frame costs beside the 40 ms it then waits: far below 1 keeps the pace the pauses set.
    state.counters["frame_per_40ms"] = frameMs / 40.0;
}
BENCHMARK(BM_PlayerHalfTurnWithoutPauses)->Unit(benchmark::kMillisecond);
