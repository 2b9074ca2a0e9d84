// One end of day as the game runs it headless: the world's day (trends, political events, group moves,
// station attack rolls, goal tests) and the daily report shown, painted with 30 stations and closed by
// a click. The day's battles are left out: the battle has its own benchmark.
#include <benchmark/benchmark.h>

#include <memory>

#include "mission_flow/day_cycle.h"
#include "mission_flow/mission_setup.h"
#include "model/game_state.h"
#include "model/stations.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "screens/navigator.h"
#include "screens/start/startup.h"

namespace {

// The day cycle's report through the navigator, as the game shows it; no battle is fought.
class ReportOnly : public DayCycleView {
public:
    void ShowDailyReport(uint8_t days) override { ::ShowDailyReport(days); }
};

void EndOfDayWithReport(benchmark::State& state) {
    platform::SetAppFolder(KVRN_GAME_FOLDER);
    auto backend = std::make_unique<platform::HeadlessBackend>();
    platform::HeadlessBackend* headless = backend.get();
    BuildGameWorld();
    platform::Application app(std::move(backend));
    if (!LoadStartupPictures()) {
        state.SkipWithError("the data folder's pictures do not load");
        return;
    }
    CreateGameScreens();
    ReportOnly view;
    SetDayCycleView(&view);
    SetupMission(2);
    GameState.TimeLimit = 60000;
    for (int c = 1; c <= 117; c += 3) OccupyStation(uint8_t(c), uint8_t(1 + c % 5), 1);

    for (auto _ : state) {
        state.PauseTiming();
        GameState.Day = 2;
        GameState.DaysAdvanced = 1;
        headless->GetScript().ClickAt("F_noviDan", 10, 10);
        state.ResumeTiming();
        EndOfDay();
    }
    SetDayCycleView(nullptr);
    DestroyForms();
    UnregisterGameHooks();
}

}  // namespace

BENCHMARK(EndOfDayWithReport)->Unit(benchmark::kMillisecond);
