// A year of the world's own changes: every day the price trends are drawn anew and the political
// states roll, end, escalate and reappear elsewhere. Run for each world situation of the missions,
// on a test clock so the draws differ from day to day without waiting.
#include <benchmark/benchmark.h>

#include "model/countries.h"
#include "model/day_news.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/politics.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {
void YearOfWorldEvents(benchmark::State& state) {
    platform::VirtualClock clock(1000, 9 * 3600 * 1000);
    platform::SetClock(&clock);
    BuildWorld();
    int64_t news = 0, changedDays = 0;
    for (auto _ : state) {
        ResetCountryStates();
        GameState.Day = 1;
        FillStateQuotas(uint16_t(state.range(0)));
        PlaceScenarioStates();
        for (int day = 2; day <= 366; ++day) {
            GameState.Day = uint16_t(day);
            GameState.Minute = uint8_t(day % 60);
            RandomiseTrends();
            changedDays += DailyWorldEvents();
            news += DayNewsCount();
        }
        benchmark::DoNotOptimize(Countries.data());
    }
    platform::SetClock(nullptr);
    state.counters["news_per_year"] = benchmark::Counter(double(news) / double(state.iterations()));
    state.counters["days_changed"] = benchmark::Counter(double(changedDays) / double(state.iterations()));
}
BENCHMARK(YearOfWorldEvents)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(23)
    ->Arg(25)
    ->Arg(425)
    ->Arg(525)
    ->Arg(625)
    ->Unit(benchmark::kMillisecond);
}  // namespace
