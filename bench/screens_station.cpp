// One transfer on the station screen with its repaint: a click on a unit of the escort, Move (the unit
// goes into the station), a click on it in the station and Move again (back to the escort), each click
// handled as input and the screen repainted and composed. The game is started headless on the build's
// data folder, with a Base and a full escort.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/agency.h"
#include "model/game_state.h"
#include "model/stations.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "screens/start/startup.h"
#include "screens/stations/station.h"

namespace {

using namespace platform;

void Press(Application& app, int x, int y) {
    for (const EventKind kind : {EventKind::MouseDown, EventKind::MouseUp}) {
        InputEvent e;
        e.Kind = kind;
        e.X = x;
        e.Y = y;
        app.PostEvent(e);
    }
    app.ProcessPendingMessages();
    F_BAZA->Repaint();
    app.Present();
}

void StationTransfer(benchmark::State& state) {
    SetAppFolder(KVRN_GAME_FOLDER);
    Application app(std::make_unique<HeadlessBackend>());
    BuildGameWorld();
    if (!LoadStartupPictures()) {
        state.SkipWithError("the data folder's start-up pictures are missing");
        return;
    }
    CreateGameScreens();
    constexpr uint8_t France = 5;
    AddAgencyUnit(3, BossSlotMode, 0);
    GameState.CurrentCountry = France;
    GameState.TotalCargo = GameState.FreeCargo = 5'000'000;
    OccupyStation(France, 5, 0);
    for (int i = 0; i < 50; ++i) AddAgencyUnit(uint16_t(40 + i % 20), 0, 0);
    F_BAZA->PrepareStationScreen();
    F_BAZA->Show();
    app.ProcessPendingMessages();
    Press(app, F_BAZA->sbtTransferUnits.Left + 10, F_BAZA->sbtTransferUnits.Top + 10);
    const TPoint move{F_BAZA->btMOVE.ScreenOrigin().X + 10, F_BAZA->btMOVE.ScreenOrigin().Y + 10};
    for (auto _ : state) {
        Press(app, 602 + 14 + 40, 15 + 40);  // escort cell 1
        Press(app, move.X, move.Y);
        Press(app, 300 + 40, 15 + 40);  // station cell 1
        Press(app, move.X, move.Y);
    }
    if (F_BAZA->Cells().Station[1] != 0) state.SkipWithError("the unit did not come back to the escort");
    F_BAZA->Hide();
    DestroyForms();
    UnregisterGameHooks();
}

}  // namespace

BENCHMARK(StationTransfer)->Unit(benchmark::kMillisecond);
