// The start-up to the main menu shown, headless and in a real window (run under an X server, e.g.
// xvfb-run, for the real-window cases); one repaint of the main menu; the pause of animations in a
// real window; text drawn again from the rendered strings.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "model/delay.h"
#include "model/model_view.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/backend_sdl.h"
#include "platform/bitmap.h"
#include "platform/form.h"
#include "platform_base/clock.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "screens/start/main_menu.h"
#include "screens/start/startup.h"

namespace {

// Counts the model's pauses and passes each on: to a plain sleep, or to the window's presenting pause.
class CountedPauses : public ModelView {
public:
    explicit CountedPauses(bool presenting) : presenting_(presenting) {}
    void WaitPause(uint32_t ms) override {
        ++Count;
        Ms += ms;
        presenting_ ? platform::PresentAndWait(ms) : ModelView::WaitPause(ms);
    }
    int Count = 0;
    uint64_t Ms = 0;

private:
    bool presenting_;
};

double MsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The program's start-up up to the main menu shown and usable: the world, the window, the pictures, the
// forms, the display check (up about a second by design) and the menu's picture. The headless back end
// comes first, so that its virtual clock takes the world's pauses (world_clock_ms) and world_ms is the
// building alone; the real window opens after the world, as the program opens it, so its world_ms
// holds the pauses slept.
void StartToMenu(benchmark::State& state, bool headless) {
    platform::SetAppFolder(KVRN_GAME_FOLDER);
    std::unique_ptr<platform::Backend> backend;
    if (headless) backend = std::make_unique<platform::HeadlessBackend>();
    const auto t0 = std::chrono::steady_clock::now();
    const uint64_t clock0 = platform::CurrentClock().MonotonicMs();
    CountedPauses pauses(false);
    SetModelView(&pauses);
    BuildGameWorld();
    SetModelView(nullptr);
    state.counters["world_ms"] = MsSince(t0);
    state.counters["world_pauses"] = pauses.Count;
    state.counters["world_pauses_ms"] = double(pauses.Ms);
    state.counters["world_clock_ms"] = double(platform::CurrentClock().MonotonicMs() - clock0);
    if (!headless) backend = std::make_unique<platform::SdlBackend>("KVRN");
    platform::Application app(std::move(backend));
    if (!LoadStartupPictures()) {
        state.SkipWithError("the data folder's pictures do not load");
        return;
    }
    CreateGameScreens();
    state.counters["to_forms_ms"] = MsSince(t0);
    F_MENI->Show();
    app.ProcessPendingMessages();
    state.counters["to_menu_ms"] = MsSince(t0);
    DestroyForms();
    UnregisterGameHooks();
}

}  // namespace

void BM_StartUpToMainMenuHeadless(benchmark::State& state) {
    for (auto _ : state) StartToMenu(state, true);
}
BENCHMARK(BM_StartUpToMainMenuHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StartUpToMainMenuRealWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    for (auto _ : state) StartToMenu(state, false);
}
BENCHMARK(BM_StartUpToMainMenuRealWindow)->Unit(benchmark::kMillisecond)->Iterations(2);

// One pause of 5 ms in a real window, presenting as an animation does (the world build's pause): it
// lasts what it asks.
void BM_PauseOf5MsRealWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    platform::Application app(std::make_unique<platform::SdlBackend>("KVRN"));
    platform::TForm form("Form");
    form.SetClientSize(800, 600);
    form.Show();
    app.ProcessPendingMessages();
    for (auto _ : state) DelayMs(20);
}
BENCHMARK(BM_PauseOf5MsRealWindow)->Unit(benchmark::kMillisecond)->Iterations(127);

// The return to the menu's tables after a game (and so every new game's tables): the units placed
// again with their pauses, each presenting the window as the game's view does (argument 1), or a plain
// sleep (0) for comparison.
void BM_ResetGameDataRealWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    platform::SetAppFolder(KVRN_GAME_FOLDER);
    BuildGameWorld();
    platform::Application app(std::make_unique<platform::SdlBackend>("KVRN"));
    platform::TForm form("Form");
    form.SetClientSize(800, 600);
    form.Show();
    app.ProcessPendingMessages();
    CountedPauses pauses(state.range(0) == 1);
    SetModelView(&pauses);
    for (auto _ : state) {
        pauses.Count = 0;
        pauses.Ms = 0;
        ResetGameData();
    }
    SetModelView(nullptr);
    state.counters["pauses"] = pauses.Count;
    state.counters["pauses_ms"] = double(pauses.Ms);
}
BENCHMARK(BM_ResetGameDataRealWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1)->Arg(0);

// One repaint of the main menu: the background, the gallery, the logo, the version and the strip.
void BM_MainMenuRepaint(benchmark::State& state) {
    platform::SetAppFolder(KVRN_GAME_FOLDER);
    platform::Application app(std::make_unique<platform::HeadlessBackend>());
    BuildGameWorld();
    if (!LoadStartupPictures()) {
        state.SkipWithError("the data folder's pictures do not load");
        return;
    }
    CreateGameScreens();
    F_MENI->Show();
    app.ProcessPendingMessages();
    for (auto _ : state) F_MENI->Repaint();
    DestroyForms();
    UnregisterGameHooks();
}
BENCHMARK(BM_MainMenuRepaint)->Unit(benchmark::kMillisecond);

// A caption drawn again, as every paint draws its texts: from the rendered strings.
void BM_TextOutAgain(benchmark::State& state) {
    platform::TBitmap bitmap(800, 600);
    bitmap.Canvas.Font.Name = "Arial";
    bitmap.Canvas.Font.PixelHeight = 16;
    bitmap.Canvas.Brush.Style = platform::bsClear;
    for (auto _ : state) bitmap.Canvas.TextOut(10, 10, "Version: 1.06.0.1");
}
BENCHMARK(BM_TextOutAgain)->Unit(benchmark::kMicrosecond);
