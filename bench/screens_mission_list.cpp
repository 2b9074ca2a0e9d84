// One repaint of the mission list with a mission selected: the background picture, the description
// panel with its own copy of the background, the goal, the cards and the station pictures, and the
// composition of the screen with the grid. The game is started headless on the build's data folder.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "screens/navigator.h"
#include "screens/start/mission_choice.h"
#include "screens/start/startup.h"

namespace {

void MissionListRepaint(benchmark::State& state) {
    platform::SetAppFolder(KVRN_GAME_FOLDER);
    platform::Application app(std::make_unique<platform::HeadlessBackend>());
    BuildGameWorld();
    if (!LoadStartupPictures()) {
        state.SkipWithError("the data folder's start-up pictures are missing");
        return;
    }
    CreateGameScreens();
    StartNewGame();
    // Mission 11 fills the panel most: fifteen cards, ten stations and a target.
    F_SCEN->DGsc1.SetRow(int(state.range(0)));
    app.ProcessPendingMessages();
    for (auto _ : state) {
        F_SCEN->Repaint();
        app.Present();
    }
    DestroyForms();
    UnregisterGameHooks();
}

}  // namespace

BENCHMARK(MissionListRepaint)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);
