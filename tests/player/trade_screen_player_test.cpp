// The trade screen played by the automated player: a visit from the map buys goods that sell dearer
// at the plan's destination, and a visit there sells them at a profit, both through the screen's own
// controls; a cargo plane is hired when its room pays. The model's cash, cargo and market are
// checked after each visit.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game_fixture.h"
#include "invariants.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "player.h"
#include "quick_profit.h"
#include "screens/forms.h"
#include "screens/map/world_map.h"
#include "screens/navigator.h"
#include "screens/trade/trade.h"
#include "trade/market.h"
#include "trade/unit_lists.h"

namespace {

using autoplay::Player;

// The first Quick Profit mission of the catalogue.
uint8_t QuickProfitMission() {
    for (uint8_t m = 1; m <= MissionCount; ++m)
        if (Missions[m].MissionType == MissionQuickProfit) return m;
    return 0;
}

struct Lot {
    int32_t Paid = 0;
    int Pieces = 0;
};

// The cargo by unit id.
std::map<uint16_t, Lot> CargoByUnit() {
    std::map<uint16_t, Lot> cargo;
    for (uint16_t row = 1; row <= ListCount(CargoLoad); ++row) {
        Lot& lot = cargo[CargoLoad[row].Id];
        lot.Paid = CargoLoad[row].Price;
        lot.Pieces += CargoLoad[row].Quantity;
    }
    return cargo;
}

int64_t CarriedValue() {
    int64_t value = 0;
    for (uint16_t row = 1; row <= ListCount(CargoLoad); ++row)
        value += int64_t(CargoLoad[row].Price) * CargoLoad[row].Quantity;
    return value;
}

class TradeVisit : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const uint8_t mission = QuickProfitMission();
        ASSERT_NE(mission, 0);
        SetupMission(mission);
        AddAgencyUnit(1, BossSlotMode, 0);
        GameState.PlayerName = "Vera";
        GameState.AgencyName = "SpyCom";
        script().Do([] { ShowWorldMap(false); });
    }

    // From the map: the helper opens the trade screen, the handler plays it until it closes.
    void QueueTradeVisit() {
        script().Do([this] {
            ASSERT_TRUE(autoplay::QueueTradeVisitIfWorthIt(player)) << "the plan finds something to trade here";
            RunMoveThen([this] { PlayTradeScreen(); });
        });
    }

    // Each of the handler's moves on the trade screen, until the screen is gone.
    void PlayTradeScreen() {
        if (!F_BUY->Visible()) return;
        ASSERT_LT(++tradeMoves, 500) << "the trade visit does not end";
        ASSERT_TRUE(handler->Act(player, *F_BUY));
        RunMoveThen([this] { PlayTradeScreen(); });
    }

    // Puts the player's move at the front of the script, followed by Next.
    void RunMoveThen(std::function<void()> next) {
        std::vector<platform::ScriptStep> steps;
        while (!player.Move().Empty()) steps.push_back(player.Move().TakeFront());
        script().PushFront({.kind = platform::ScriptStep::Kind::Do, .action = std::move(next)});
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) script().PushFront(std::move(*it));
    }

    Player player{game, 7};
    std::unique_ptr<autoplay::FormHandler> handler = autoplay::MakeTradeScreenHandler();
    int tradeMoves = 0;
};

