// The cargo room the hunt buys for heavy units: the cheapest kilograms taken first from the
// markets' cargo planes, and at a market whose strongest unit is too heavy for the room left, a
// cargo plane hired first when the cash pays for the plane and the unit.
#include "hunt_room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "battle_player_fixture.h"
#include "combat/combat_common.h"
#include "hunt_outfit.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "trade/market.h"
#include "trade/unit_lists.h"

namespace autoplay {
namespace {

// Two markets' planes: 100 $ for 1,000 kg (two pieces) and 300 $ for 2,000 kg, the cheaper kilogram
// first.
std::vector<RoomOffer> TwoPlanes() { return {{1, 100, 1000, 2, 7}, {2, 300, 2000, 1, 8}}; }

TEST(TakeRoom, TakesTheCheapestKilogramsUntilTheRoomIsThere) {
    struct Case {
        const char* name;
        int64_t needed;
        int planesLeft;
        std::vector<uint16_t> planes;  // empty: the offers cannot bring the room
        int64_t cost;
    };
    const Case cases[] = {
        {"one cheap plane is enough", 500, 10, {1}, 100},
        {"exactly the room of the cheap ones", 2000, 10, {1, 1}, 200},
        {"the dearer plane once the cheap ones are taken", 2500, 10, {1, 1, 2}, 500},
        {"more room than all the offers bring", 5000, 10, {}, 0},
        {"more planes than the agency may still own", 2500, 2, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RoomOffer> offers = TwoPlanes();
        const RoomPurchase purchase = TakeRoom(offers, c.needed, c.planesLeft);
        std::vector<uint16_t> ids;
        for (const RoomOffer& p : purchase.Planes) ids.push_back(p.UnitId);
        EXPECT_EQ(ids, c.planes);
        EXPECT_EQ(purchase.Cost, c.cost);
        int taken = 0;
        for (size_t i = 0; i < offers.size(); ++i) taken += TwoPlanes()[i].Pieces - offers[i].Pieces;
        EXPECT_EQ(taken, int(c.planes.size())) << "the pieces taken are gone from the offers, none when nothing is";
        if (!c.planes.empty()) {
            EXPECT_GE(purchase.Kilograms, c.needed);
        }
    }
}

TEST(TakeRoom, TwoMarketsOffersAreWeighedTogetherByTheirKilogram) {
    const std::vector<RoomOffer> merged =
        MergeRoomOffers({{2, 300, 2000, 1, 8}}, {{3, 50, 1000, 1, 9}, {1, 100, 1000, 2, 7}});
    std::vector<uint8_t> countries;
    for (const RoomOffer& o : merged) countries.push_back(o.Country);
    EXPECT_EQ(countries, (std::vector<uint8_t>{9, 7, 8}));
}

constexpr uint8_t UnitedStates = 29;

class RoomAtTheMarket : public AgencyInFrance {
protected:
    void SetUp() override {
        AgencyInFrance::SetUp();
        GameState.CurrentCountry = UnitedStates;
        GameState.FreeCargo = 5'000;
        BuildCountryMarket();
    }
    void TearDown() override { SetRoomBuying(false); }

    // The heaviest of the strongest army units this market hires out, too heavy for the room left.
    static const TUnitRecord* StrongestCarried() {
        const TUnitRecord* best = nullptr;
        for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row) {
            const TUnitRecord& r = CountryMarket[row];
            if (r.Quantity == 0 || r.Class != ArmyClass) continue;
            if (!best || StrengthInKind(r.Strengths, CombatKindArmy) > StrengthInKind(best->Strengths, CombatKindArmy))
                best = &r;
        }
        return best;
    }
};

TEST_F(RoomAtTheMarket, TheMarketsCargoPlanesAreListedCheapestKilogramFirst) {
    const std::vector<RoomOffer> offers = RoomOffersIn(UnitedStates);
    int planesOnOffer = 0;
    for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row)
        if (IsCargoPlane(CountryMarket[row].Class, CountryMarket[row].SubType) && CountryMarket[row].Quantity > 0)
            ++planesOnOffer;
    ASSERT_GT(planesOnOffer, 0);
    EXPECT_EQ(int(offers.size()), planesOnOffer);
    for (const RoomOffer& o : offers) {
        EXPECT_TRUE(IsCargoPlane(CatalogueUnit(o.UnitId).Class, CatalogueUnit(o.UnitId).SubType));
        EXPECT_EQ(o.Kilograms, CatalogueUnit(o.UnitId).CargoCapacity * 1000);
    }
    EXPECT_TRUE(std::is_sorted(offers.begin(), offers.end(), [](const RoomOffer& a, const RoomOffer& b) {
        return a.Price * b.Kilograms < b.Price * a.Kilograms;
    }));
}

// A plane less than half as fast as the slowest that travels with the agency would more than double
// every journey: it is not offered as room.
TEST_F(RoomAtTheMarket, APlaneThatWouldMoreThanDoubleTheJourneysIsLeftOut) {
    const auto slowOne = [](uint8_t country) {
        for (const RoomOffer& o : RoomOffersIn(country))
            if (o.Speed * 2 < 500) return true;
        return false;
    };
    // The slowest cargo plane the markets sell, and a country that sells it.
    uint16_t slow = 0;
    for (uint16_t id = 1; id <= UnitCatalogueCapacity; ++id) {
        const TUnitRecord& r = UnitCatalogue[id];
        if (r.Id != 0 && IsCargoPlane(r.Class, r.SubType) && (slow == 0 || r.Speed < UnitCatalogue[slow].Speed))
            slow = id;
    }
    ASSERT_NE(slow, 0);
    ASSERT_LT(UnitCatalogue[slow].Speed * 2, 500);
    uint8_t country = 0;
    for (uint8_t c = 1; c <= GameState.CountryCount && country == 0; ++c)
        if (c != GameState.CurrentCountry && IsOfferedIn(slow, c)) country = c;
    ASSERT_NE(country, 0);
    EXPECT_TRUE(slowOne(country)) << "without a cargo plane every plane is room";
    // A plane of 500 mph, the speed of the agency's journeys from now on.
    uint16_t fast = 0;
    for (uint16_t id = 1; id <= UnitCatalogueCapacity && fast == 0; ++id)
        if (IsCargoPlane(UnitCatalogue[id].Class, UnitCatalogue[id].SubType) && UnitCatalogue[id].Speed == 500)
            fast = id;
    ASSERT_NE(fast, 0);
    AddAgencyUnit(fast, 0, 0);
    EXPECT_FALSE(slowOne(country));
}

// The strongest army unit of the market is too heavy for the 5,000 kg left: with room bought and the
// cash for it, a cargo plane is hired first; else the strongest unit that fits.
TEST_F(RoomAtTheMarket, AUnitTooHeavyForTheRoomBringsACargoPlaneFirst) {
    const TUnitRecord* heavy = StrongestCarried();
    ASSERT_NE(heavy, nullptr);
    ASSERT_FALSE(FitsInCargo(heavy->Id, heavy->Weight));
    struct Case {
        const char* name;
        bool roomBuying;
        int32_t cash;
        bool plane;
    };
    const Case cases[] = {
        {"room bought, cash for the planes and the unit", true, 500'000'000, true},
        {"room not bought", false, 500'000'000, false},
        {"room bought, cash for the unit alone", true, heavy->Price * 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRoomBuying(c.roomBuying);
        GameState.Cash = c.cash;
        const std::optional<uint16_t> hire = PickHire(CombatKindArmy);
        ASSERT_TRUE(hire.has_value());
        const TUnitRecord& r = CatalogueUnit(*hire);
        EXPECT_EQ(IsCargoPlane(r.Class, r.SubType), c.plane);
        if (!c.plane) {
            EXPECT_TRUE(FitsInCargo(*hire, r.Weight)) << "without the planes only a unit that fits is hired";
        }
    }
}

// The strongest force a market's hires make: the heaviest units count once the room they need is
// bought, and not before.
TEST_F(RoomAtTheMarket, TheStrongestForceCountsTheHeavyUnitsWhoseRoomIsBought) {
    const TUnitRecord* heavy = StrongestCarried();
    ASSERT_NE(heavy, nullptr);
    const int strongest = StrengthInKind(heavy->Strengths, CombatKindArmy);
    const auto first = [](const std::vector<int>& s) { return s.empty() ? 0.0 : double(s.front()); };
    GameState.Cash = 500'000'000;
    SetRoomBuying(false);
    EXPECT_LT(StrongestForceFor(CombatKindArmy, HuntBudget(), GameState.FreeCargo, first).Strengths.front(), strongest);
    SetRoomBuying(true);
    const StrongestForce force = StrongestForceFor(CombatKindArmy, HuntBudget(), GameState.FreeCargo, first);
    ASSERT_FALSE(force.Strengths.empty());
    EXPECT_EQ(force.Strengths.front(), strongest);
}

}  // namespace
}  // namespace autoplay
