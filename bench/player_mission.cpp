// A whole mission played by the automated player from the main menu through the real screens to its
// result and back to the menu, on the headless back end: the game's pauses and timers pass in virtual
// time, so the wall time is the game's own work. Mission 1, a short Make Profit mission, three times,
// and every mission in turn in one process and one data folder, as one player plays them, each with a
// fixed seed. The counters: the wall time of the mission, the screens shown, the process's peak
// resident set, and the virtual time the game spent waiting (its pauses, timers and sleeps).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

// The process's resident set now, in kilobytes; 0 where the system does not tell it.
double ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    uint64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024;
}

// The processor time the process has used, in seconds.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The mission of the argument. Beside the counters above: "cpu_share_pct", the processor time of the
// mission against the game's own waits in virtual time (what a player would sit through), and
// "rss_growth", the process's peak resident set after this mission over that after the first mission
// of the run (1 when nothing grows from mission to mission), and "start_rss_kb", the resident set once
// the game has started, before the mission: what the games played before it left resident.
// With a session folder, the games are played one after another in it, as one player plays them on
// one installed game; else each game has a fresh copy of the data folder.
void PlayMission(benchmark::State& state, const std::filesystem::path* session) {
    static double firstPeakKb = 0;
    const int mission = int(state.range(0));
    for (auto _ : state) {
        // A fresh game each time, started as the program starts it; only the mission is timed.
        state.PauseTiming();
        auto game = session ? std::make_unique<HeadlessGame>(*session) : std::make_unique<HeadlessGame>();
        if (!game->Start()) {
            state.SkipWithError("the game did not start");
            break;
        }
        autoplay::Player player(*game, Seed);
        const double startKb = ResidentKb();
        const uint64_t slept = game->Headless().Clock().SleptMs();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        const double cpu = CpuSeconds();
        const autoplay::MissionTally tally = player.PlayMission(mission);
        const double used = CpuSeconds() - cpu;
        const auto end = std::chrono::steady_clock::now();
        state.PauseTiming();
        if (tally.Finding == autoplay::RunFailed) {
            state.SkipWithError("the player's run failed");
            break;
        }
        const double waitsMs = double(game->Headless().Clock().SleptMs() - slept);
        state.counters["wall_ms"] = std::chrono::duration<double, std::milli>(end - begin).count();
        state.counters["screens"] = tally.Screens;
        state.counters["days"] = tally.Days;
        state.counters["game_waits_ms"] = waitsMs;
        state.counters["cpu_s"] = used;
        state.counters["cpu_share_pct"] = waitsMs > 0 ? 100 * used / (waitsMs / 1000) : 0;
        game.reset();
        if (firstPeakKb == 0) firstPeakKb = PeakResidentKb();
        state.counters["peak_rss_kb"] = PeakResidentKb();
        state.counters["rss_growth"] = PeakResidentKb() / firstPeakKb;
        state.counters["start_rss_kb"] = startKb;
        state.ResumeTiming();
    }
}
void BM_PlayMission(benchmark::State& state) { PlayMission(state, nullptr); }
BENCHMARK(BM_PlayMission)->Arg(Mission)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Every mission in turn in one process and one data folder, each with the same seed.
struct SessionFolder {
    std::filesystem::path Path = HeadlessGame::CopyDataFolder();
    ~SessionFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};
void BM_PlayEveryMission(benchmark::State& state) {
    static const SessionFolder session;
    PlayMission(state, &session.Path);
}
BENCHMARK(BM_PlayEveryMission)->DenseRange(1, 31)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
