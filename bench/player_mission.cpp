// A whole mission played by the automated player from the main menu through the real screens to its
// result and back to the menu, on the headless back end: the game's pauses and timers pass in virtual
// time, so the wall time is the game's own work. Mission 1, a short Make Profit mission, with a fixed
// seed. The counters: the wall time of the mission, the screens shown, the process's peak resident
// set, and the virtual time the game spent waiting (its pauses, timers and sleeps).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "game_fixture.h"
#include "platform/backend_headless.h"
#include "player.h"

namespace {

constexpr int Mission = 1;
constexpr uint32_t Seed = 1;

// The largest resident set of the process so far, in kilobytes.
double PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss);
}

void BM_PlayMission(benchmark::State& state) {
    for (auto _ : state) {
        // A fresh game each time, started as the program starts it; only the mission is timed.
        state.PauseTiming();
        auto game = std::make_unique<HeadlessGame>();
        if (!game->Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        autoplay::Player player(*game, Seed);
        const uint64_t slept = game->Headless().Clock().SleptMs();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        const autoplay::MissionTally tally = player.PlayMission(Mission);
        const auto end = std::chrono::steady_clock::now();
        state.PauseTiming();
        if (tally.Finding == autoplay::RunFailed) {
            state.SkipWithError("the player's run failed");
            break;
        }
        state.counters["wall_ms"] = std::chrono::duration<double, std::milli>(end - begin).count();
        state.counters["screens"] = tally.Screens;
        state.counters["days"] = tally.Days;
        state.counters["game_waits_ms"] = double(game->Headless().Clock().SleptMs() - slept);
        state.counters["peak_rss_kb"] = PeakResidentKb();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlayMission)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
