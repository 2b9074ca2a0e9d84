// What a screen costs to show, headless, each against one plain copy of the 800 x 600 x 4 frame
// (memcpy) timed in the same run (the counter "frame_copies" is the ratio; a presentation on a
// software renderer costs 33 or more such copies): a full repaint of the screen and its composition,
// and one pointer move over a place of the screen where nothing changes. The screens: the main menu,
// the world map, the trade screen, the station screen, the result screen and a battle with all 18
// fields manned.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "combat/attack_setup.h"
#include "combat/battle_fields.h"
#include "combat/battle_flow.h"
#include "combat/computer_side.h"
#include "combat/unit_picks.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/model_view.h"
#include "model/stations.h"
#include "platform/application.h"
#include "platform/backend_headless.h"
#include "platform/sound.h"
#include "platform_base/paths.h"
#include "screens/battle/battle.h"
#include "screens/forms.h"
#include "screens/game_hooks.h"
#include "screens/map/result.h"
#include "screens/map/result_layout.h"
#include "screens/map/world_map.h"
#include "screens/start/main_menu.h"
#include "screens/start/startup.h"
#include "screens/stations/station.h"
#include "screens/trade/trade.h"
#include "trade/market.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace platform;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// One memcpy of the 800 x 600 x 4 frame, in seconds.
double FrameCopySeconds() {
    std::vector<uint32_t> from(size_t(ScreenWidth) * ScreenHeight, 0x123456), to(from.size());
    const auto start = Clock::now();
    for (int i = 0; i < 200; ++i) {
        std::memcpy(to.data(), from.data(), from.size() * 4);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return Seconds(start) / 200;
}

class CountedPauses final : public ModelView {
public:
    void WaitPause(uint32_t) override {}
};

enum Screen : int { Menu, Map, Trade, Station, Result, Battle };
constexpr const char* ScreenNames[] = {"menu", "map", "trade", "station", "result", "battle 18 fields"};
constexpr uint8_t France = 5;

// A started game in France with a boss, escort units, a station, and the screen shown and painted.
struct ScreenOnShow {
    explicit ScreenOnShow(Screen screen) {
        SetAppFolder(KVRN_GAME_FOLDER);
        SetSoundBackend(&silence);
        app = std::make_unique<Application>(std::make_unique<HeadlessBackend>());
        BuildGameWorld();
        ok = LoadStartupPictures();
        if (!ok) return;
        CreateGameScreens();
        SetModelView(&pauses);
        SetupMission(1);
        AddAgencyUnit(3, BossSlotMode, 0);
        GameState.CurrentCountry = France;
        GameState.TotalCargo = GameState.FreeCargo = 5'000'000;
        BuildCountryMarket();
        OccupyStation(France, 5, 0);
        for (int i = 0; i < 9; ++i) AddAgencyUnit(PickUnitForCountry(5, uint8_t(1 + i % 8), France), 0, 0);
        switch (screen) {
            case Menu:
                form = F_MENI;
                break;
            case Map:
                form = f_mapa;
                break;
            case Trade:
                F_BUY->SetupTradeGrids();
                form = F_BUY;
                break;
            case Station:
                F_BAZA->PrepareStationScreen();
                form = F_BAZA;
                break;
            case Result:
                F_pobeda->Open(ResultStatistics);
                form = F_pobeda;
                break;
            case Battle:
                form = F_COMBAT;
                break;
        }
        form->Show();
        if (screen == Trade) F_BUY->BtALL0.OnClick();
        if (screen == Battle) ManAllFields();
        app->ProcessPendingMessages();
    }
    ~ScreenOnShow() {
        if (ok) {
            SetModelView(nullptr);
            form->Hide();
            DestroyForms();
        }
        UnregisterGameHooks();
        SetSoundBackend(nullptr);
    }
    // A bank robbery: the computer's force and the agency's nine units on their blocks, every field of
    // the computer's block filled, in the fight.
    void ManAllFields() {
        SetupAttack(AttackBankRobbery, France, France);
        ClearFieldGrid();
        DeployEnemyForce(*F_COMBAT);
        const std::vector<uint16_t> tray = BuildDeployList();
        for (size_t i = 0; i < tray.size() && i < 9; ++i)
            DeployUnit(*F_COMBAT, tray[i], {1, uint8_t(i / 3), uint8_t(i % 3 + 1)});
        TBattleField manned{};
        ForEachField([&](FieldPos p, TBattleField& f) {
            if (p.block == 2 && f.UnitId != 0) manned = f;
        });
        ForEachField([&](FieldPos p, TBattleField& f) {
            if (p.block == 2 && f.UnitId == 0) f = manned;
        });
        GameState.CombatPhase = CombatPhaseCode::Fight;
        F_COMBAT->Repaint();
    }
    int MannedFields() const {
        int n = 0;
        ForEachField([&](FieldPos, const TBattleField& f) { n += f.UnitId != 0; });
        return n;
    }

    SoundRecorder silence;
    CountedPauses pauses;
    std::unique_ptr<Application> app;
    TForm* form = nullptr;
    bool ok = false;
};

// The form painted whole again (its OnPaint, its grids) and the screen composed.
void BM_RepaintAndCompose(benchmark::State& state) {
    const Screen screen = Screen(state.range(0));
    state.SetLabel(ScreenNames[screen]);
    ScreenOnShow shown(screen);
    if (!shown.ok) return state.SkipWithError("the data folder's start-up pictures are missing");
    if (screen == Battle && shown.MannedFields() != 18) return state.SkipWithError("not every field is manned");
    const double copy = FrameCopySeconds();
    double work = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        shown.form->Repaint();
        benchmark::DoNotOptimize(shown.app->ComposeScreen().Data());
        work += Seconds(start);
        ++rounds;
    }
    state.counters["frame_copies"] = work / double(rounds) / copy;
}
BENCHMARK(BM_RepaintAndCompose)->DenseRange(Menu, Battle)->Unit(benchmark::kMicrosecond);

// A pointer move to and fro over one spot of the form where nothing changes, each dispatched as the
// loop dispatches it; the counter "presents" counts the presentations it caused.
void BM_PointerMoveOverNothing(benchmark::State& state) {
    const Screen screen = Screen(state.range(0));
    state.SetLabel(ScreenNames[screen]);
    ScreenOnShow shown(screen);
    if (!shown.ok) return state.SkipWithError("the data folder's start-up pictures are missing");
    // A place of the form's own picture with no control on it, away from the map's countries.
    const TPoint spot = screen == Map ? TPoint{20, 540} : screen == Battle ? TPoint{400, 585} : TPoint{4, 596};
    auto& headless = static_cast<HeadlessBackend&>(shown.app->GetBackend());
    const int presents = headless.Presents();
    const double copy = FrameCopySeconds();
    double work = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        shown.app->PostEvent({.Kind = EventKind::MouseMove, .X = spot.X + int(rounds % 2), .Y = spot.Y});
        shown.app->ProcessPendingMessages();
        work += Seconds(start);
        ++rounds;
    }
    state.counters["frame_copies"] = work / double(rounds) / copy;
    state.counters["presents"] = double(headless.Presents() - presents) / double(rounds);
}
BENCHMARK(BM_PointerMoveOverNothing)->DenseRange(Menu, Battle)->Unit(benchmark::kMicrosecond);

}  // namespace
