// Builds the market of every country in turn, as an arrival does, from the start-up world.
#include <benchmark/benchmark.h>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"
#include "trade/market.h"

namespace {

void BM_BuildCountryMarketForEveryCountry(benchmark::State& state) {
    platform::VirtualClock clock;
    platform::SetClock(&clock);
    BuildWorld();
    int64_t entries = 0;
    for (auto _ : state) {
        for (uint8_t country = 1; country <= BuiltInCountryCount; ++country) {
            GameState.CurrentCountry = country;
            BuildCountryMarket();
            // Row 0 of the market holds the number of entries in its Id, so the rows themselves
            // need no walk.
            entries += CountryMarket[0].Id;
        }
        benchmark::DoNotOptimize(CountryMarket);
    }
    // The sum runs over all iterations, so it is divided by them to give one round's total for all
    // countries.
    state.counters["entries_per_round"] =
        benchmark::Counter(double(entries) / double(state.iterations()), benchmark::Counter::kDefaults);
    // The clock is a local of this function; left registered, its pointer would dangle after the
    // return.
    platform::SetClock(nullptr);
}
BENCHMARK(BM_BuildCountryMarketForEveryCountry)->Unit(benchmark::kMicrosecond);

}  // namespace
