// Trade capital from the units kept at the agency's stations: the unit worth selling chosen, then
// taken into the escort on the station screen and sold on the escort screen for 70 % of its price.
#include "hunt_capital.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle_player_fixture.h"
#include "combat/combat_common.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/stations.h"
#include "platform/application.h"
#include "player.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "trade/escort_rules.h"

namespace autoplay {
namespace {

// The dearest unit of a class, and the cheapest: a station keeps them.
uint16_t UnitOfClass(uint8_t unitClass, bool dearest) {
    // Catalogue ids start at 1, so 0 doubles as "none found yet" and is what the caller gets when
    // no unit of the class qualifies.
    uint16_t best = 0;
    for (uint16_t id = 1; id <= UnitCatalogueCapacity; ++id) {
        const TUnitRecord& r = UnitCatalogue[id];
        // Cargo planes are left out because StationCapitalToRaise skips them, so one picked here
        // could not be chosen.
        if (r.Id == 0 || r.Class != unitClass || r.Unique != 0 || IsCargoPlane(r.Class, r.SubType)) continue;
        // Both comparisons are strict: among equal prices the lowest id stays.
        if (best == 0 || (dearest ? r.Price > UnitCatalogue[best].Price : r.Price < UnitCatalogue[best].Price))
            best = id;
    }
    return best;
}

class StationCapital : public AgencyInFrance {
protected:
    void SetUp() override {
        AgencyInFrance::SetUp();
        // StationCapitalToRaise passes over units in a country where StationSlotOf finds no
        // station, so France needs one before any unit is placed there.
        OccupyStation(France, 5, 1);
        // A fifth of this cash is 200,000, so the fixed minimum of 500,000 decides what is worth
        // selling.
        GameState.Cash = 1'000'000;
    }
};

TEST_F(StationCapital, TheDearestStationUnitWorthSellingIsChosen) {
    const uint16_t dear = UnitOfClass(2, true), cheap = UnitOfClass(5, false);
    // The cases rest on the catalogue's prices: the dear unit must clear the minimum sale and the
    // cheap one must miss it.
    ASSERT_GE(UnitCatalogue[dear].Price * 7 / 10, 500'000);
    ASSERT_LT(UnitCatalogue[cheap].Price * 7 / 10, 500'000);
    struct Case {
        const char* name;
        int32_t cash;
        int32_t room;
        bool travels;  // the dear unit travels with the agency instead of staying at the station
        bool chosen;
    };
    const int32_t weight = UnitCatalogue[dear].Weight;
    // In the second case the cash is four times the price, so a fifth of it is 80 % of the price,
    // above the 70 % a sale brings. The room cases sit on either side of the limit: the exact
    // weight fits, one less does not.
    const Case cases[] = {
        {"a dear unit at the station", 1'000'000, weight, false, true},
        {"its sale is less than a fifth of the cash", UnitCatalogue[dear].Price * 4, weight, false, false},
        {"the escort has no room for it", 1'000'000, weight - 1, false, false},
        {"it travels with the agency already", 1'000'000, weight, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Units left from the previous case could be chosen in this one.
        ResetAgencyUnits();
        AddAgencyUnit(1, BossSlotMode, 0);
        AddAgencyUnit(cheap, 0, France);
        const uint8_t slot = AddAgencyUnit(dear, 0, c.travels ? 0 : France);
        GameState.Cash = c.cash;
        GameState.FreeCargo = c.room;
        const std::optional<uint16_t> chosen = StationCapitalToRaise();
        EXPECT_EQ(chosen.has_value(), c.chosen);
        // EXPECT_EQ does not stop the test, so the optional is checked again before it is read.
        if (c.chosen && chosen) {
            EXPECT_EQ(*chosen, slot);
        }
    }
}

TEST_F(StationCapital, TheUnitIsTakenIntoTheEscortAndSold) {
    const uint16_t dear = UnitOfClass(2, true);
    // A second unit at the station makes the sale find the right cell by its slot.
    AddAgencyUnit(UnitOfClass(5, false), 0, France);
    const uint8_t slot = AddAgencyUnit(dear, 0, France);
    GameState.FreeCargo = UnitCatalogue[dear].Weight;
    // Read before the sale, which empties the slot.
    const int32_t price = EscortSalePrice(slot);
    const int32_t cash = GameState.Cash;

    Player player(game, 3);
    QueueStationSale(player, slot);
    // QueueStationSale only queues the steps; they run here.
    PlayMove(player);

    EXPECT_FALSE(platform::App().FindForm("F_BAZA")->Visible());
    EXPECT_FALSE(platform::App().FindForm("F_pratnja")->Visible());
    EXPECT_EQ(AgencyUnits[slot].UnitId, 0) << "the unit left the agency";
    EXPECT_EQ(GameState.Cash, cash + price);
    EXPECT_EQ(GameState.FreeCargo, UnitCatalogue[dear].Weight) << "its room is free again";
}

}  // namespace
}  // namespace autoplay