TEST_F(TradeVisit, BuysWhatSellsDearerAtTheDestinationAndSellsItThereAtAProfit) {
    int64_t cashBefore = 0, freeBefore = 0, profitBefore = 0;
    std::map<uint16_t, Lot> bought;
    uint8_t destination = 0;
    script().Do([&] {
        ASSERT_EQ(ListCount(CargoLoad), 0) << "the mission starts with an empty cargo";
        cashBefore = GameState.Cash;
        freeBefore = GameState.FreeCargo;
        profitBefore = AgencyProfit();
    });
    QueueTradeVisit();
    script().Do([&] {
        EXPECT_TRUE(f_mapa->Visible()) << "the visit ends on the map";
        bought = CargoByUnit();
        ASSERT_FALSE(bought.empty()) << "the visit bought goods";
        destination = uint8_t(std::max(autoplay::CurrentStay(player).Destination, 0));
        ASSERT_NE(destination, 0);
        ASSERT_NE(destination, GameState.CurrentCountry);
        int64_t weight = 0;
        for (uint16_t row = 1; row <= ListCount(CargoLoad); ++row)
            weight += int64_t(CargoLoad[row].Weight) * CargoLoad[row].Quantity;
        EXPECT_EQ(GameState.Cash, cashBefore - CarriedValue()) << "the goods were paid at the market's prices";
        EXPECT_EQ(GameState.FreeCargo, freeBefore - weight) << "the goods took their room";
        EXPECT_GE(GameState.Cash, 0);
        EXPECT_GE(GameState.FreeCargo, 0);
        EXPECT_EQ(AgencyProfit(), profitBefore) << "goods bought count at their price";
        for (const auto& [unit, lot] : bought) {
            EXPECT_GT(autoplay::ExpectedOffer(UnitCatalogue[unit], destination, false), lot.Paid)
                << UnitCatalogue[unit].Name.str() << " sells dearer at the destination";
            EXPECT_NE(UnitCatalogue[unit].Class, 6) << "no goods of mass destruction are carried";
        }
        EXPECT_EQ(autoplay::BrokenStateRule(), "");
        EXPECT_FALSE(autoplay::QueueTradeVisitIfWorthIt(player)) << "a stay is traded once";

        // The journey itself is the map's; here the agency is put down at the destination as an
        // arrival leaves it, the clock a little later.
        GameState.CurrentCountry = destination;
        GameState.Minute = uint8_t(GameState.Minute + 1);
        BuildCountryMarket();
    });

    int64_t expectedGain = 0;
    std::map<uint16_t, int> marketBefore;
    script().Do([&] {
        for (const auto& [unit, lot] : bought) {
            const int32_t offer = autoplay::ExpectedOffer(UnitCatalogue[unit], destination, false);
            expectedGain += int64_t(offer - lot.Paid) * lot.Pieces;
            const uint16_t entry = FindListRow(CountryMarket, unit);
            marketBefore[unit] = entry != 0 ? CountryMarket[entry].Quantity : 0;
        }
        profitBefore = AgencyProfit();
    });
    QueueTradeVisit();
    script().Do([&] {
        EXPECT_TRUE(f_mapa->Visible() || GameState.MissionResult == MissionResultWon);
        const std::map<uint16_t, Lot> now = CargoByUnit();
        for (uint16_t row = 1; row <= ListCount(CargoLoad); ++row) {
            const auto first = bought.find(CargoLoad[row].Id);
            EXPECT_FALSE(first != bought.end() && first->second.Paid == CargoLoad[row].Price)
                << CargoLoad[row].Name.str() << " of the first visit is still carried";
        }
        for (const auto& [unit, lot] : bought) {
            const uint16_t entry = FindListRow(CountryMarket, unit);
            ASSERT_NE(entry, 0);
            // What is bought again here for the next journey comes off the same market row.
            const int rebought = now.count(unit) ? now.at(unit).Pieces : 0;
            EXPECT_EQ(CountryMarket[entry].Quantity, marketBefore[unit] + lot.Pieces - rebought)
                << "the pieces sold went back to the market";
        }
        EXPECT_EQ(AgencyProfit(), profitBefore + expectedGain) << "the sales made the offers less the prices paid";
        EXPECT_GT(expectedGain, 0);
        EXPECT_EQ(autoplay::BrokenStateRule(), "");
    });
    RunGame();
    EXPECT_TRUE(platform::App().BoxLog.empty()) << "no refusal box came up";
}

