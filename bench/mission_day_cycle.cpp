// The day cycle: one new day of a game in full swing, and a whole year of a mission, battles
// fought by the automatic player and the screens left out.
#include <benchmark/benchmark.h>

#include <memory>

#include "combat/battle_runner.h"
#include "mission_flow/day_cycle.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/table_snapshot.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {

int Battles = 0;

// The battle screen is the automatic player; the other screens are left out.
class HeadlessScreens : public DayCycleView {
public:
    void ShowBattle() override {
        AutomaticPlayer player;
        PlayBattle(player);
        ++Battles;
    }
};
HeadlessScreens Screens;

void InstallHeadlessScreens() { SetDayCycleView(&Screens); }

// A new game of a long mission with stations all over the world and no mission group.
void StartLongMission(uint16_t timeLimit) {
    ResetGameData();
    SetupMission(18);
    AddAgencyUnit(3, BossSlotMode, 0);
    GameState.TimeLimit = timeLimit;
}

void EndOfDay_MidGame(benchmark::State& state) {
    platform::VirtualClock clock(5000, 8 * 3600 * 1000);
    platform::SetClock(&clock);
    BuildWorld();
    InstallHeadlessScreens();
    StartLongMission(1000);
    // Twelve days in: the stations still stand, the world has moved on from the start.
    for (int day = 0; day < 12; ++day) {
        AdvanceClock(1, 0, 0);
        EndOfDay();
    }
    AdvanceClock(1, 0, 0);
    const auto midGame = std::make_unique<TGameTables>();
    Battles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        midGame->Restore();
        state.ResumeTiming();
        EndOfDay();
    }
    state.counters["battles"] = benchmark::Counter(Battles, benchmark::Counter::kAvgIterations);
    SetDayCycleView(nullptr);
    platform::SetClock(nullptr);
}
BENCHMARK(EndOfDay_MidGame)->Unit(benchmark::kMicrosecond);

void MissionYear(benchmark::State& state) {
    platform::VirtualClock clock(5000, 8 * 3600 * 1000);
    platform::SetClock(&clock);
    BuildWorld();
    InstallHeadlessScreens();
    Battles = 0;
    int days = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartLongMission(400);
        state.ResumeTiming();
        for (int day = 0; day < 365 && GameState.MissionResult == MissionResultRunning; ++day) {
            AdvanceClock(1, 0, 0);
            EndOfDay();
            ++days;
        }
    }
    state.counters["days"] = benchmark::Counter(days, benchmark::Counter::kAvgIterations);
    state.counters["battles"] = benchmark::Counter(Battles, benchmark::Counter::kAvgIterations);
    SetDayCycleView(nullptr);
    platform::SetClock(nullptr);
}
BENCHMARK(MissionYear)->Unit(benchmark::kMillisecond);

}  // namespace
