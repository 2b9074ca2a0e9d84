// The panels every screen shares (the agency panel with its cash, cargo, clock and current country, the
// escort strip with the agency's profit, the country card) show what the game holds: after an action
// that changes what they show, and whenever their screen shows again after a dialog, the screen holds
// the pixels a fresh paint of it draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/encounter_rolls.h"
#include "game_fixture.h"
#include "mission_flow/day_cycle.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "platform/surface.h"
#include "screens/forms.h"
#include "screens/map/world_map.h"
#include "screens/navigator.h"
#include "screens/stations/station_layout.h"
#include "screens/trade/trade.h"
#include "trade/unit_lists.h"
#include "trade_screen_fixture.h"

using namespace platform;

namespace {

constexpr TRect AgencyPanel = Rect(600, 415, 800, 600);
constexpr TRect EscortStrip = Rect(0, 548, 600, 600);
constexpr TRect CountryCard = Rect(617, 112, 800, 240);

// The pixels of the rectangle that differ between what the form shows and a fresh paint of it.
int StalePixels(TForm& form, const TRect& r) {
    const Surface shown = form.Pixels();
    form.Repaint();
    int stale = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) stale += shown.Pixel(x, y) != form.Pixels().Pixel(x, y);
    return stale;
}

void ExpectMapPanelsCurrent(const std::string& when) {
    EXPECT_EQ(StalePixels(*f_mapa, AgencyPanel), 0) << when << ": the agency panel";
    EXPECT_EQ(StalePixels(*f_mapa, EscortStrip), 0) << when << ": the escort strip and the profit";
    EXPECT_EQ(StalePixels(*f_mapa, CountryCard), 0) << when << ": the country card";
}

// A quiet world: nobody meets the agency on its way or at its stations.
void QuietWorld() {
    GameState.Difficulty = 0;
    for (TMissionGroup& group : MissionGroups) group.Leader = 0;
    for (uint8_t c = 1; c <= GameState.CountryCount; ++c) {
        Countries[c].PoliticalState = StateNormal;
        Countries[c].Attitude = 100;
    }
}

// A Cell that earns every day in a country whose station-attack roll of this moment brings nobody
// (the roll repeats under the virtual clock); its country.
uint8_t EarningStationNobodyAttacks() {
    for (uint8_t c = 1; c <= GameState.CountryCount; ++c) {
        if (c == GameState.CurrentCountry || Countries[c].StationSlot != 0) continue;
        const uint8_t slot = OccupyStation(c, 1, 1);
        if (slot == 0) return 0;
        if (RollStationAttack(c) == 0) return c;
        FreeStation(slot);
    }
    return 0;
}

class PanelsOnTheMap : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetupMission(3);
        AgencyUnits[0].UnitId = 3;
        GameState.MissionType = MissionMakeProfit;
        GameState.TimeLimit = 200;
        QuietWorld();
        for (uint8_t slot = 1; slot <= StationSlotCount; ++slot)
            if (Stations[slot].Type != 0) FreeStation(slot);
    }
};

TEST_F(PanelsOnTheMap, ShowWhatTheGameHoldsAfterEveryWayTheGameMovesOn) {
    const uint8_t home = GameState.CurrentCountry;
    const uint8_t destination = home == 15 ? 16 : 15;
    const TMapPoint there = Countries[destination].WorldPoint;
    struct Case {
        const char* what;
        std::function<void(Script&)> steps;
        std::function<bool()> changed;  // the game moved on as the case means it to
    };
    int32_t cashBefore = 0;
    const Case cases[] = {
        {"the daily report paid the stations' income",
         [](Script& s) {
             s.Do([] {
                  GameState.Hour = 23;
                  AdvanceClock(0, 2, 0);
                  ASSERT_NE(EarningStationNobodyAttacks(), 0);
                  EndOfDay();
              }).ClickAt("F_noviDan", 5, 5);
         },
         [&] { return GameState.Cash > cashBefore; }},
        {"the agency arrived in another country",
         [there](Script& s) {
             s.Do([] { GameState.Hour = 8; })
                 .ClickAt("f_mapa", there.X, there.Y)
                 .Click("F_PUT", "sbtPUTUJ")
                 .Wait(10000);
         },
         [destination] { return GameState.CurrentCountry == destination; }},
        {"a station was established here",
         [](Script& s) {
             s.Click("f_mapa", "sbtBAZA")
                 .ClickAt("F_BaKu", StationTypePictureRect(1).Left + 10, StationTypePictureRect(1).Top + 10)
                 .Click("F_BaKu", "btBUY");
         },
         [&] { return Countries[GameState.CurrentCountry].StationType == 1 && GameState.Cash < cashBefore; }},
    };
    script().Do([] { ShowWorldMap(false); });
    for (const Case& c : cases) {
        script().Do([&] { cashBefore = GameState.Cash; });
        c.steps(script());
        script().Do([&] {
            ASSERT_TRUE(f_mapa->Active()) << c.what << ": " << App().DescribeScreen();
            EXPECT_TRUE(c.changed()) << c.what;
            ExpectMapPanelsCurrent(c.what);
        });
    }
    RunGame();
}

using PanelsOnTheTradeScreen = TradeScreenTest;

TEST_F(PanelsOnTheTradeScreen, TheProfitLineFollowsASale) {
    uint16_t arms = 0;
    for (uint16_t row = 1; row <= ListCount(CountryMarket) && arms == 0; ++row)
        if (CountryMarket[row].Class == 1) arms = CountryMarket[row].Id;
    ASSERT_NE(arms, 0);
    TUnitRecord lot = UnitCatalogue[arms];
    lot.Price = 10;
    lot.Quantity = 3;
    AppendListRow(CargoLoad, lot);
    OpenTradeScreen();
    int32_t profit = 0;
    script()
        .Do([&] { profit = AgencyProfit(); })
        .Click("F_BUY", "btprodaj")
        .Do([&] {
            ASSERT_GT(AgencyProfit(), profit) << "a sale above the price paid";
            EXPECT_EQ(StalePixels(*F_BUY, EscortStrip), 0) << "the profit line";
            EXPECT_EQ(StalePixels(*F_BUY, AgencyPanel), 0) << "the cash";
        })
        .Click("F_BUY", "btCLOSE");
    RunGame();
}

}  // namespace