// With the buying off (the hunt needs its cash and room for units) a visit sells the whole cargo
// wherever the market buys it, at a loss too, and buys nothing.
TEST_F(TradeVisit, WithTheBuyingOffSellsTheWholeCargoAndBuysNothing) {
    uint8_t origin = 0, elsewhere = 0;
    int64_t expectedCash = 0;
    QueueTradeVisit();
    script().Do([&] {
        ASSERT_GT(ListCount(CargoLoad), 0) << "the first visit bought goods";
        origin = GameState.CurrentCountry;
        const uint8_t destination = uint8_t(std::max(autoplay::CurrentStay(player).Destination, 0));
        for (uint8_t c = 1; c <= GameState.CountryCount && elsewhere == 0; ++c)
            if (c != origin && c != destination) elsewhere = c;
        GameState.CurrentCountry = elsewhere;
        GameState.Minute = uint8_t(GameState.Minute + 1);
        BuildCountryMarket();
        autoplay::SetTradeBuying(false);
        expectedCash = GameState.Cash;
        for (uint16_t row = 1; row <= ListCount(CargoLoad); ++row)
            expectedCash +=
                int64_t(autoplay::ExpectedOffer(CargoLoad[row], elsewhere, false)) * CargoLoad[row].Quantity;
    });
    QueueTradeVisit();
    script().Do([&] {
        autoplay::SetTradeBuying(true);
        EXPECT_TRUE(f_mapa->Visible());
        EXPECT_EQ(ListCount(CargoLoad), 0) << "every lot was sold, and nothing bought";
        EXPECT_EQ(GameState.Cash, expectedCash) << "each lot fetched the market's offer";
        EXPECT_EQ(autoplay::BrokenStateRule(), "");
    });
    RunGame();
    autoplay::SetTradeBuying(true);
    EXPECT_TRUE(platform::App().BoxLog.empty()) << "no refusal box came up";
}

TEST_F(TradeVisit, HiresACargoPlaneWhoseRoomPaysAndFillsItWithGoods) {
    // A rich agency with a small hold, and a fast cargo plane with a large one on offer here.
    uint16_t plane = 0;
    for (uint16_t id = 1; id <= HighestUnitId && plane == 0; ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        if (IsCargoPlane(unit.Class, unit.SubType) && unit.CargoCapacity >= 30 && unit.Speed >= GameState.TravelSpeed)
            plane = id;
    }
    ASSERT_NE(plane, 0);
    int64_t cashBefore = 0, totalBefore = 0, freeBefore = 0;
    int32_t price = 0;
    script().Do([&] {
        GameState.Cash = 40'000'000;
        ComputeInitialCapital();
        TUnitRecord offer = UnitCatalogue[plane];
        offer.Quantity = 1;
        ASSERT_NE(AppendListRow(CountryMarket, offer), 0);
        price = offer.Price;
        cashBefore = GameState.Cash;
        totalBefore = GameState.TotalCargo;
        freeBefore = GameState.FreeCargo;
    });
    QueueTradeVisit();
    script().Do([&] {
        int slot = 0;
        for (int s = 1; s <= AgencyUnitSlotCount && slot == 0; ++s)
            if (AgencyUnits[size_t(s)].UnitId == plane) slot = s;
        ASSERT_NE(slot, 0) << "the plane joined the agency";
        EXPECT_EQ(AgencyUnits[size_t(slot)].Value, price) << "it counts at the price paid";
        EXPECT_EQ(AgencyUnits[size_t(slot)].StationCountry, 0) << "it travels with the agency";
        EXPECT_EQ(GameState.TotalCargo, totalBefore + int64_t(UnitCatalogue[plane].CargoCapacity) * 1000);
        int64_t weight = 0;
        for (uint16_t row = 1; row <= ListCount(CargoLoad); ++row)
            weight += int64_t(CargoLoad[row].Weight) * CargoLoad[row].Quantity;
        EXPECT_GT(weight, freeBefore) << "the goods bought fill more than the old hold";
        EXPECT_EQ(GameState.Cash, cashBefore - price - CarriedValue());
        EXPECT_EQ(AgencyProfit(), 0) << "neither the plane nor the goods change the profit";
        EXPECT_EQ(autoplay::BrokenStateRule(), "");
    });
    RunGame();
    EXPECT_TRUE(platform::App().BoxLog.empty()) << "no refusal box came up";
}

}  // namespace
