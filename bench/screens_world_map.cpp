// The world map's drawing, each against a plain copy (memcpy) of the 600 x 552 map picture timed in the
// same run (the counter "copies" is the ratio): the map opened on the world and on two region maps, the
// world map and a region map redrawn as they stand and with their colouring changed before every drawing, beside the
// plain border fills of the canvas; and a whole journey with its flights, battles and arrival, the pauses taking no
// time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/battle_runner.h"
#include "mission_flow/journey.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/settings.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/picture_cache.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "screens/map/flight.h"
#include "screens/map/map_drawing.h"
#include "screens/map/world_map.h"
#include "screens/navigator.h"
#include "screens/start/startup.h"
#include "ui/map_layout.h"
#include "ui/panel_drawing.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// One plain copy (memcpy) of the map picture's 600 x 552 x 4 bytes, in seconds.
double CopySeconds(const MapPictures& pictures) {
    std::vector<uint32_t> target(size_t(MapPictureWidth) * MapPictureHeight);
    const auto start = Clock::now();
    for (int i = 0; i < 200; ++i) {
        std::memcpy(target.data(), pictures.Map.Pixels().Data(), target.size() * 4);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    return Seconds(start) / 200;
}

// Political states and stations spread over the countries, so that neighbours differ.
void SpreadStates() {
    for (int k = 1; k <= GameState.CountryCount; ++k) {
        Countries[k].PoliticalState = uint8_t(k % 6);
        if (k % 9 == 0) Countries[k].StationType = uint8_t(1 + k % 5);
    }
}

struct Game {
    Game() {
        platform::SetAppFolder(KVRN_GAME_FOLDER);
        BuildGameWorld();
        ok = LoadStartupPictures();
        if (!ok) return;
        CreateGameScreens();
        SetupMission(3);
        AgencyUnits[0].UnitId = 3;
    }
    ~Game() {
        DestroyForms();
        UnregisterGameHooks();
    }
    platform::Application app{std::make_unique<platform::HeadlessBackend>()};
    bool ok = false;
};

// Arg 0: the colouring stays; 1: it changes before every drawing, between two colourings whose pictures
// are put away in turn; 2: every country's political state changes before every drawing (a new day
// that changed them all), so every fill paints again.
void DrawMapOfView(benchmark::State& state, uint8_t view) {
    Game game;
    if (!game.ok) {
        state.SkipWithError("the data folder's pictures are missing");
        return;
    }
    SpreadStates();
    GameState.MapView = view;
    GameState.MapColouring = MapColouringStandard;
    MapPictures pictures;
    LoadMapPicture(pictures, view);
    DrawMapPictures(pictures);
    const double copy = CopySeconds(pictures);
    double drawing = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        if (state.range(0) == 1)
            GameState.MapColouring = GameState.MapColouring == MapColouringStandard
                                         ? MapColouringStandard + MapColouringMyStatus
                                         : MapColouringStandard;
        if (state.range(0) == 2)
            for (int k = 1; k <= GameState.CountryCount; ++k)
                Countries[k].PoliticalState = uint8_t((Countries[k].PoliticalState + 1) % 6);
        const auto start = Clock::now();
        DrawMapPictures(pictures);
        drawing += Seconds(start);
        ++rounds;
        benchmark::DoNotOptimize(std::as_const(pictures.Overlay).Pixels().Data());
    }
    if (rounds > 0) state.counters["copies"] = drawing / double(rounds) / copy;
}

