// One full battle on the start-up world: an army encounter against an escort of soldiers, from
// the set-up through deployment and every turn to its end, with no screen.
#include <benchmark/benchmark.h>

#include "combat/attack_setup.h"
#include "combat/battle_runner.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {

// The first catalogue unit of a type.
uint16_t FirstOfType(uint8_t unitClass, uint8_t subType) {
    for (uint16_t id = 1; id <= UnitCatalogue[0].Id; ++id)
        if (UnitCatalogue[id].Class == unitClass && UnitCatalogue[id].SubType == subType) return id;
    return 0;
}

void BM_OneFullBattle(benchmark::State& state) {
    platform::VirtualClock clock;
    platform::SetClock(&clock);
    BuildWorld();
    const uint16_t boss = 1;
    const uint16_t soldier = FirstOfType(5, 5);
    const uint16_t tank = FirstOfType(2, 6);
    AutomaticPlayer player;
    int64_t turns = 0;
    for (auto _ : state) {
        ResetAgencyUnits();
        AddAgencyUnit(boss, 100, 0);
        for (int i = 0; i < 6; ++i) AddAgencyUnit(soldier, 0, 0);
        AddAgencyUnit(tank, 0, 0);
        GameState.CurrentCountry = 6;
        GameState.MissionResult = MissionResultRunning;
        SetupAttack(AttackArmyCheck, 6, 6);
        const BattleReport report = PlayBattle(player);
        turns += report.TurnsFought;
        benchmark::DoNotOptimize(report);
    }
    state.counters["turns_per_battle"] = double(turns) / double(state.iterations());
    platform::SetClock(nullptr);
}
BENCHMARK(BM_OneFullBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
