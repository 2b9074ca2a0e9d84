// developer_shots [--window] <data folder> <output folder>: starts the game (in a real window with
// --window, under Xvfb for example) as --developer does, gives the agency a few units, the market a country and the
// news list the day's group moves, opens each developer screen in turn and writes what the window shows as PNGs.
#include <functional>
#include <string>

#include "../shot_steps/shot_steps.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/group_moves.h"
#include "model/missions.h"
#include "model/units.h"
#include "platform/message_box.h"
#include "screens/developer/catalogue_viewer.h"
#include "screens/developer/developer_lists.h"
#include "screens/developer/developer_news.h"
#include "screens/developer/developer_viewer.h"
#include "screens/developer/world_statistics.h"
#include "screens/map/world_map.h"
#include "screens/navigator.h"
#include "screens/start/main_menu.h"
#include "screens/stations/escort.h"
#include "screens/trade/trade.h"
#include "trade/market.h"
#include "trade/unit_lists.h"

namespace {

using namespace platform;
using namespace shot_steps;

void Press(int x, int y) { shot_steps::Press({x, y}); }
void CloseTop() {
    ThenDo([] { Top()->Close(); });
}

// A modal screen is opened from a timer of its own: the step that asks for it returns at once, so the
// steps go on while the screen waits.
std::function<void()> Opening;
TTimer Opener(10, false);

// A screen opened through its navigator entry, photographed once it is on top.
void Open(TForm* form, std::function<void()> open, const std::string& name) {
    ThenDo([open] {
        Opening = open;
        Opener.SetEnabled(true);
    });
    WaitFor(form);
    ThenDo([name] { Shot(name); });
}

uint16_t FirstOfType(uint8_t unitClass, uint8_t subType) {
    for (int id = 1; id <= UnitCatalogue[0].Id; ++id)
        if (UnitCatalogue[size_t(id)].Class == unitClass && UnitCatalogue[size_t(id)].SubType == subType)
            return uint16_t(id);
    return 0;
}

void SetUpGame() {
    GameState.Day = 12;
    GameState.CurrentCountry = 5;
    // A boss, as every game has, for the agency panel's portrait.
    AddAgencyUnit(3, BossSlotMode, 0);
    GameState.PlayerName = "Alex Marlow";
    GameState.AgencyName = "Blue Eagle Inc.";
    for (int i = 0; i < 5; ++i) AddAgencyUnit(FirstOfType(2, 6), 0, 0);
    AddAgencyUnit(FirstOfType(3, 5), 0, 0);
    AddAgencyUnit(FirstOfType(4, 3), 0, 0);
    BuildCountryMarket();
    FillMarketView(1);
    // A cargo plane and five light lots of the market (troops, documents) in its cargo, for the trade
    // screen's list of lots.
    AddAgencyUnit(FirstOfType(3, 2), 0, 0);
    GameState.Cash = 2'500'000;
    for (uint16_t row = 1; row <= ListCount(CountryMarket) && ListCount(CargoLoad) < 5; ++row) {
        const uint8_t unitClass = CountryMarket[row].Class;
        if (unitClass != HardHumanClass && unitClass != DocumentClass) continue;
        TUnitRecord lot = CountryMarket[row];
        lot.Quantity = uint8_t(ListCount(CargoLoad) + 1);
        AppendListRow(CargoLoad, lot);
    }
    MissionGroups[1].Leader = 28;
    MissionGroups[1].Location = 1;
    MissionGroups[2].Leader = 29;
    MissionGroups[2].Location = 40;
}

void Play() {
    Open(F_HQ, ShowWorldStatistics, "developer-world-statistics");
    ThenDo([] { Press(15 + 45, 50 + 5); });
    Steps.push_back([] {
        auto* box = dynamic_cast<TMessageBoxForm*>(Top());
        if (!box) return false;
        Shot("developer-box-message");
        box->Answer("OK");
        return true;
    });
    WaitFor(F_HQ);
    ThenDo([] { Shot("developer-box-unit"); });
    CloseTop();
    Open(F_HQ, ShowTenders, "developer-tenders-empty");
    for (int i = 0; i < 3; ++i) ThenDo([] { F_HQ->btNOVITENDERClick(); });
    CloseTop();
    Open(F_HQ, ShowTenders, "developer-tenders");
    CloseTop();
    Open(F_ALL, ShowCatalogueViewer, "developer-catalogue");
    ThenDo([] { Press(4 + 37, 540 + 12); });
    ThenDo([] { Shot("developer-catalogue-army"); });
    CloseTop();
    Open(F2_SERVIS, ShowUnitTypeValues, "developer-lists");
    CloseTop();
    WaitFor(F_SPY);
    ThenDo([] { Shot("developer-unit-types"); });
    CloseTop();
    Open(F_NEWS, ShowDeveloperNews, "developer-news");
    CloseTop();
    // The trade screen as the map opens it, its cargo lots listed by Button1, then its escort screen.
    Open(F_BUY, ShowTradeScreen, "developer-trade");
    Click(F_BUY, F_BUY->Button1);
    ThenDo([] { Shot("developer-trade-buttons"); });
    Click(F_BUY, F_BUY->btPRATNJA);
    WaitFor(F_pratnja);
    ThenDo([] { Shot("developer-trade-escort"); });
    CloseTop();
    WaitFor(F_BUY);
    CloseTop();
    // The map with the switch: the pointer's place at the top right, the groups' numbers on the world
    // map, the countries' numbers on Europe's map.
    ThenDo([] {
        Opening = [] { ShowWorldMap(true); };
        Opener.SetEnabled(true);
    });
    WaitFor(f_mapa);
    ThenDo([] { Post(EventKind::MouseMove, {300, 200}); });
    ThenDo([] { Shot("developer-map-world"); });
    ThenDo([] { Press(233 + 20, 130 + 8); });
    ThenDo([] { Post(EventKind::MouseMove, {250, 300}); });
    ThenDo([] { Shot("developer-map-europe"); });
    CloseTop();
    Steps.push_back([] { return Top() == nullptr; });
    ThenDo([] { App().Terminate(); });
}

}  // namespace

int main(int argc, char** argv) {
    return RunShotPlay(argc, argv, "developer_shots", [] {
        TurnOffReleaseFlag();
        SetUpGame();
        for (int day = 0; day < 3; ++day) MoveGroups(0);
        // The menu's display check closes on its own first.
        Then([] { return Top() == nullptr && F_MENI->Visible(); });
        Play();
        Opener.OnTimer = [] {
            Opener.SetEnabled(false);
            Opening();
        };
    });
}