// The map opened as the screen opens it: the view's picture loaded and drawn whole, its fills, legend
// and overlays, into new pictures. The first opening of the run (every area searched) is the counter
// "first_copies"; each opening is closed as the screen closes it, and the next takes up what it put away
// when nothing it shows changed (Arg 1 = 0), else takes the legend and the links off what it put away and
// paints the areas whose colour changed (Arg 1 = 1). "fills_bytes" is the memory of the areas the first
// opening found, which a kept view holds twice (as found on the fresh picture and as drawn over).
void BM_MapOpened(benchmark::State& state) {
    Game game;
    if (!game.ok) {
        state.SkipWithError("the data folder's pictures are missing");
        return;
    }
    SpreadStates();
    const uint8_t view = uint8_t(state.range(0));
    GameState.MapView = view;
    GameState.MapColouring = MapColouringStandard;
    // A picture decoded anew, as at the game's first opening: what was put away was drawn on another.
    platform::ForgetCachedPictures();
    (void)platform::CachedPicture(platform::AppFolder() + "\\QLR\\SCR\\K" + std::to_string(view) + ".BMP");
    const auto first = Clock::now();
    MapPictures opened;
    LoadMapPicture(opened, view);
    DrawMapPictures(opened);
    const double firstSeconds = Seconds(first);
    const double copy = CopySeconds(opened);
    const size_t fillsBytes = opened.Fills.MemoryBytes();
    PutAwayMapPictures(opened);
    int inView = 1;
    while (view != 10 && Countries[inView].Region != view) ++inView;
    TCountry& shown = Countries[inView];
    double drawing = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        // Arg 1: the day that passed while the map was closed changed a state the view shows.
        if (state.range(1) == 1) shown.PoliticalState = uint8_t((shown.PoliticalState + 1) % 6);
        const auto start = Clock::now();
        MapPictures pictures;
        LoadMapPicture(pictures, view);
        DrawMapPictures(pictures);
        benchmark::DoNotOptimize(std::as_const(pictures.Overlay).Pixels().Data());
        // Closed as the screen closes it.
        PutAwayMapPictures(pictures);
        drawing += Seconds(start);
        ++rounds;
    }
    state.counters["first_copies"] = firstSeconds / copy;
    state.counters["fills_bytes"] = double(fillsBytes);
    if (rounds > 0) state.counters["copies"] = drawing / double(rounds) / copy;
}
BENCHMARK(BM_MapOpened)->ArgsProduct({{10, 1, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_DrawWorldMap(benchmark::State& state) { DrawMapOfView(state, 10); }
void BM_DrawEuropeMap(benchmark::State& state) { DrawMapOfView(state, 1); }
BENCHMARK(BM_DrawWorldMap)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawEuropeMap)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The 117 plain border fills of the canvas on a fresh copy of the world map, for comparison.
void BM_PlainWorldFills(benchmark::State& state) {
    Game game;
    if (!game.ok) {
        state.SkipWithError("the data folder's pictures are missing");
        return;
    }
    MapPictures pictures;
    LoadMapPicture(pictures, 10);
    const double copy = CopySeconds(pictures);
    platform::TBitmap work(MapPictureWidth, MapPictureHeight);
    double filling = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        work.Canvas.Draw(0, 0, pictures.Map);
        const auto start = Clock::now();
        for (int k = 1; k <= GameState.CountryCount; ++k) {
            work.Canvas.Brush.Color = Settings.StateColours[size_t(k % 6)];
            work.Canvas.FloodFill(Countries[k].WorldPoint.X, Countries[k].WorldPoint.Y, platform::clBlack,
                                  platform::fsBorder);
        }
        filling += Seconds(start);
        ++rounds;
        benchmark::DoNotOptimize(work.Pixels().Data());
    }
    if (rounds > 0) state.counters["copies"] = filling / double(rounds) / copy;
}
BENCHMARK(BM_PlainWorldFills)->Unit(benchmark::kMicrosecond);

// The journey's screens without their modal loops: the flights animated at once (the pauses take no
// time on the headless back end's clock), the map redrawn on arrival.
class BenchJourney : public JourneyView {
public:
    void ShowFlight(uint8_t tag) override {
        F_LET->Tag = tag;
        F_LET->Show();
        F_LET->AnimateFlight(tag / 10, tag % 10);
    }
    // The battles fought by the automatic player, without the battle screen's loops.
    void ShowBattle() override {
        AutomaticPlayer player;
        PlayBattle(player);
    }
    void ShowArrival() override { f_mapa->DrawMap(); }
};

void BM_WholeJourney(benchmark::State& state) {
    Game game;
    if (!game.ok) {
        state.SkipWithError("the data folder's pictures are missing");
        return;
    }
    ShowWorldMap(false);
    const uint8_t home = GameState.CurrentCountry;
    const uint8_t away = home == 29 ? 51 : 29;
    GameState.Difficulty = uint8_t(state.range(0));  // 10: every roll hits, with its battles
    BenchJourney view;
    for (auto _ : state) {
        GameState.Hour = 8;
        GameState.MissionResult = MissionResultRunning;
        GameState.TravelTime = {0, 5, 0};
        TravelToCountry(view, GameState.CurrentCountry == home ? away : home);
        game.app.ProcessPendingMessages();
    }
}
BENCHMARK(BM_WholeJourney)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
