// The start-up builders: the whole chain, the return to the main menu, and the builders one by one.
// The "VirtualClock" runs skip the 20 ms pauses between placed persons, so they show the work itself;
// the "SystemClock" run shows what a player waits at start-up, pauses included.
#include <benchmark/benchmark.h>

#include "model/countries.h"
#include "model/unit_classes.h"
#include "model/unit_derivation.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {
class VirtualTime {
public:
    VirtualTime() { platform::SetClock(&clock_); }
    ~VirtualTime() { platform::SetClock(nullptr); }

private:
    platform::VirtualClock clock_{1000, 8 * 3600 * 1000};
};

void BuildWorld_VirtualClock(benchmark::State& state) {
    VirtualTime time;
    for (auto _ : state) {
        BuildWorld();
        benchmark::DoNotOptimize(UnitCatalogue.data());
    }
}
BENCHMARK(BuildWorld_VirtualClock)->Unit(benchmark::kMillisecond);

void ResetGameData_VirtualClock(benchmark::State& state) {
    VirtualTime time;
    BuildWorld();
    for (auto _ : state) {
        ResetGameData();
        benchmark::DoNotOptimize(UnitCatalogue.data());
    }
}
BENCHMARK(ResetGameData_VirtualClock)->Unit(benchmark::kMillisecond);

void BuildWorld_SystemClock(benchmark::State& state) {
    for (auto _ : state) BuildWorld();
}
BENCHMARK(BuildWorld_SystemClock)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void InitUnitClasses_Only(benchmark::State& state) {
    for (auto _ : state) InitUnitClasses();
}
BENCHMARK(InitUnitClasses_Only)->Unit(benchmark::kMicrosecond);

void CatalogueAndDerivation(benchmark::State& state) {
    InitUnitClasses();
    for (auto _ : state) {
        InitUnitCatalogue();
        DeriveUnitStats();
    }
}
BENCHMARK(CatalogueAndDerivation)->Unit(benchmark::kMicrosecond);

void CountriesAndGroups(benchmark::State& state) {
    for (auto _ : state) {
        InitCountries();
        InitCountryGroups();
    }
}
BENCHMARK(CountriesAndGroups)->Unit(benchmark::kMicrosecond);

void PlaceUnitsAtStart_VirtualClock(benchmark::State& state) {
    VirtualTime time;
    BuildWorld();
    for (auto _ : state) {
        state.PauseTiming();
        InitUnitCatalogue();
        DeriveUnitStats();
        state.ResumeTiming();
        PlaceUnitsAtStart();
    }
}
BENCHMARK(PlaceUnitsAtStart_VirtualClock)->Unit(benchmark::kMicrosecond);
}  // namespace
