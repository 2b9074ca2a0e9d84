// The trade screen on the largest market of the game: opening it (the lists prepared, the grids
// filled, the first paint, "All Items" shown and the screen presented), and one category change with
// its grid refill and repaint. The game is started headless on the build's data folder.
#include <benchmark/benchmark.h>

#include <memory>

#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/sound.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "screens/start/startup.h"
#include "screens/trade/trade.h"
#include "trade/market.h"
#include "trade/unit_lists.h"

namespace {

// A started game standing in the country whose market lists the most units.
class TradeBench {
public:
    TradeBench() : app_(std::make_unique<platform::HeadlessBackend>()) {
        platform::SetAppFolder(KVRN_GAME_FOLDER);
        platform::SetSoundBackend(&silence_);
        BuildGameWorld();
        ok_ = LoadStartupPictures();
        if (!ok_) return;
        CreateGameScreens();
        SetupMission(1);
        AddAgencyUnit(1, BossSlotMode, 0);
        uint8_t largest = 1;
        uint16_t most = 0;
        for (uint8_t country = 1; country <= BuiltInCountryCount; ++country) {
            GameState.CurrentCountry = country;
            BuildCountryMarket();
            if (ListCount(CountryMarket) > most) most = ListCount(CountryMarket), largest = country;
        }
        GameState.CurrentCountry = largest;
        BuildCountryMarket();
        Rows = most;
    }
    ~TradeBench() {
        if (ok_) DestroyForms();
        UnregisterGameHooks();
        platform::SetSoundBackend(nullptr);
    }
    bool Ok() const { return ok_; }
    platform::Application& App() { return app_; }
    void Quiet() { silence_.Requests.clear(); }
    int Rows = 0;

private:
    platform::SoundRecorder silence_;
    platform::Application app_;
    bool ok_ = false;
};

void TradeScreenOpening(benchmark::State& state) {
    TradeBench game;
    if (!game.Ok()) return state.SkipWithError("the data folder's start-up pictures are missing");
    for (auto _ : state) {
        F_BUY->SetupTradeGrids();
        F_BUY->Show();
        F_BUY->BtALL0.OnClick();
        game.App().ProcessPendingMessages();
        game.App().Present();
        F_BUY->Hide();
        game.Quiet();
    }
    state.counters["market rows"] = game.Rows;
}

void TradeCategoryChange(benchmark::State& state) {
    TradeBench game;
    if (!game.Ok()) return state.SkipWithError("the data folder's start-up pictures are missing");
    F_BUY->SetupTradeGrids();
    F_BUY->Show();
    game.App().ProcessPendingMessages();
    bool all = false;
    for (auto _ : state) {
        all = !all;
        (all ? F_BUY->BtALL0 : F_BUY->btLJUDI).OnClick();
        game.App().ProcessPendingMessages();
        game.App().Present();
        game.Quiet();
    }
    state.counters["market rows"] = game.Rows;
}

}  // namespace

BENCHMARK(TradeScreenOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(TradeCategoryChange)->Unit(benchmark::kMillisecond);
