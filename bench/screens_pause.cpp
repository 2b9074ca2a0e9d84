// The game's pause (DelayMs) in a real window against what it asks (DelayMs (n) waits n - 15 ms), with
// the screen drawn anew before every pause as an animation draws it, so every pause has a picture to
// present. Needs an X display (xvfb-run). The counters: the median and the largest of each pause's
// length over what it asked ("ratio_median", "ratio_max"), and the largest overrun in milliseconds.
// Each pause is followed by a plain sleep of the same length on the clock, with nothing to present: its
// median length over what it asked ("sleep_ratio_median") and its largest overrun ("sleep_over_ms_max")
// are how late the machine wakes a sleeping thread in the same run, which the pause's last wait makes
// up for by a short spin where the machine wakes it promptly. "late_pct" and "sleep_late_pct" are the
// shares of pauses and of sleeps that overran by more than 5 % of what they asked or more than 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "model/delay.h"
#include "platform/application.h"
#include "platform/backend_sdl.h"
#include "platform/form.h"
#include "platform_base/clock.h"
#include "screens/game_hooks.h"

namespace {

void BM_PauseAgainstAsked(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("no X display (run under xvfb-run)");
    const int32_t n = int32_t(state.range(0));
    const double asked = n - 15;
    platform::Application app(std::make_unique<platform::SdlBackend>("KVRN"));
    RegisterGameHooks();
    platform::TForm form("Form");
    form.SetClientSize(800, 600);
    form.Show();
    app.ProcessPendingMessages();
    std::vector<double> ratios, sleepRatios;
    auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    int step = 0;
    for (auto _ : state) {
        form.Canvas.Brush.Color = platform::TColor{uint8_t(step * 7), uint8_t(step * 3), 90};
        form.Canvas.FillRect({0, 0, 800, 600});
        ++step;
        const auto start = std::chrono::steady_clock::now();
        DelayMs(n);
        ratios.push_back(since(start) / asked);
        const auto sleepStart = std::chrono::steady_clock::now();
        platform::CurrentClock().SleepUs(uint64_t(asked) * 1000);
        sleepRatios.push_back(since(sleepStart) / asked);
    }
    UnregisterGameHooks();
    std::sort(ratios.begin(), ratios.end());
    std::sort(sleepRatios.begin(), sleepRatios.end());
    state.counters["asked_ms"] = asked;
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
    state.counters["ratio_max"] = ratios.back();
    state.counters["over_ms_max"] = (ratios.back() - 1) * asked;
    state.counters["sleep_ratio_median"] = sleepRatios[sleepRatios.size() / 2];
    state.counters["sleep_over_ms_max"] = (sleepRatios.back() - 1) * asked;
    const double lateRatio = 1 + std::min(0.05, 1.0 / asked);
    auto latePct = [&](const std::vector<double>& sorted) {
        const auto late = sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), lateRatio);
        return 100.0 * double(late) / double(sorted.size());
    };
    state.counters["late_pct"] = latePct(ratios);
    state.counters["sleep_late_pct"] = latePct(sleepRatios);
}
BENCHMARK(BM_PauseAgainstAsked)
    ->Arg(17)
    ->Arg(20)
    ->Arg(30)
    ->Arg(55)
    ->Arg(115)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

}  // namespace
