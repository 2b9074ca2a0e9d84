/*
 * Checks which units a country's market offers, in what quantity and at what price, and how the
 * built market is filtered into a view. The tests edit shared global tables: one scratch record in
 * the catalogue, the country's level and state, and the current country, which has to be set
 * before a market is built. The flow is catalogue to CountryMarket to MarketView, and in each list
 * element 0 is a header whose Id holds the number of rows that follow. Quantities come from a
 * random draw seeded by the clock, so exact figures need a forced roll, while the walk over the
 * countries checks bounds instead.
 */
#include "trade/market.h"

#include <gtest/gtest.h>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/politics.h"
#include "model/random.h"
#include "trade/prices.h"
#include "trade_fixture.h"

namespace {

constexpr uint8_t Norway = 1;

class MarketTest : public TradeWorld {
protected:
    // Sets the clock so that the next quantity draw for the unit rolls r (-50..50).
    void ForceQuantityRoll(uint16_t unitId, int32_t r) {
        for (uint32_t start = 5'000'000;; ++start) {
            RandomSeed(start + 3u * unitId + 5u * GameState.Minute);
            if (RandomRange(-50, 51) == r) {
                // The clock object is replaced in place, so the pointer that SetUp registered
                // stays valid.
                clock_ = platform::VirtualClock(start);
                return;
            }
        }
    }
};

TEST_F(MarketTest, QuantityFollowsTheRollTheCountryLevelAndTheState) {
    const struct {
        uint8_t unitClass, subType, countryLevel, state;
        int32_t roll, want;
    } cases[] = {
        {1, 1, 5, StateNormal, 50, 27},     // the largest market: 21 + 6
        {3, 1, 1, StateWar, -25, 0},        // 3 - 1 - 2: nothing on offer
        {2, 3, 3, StateDisorder, 0, 5},     // 8 - 2.8
        {5, 1, 4, StateSanctions, -15, 7},  // 10 - 1.5 to the even 8, + 1.2 - 1.6
        {5, 8, 5, StateNormal, 50, 0},      // a type with no market
        {6, 2, 2, StateColdWar, -50, 3},    // 7 - 0.7 - 2.8
    };
    for (const auto& c : cases) {
        // Each call rewrites the whole scratch record, so nothing carries over from the previous
        // case.
        ScratchUnit(c.unitClass, c.subType, 1, 1000);
        Countries[Norway].Level = c.countryLevel;
        Countries[Norway].PoliticalState = c.state;
        ForceQuantityRoll(ScratchUnitId, c.roll);
        EXPECT_EQ(MarketQuantity(ScratchUnitId, Norway), c.want)
            << "type " << int(c.unitClass) << "." << int(c.subType) << " roll " << c.roll;
    }
}

// No roll is forced here: for these types the quantity is 1 whatever the draw, the political state
// and the market size, even at country level 5, where ordinary goods reach their highest figures.
TEST_F(MarketTest, PersonsAgentsAndDocumentsAreSingle) {
    Countries[Norway].Level = 5;
    for (const auto& [unitClass, subType] : {std::pair{4, 1}, {4, 4}, {5, 7}, {7, 2}}) {
        ScratchUnit(uint8_t(unitClass), uint8_t(subType), 2, 1000);
        for (uint8_t state = 0; state <= 5; ++state) {
            Countries[Norway].PoliticalState = state;
            EXPECT_EQ(MarketQuantity(ScratchUnitId, Norway), 1) << unitClass << "." << subType;
        }
    }
}

// The rows encode these rules: unique units need to be free and at home, whatever their level;
// goods of level 1 or 2 sell at home or through a market country; level 3 sells at home but not
// through a market country; level 0 needs a market country; level 4 is not sold even at home. For
// troops the sub-type and level decide, so level 1 of type 5.1 is offered although its home is
// elsewhere and no market country is listed.
TEST_F(MarketTest, OffersByAvailabilityTypeLevelHomeAndMarketCountries) {
    constexpr uint8_t here = Norway, elsewhere = 2;
    const struct {
        const char* what;
        uint8_t unitClass, subType, level, unique, availability, home;
        bool marketCountry, want;
    } cases[] = {
        {"owned person", 4, 1, 1, 1, AvailabilityOwned, here, false, false},
        {"reserved person", 4, 1, 1, 1, AvailabilityReserved, here, false, false},
        {"owned after reservation", 5, 7, 1, 1, AvailabilityOwnedReserved, here, false, false},
        {"free person at home", 4, 1, 3, 1, AvailabilityFree, here, false, true},
        {"free person abroad", 4, 1, 1, 1, AvailabilityFree, elsewhere, false, false},
        {"troops of no market", 5, 2, 1, 0, 0, here, true, false},
        {"troops allowed here", 5, 1, 1, 0, 0, elsewhere, false, true},
        {"troops of a level not allowed", 5, 6, 3, 0, 0, here, true, false},
        {"level 0 from a market country", 1, 1, 0, 0, 0, elsewhere, true, true},
        {"level 0 at home only", 1, 1, 0, 0, 0, here, false, false},
        {"level 1 at home", 2, 4, 1, 0, 0, here, false, true},
        {"level 2 from a market country", 2, 4, 2, 0, 0, elsewhere, true, true},
        {"level 2 elsewhere", 2, 4, 2, 0, 0, elsewhere, false, false},
        {"level 3 at home", 3, 5, 3, 0, 0, here, false, true},
        {"level 3 from a market country", 3, 5, 3, 0, 0, elsewhere, true, false},
        {"level 4", 3, 5, 4, 0, 0, here, true, false},
        {"document at home", 7, 1, 2, 1, AvailabilityFree, here, false, true},
        {"document carried", 7, 1, 2, 1, AvailabilityOwned, here, false, false},
    };
    GameState.CurrentCountry = here;
    for (const auto& c : cases) {
        TUnitRecord& unit = ScratchUnit(c.unitClass, c.subType, c.level, 1000);
        unit.Unique = c.unique;
        unit.Availability = c.availability;
        unit.Home = c.home;
        // The country under test stands third, behind a 0 and a 7, so a lookup that stopped at the
        // first entry or at the first 0 would fail the rows that rely on it.
        unit.MarketCountries = {0, 7, c.marketCountry ? here : uint8_t(8), 0, 0, 0};
        EXPECT_EQ(IsOfferedInCountry(ScratchUnitId), c.want) << c.what;
        GameState.CurrentCountry = elsewhere;
        EXPECT_EQ(IsOfferedIn(ScratchUnitId, here), c.want) << c.what << ", asked while the agency is elsewhere";
        // Put back because the next row's IsOfferedInCountry call takes its country from here.
        GameState.CurrentCountry = here;
    }
}

// Every country's market, as built at start-up: in catalogue order, priced and counted by the rules,
// holding every unit the country offers, and filtered into the view by category.
TEST_F(MarketTest, EveryCountryMarketKeepsTheInvariants) {
    const uint8_t categories[] = {CategoryAll,   CategorySmallArms,       CategoryArmy,     CategoryAirForce,
                                  CategoryHuman, CategoryMassDestruction, CategoryDocuments};
    for (uint8_t country = 1; country <= BuiltInCountryCount; ++country) {
        SCOPED_TRACE(Countries[country].Name.str());
        GameState.CurrentCountry = country;
        BuildCountryMarket();
        const uint16_t count = CountryMarket[0].Id;
        // Asserted rather than expected, because count bounds the row indexes used below.
        ASSERT_LE(count, UnitListCapacity);
        EXPECT_EQ(CountryMarket[0].Class, 0);
        EXPECT_EQ(CountryMarket[0].Level, 1);

        int goodsAndTroops = 0;
        bool levelOneTroops = false;
        // The market row moves on only when a catalogue unit belongs in the market. Walking both
        // lists in step proves order and completeness together: a missing, extra or misplaced
        // entry breaks the id match or the final row count.
        uint16_t row = 1;
        for (uint16_t id = 1; id <= UnitCatalogue[0].Id; ++id) {
            const TUnitRecord& unit = UnitCatalogue[id];
            if (unit.Id == 0 || !IsOfferedInCountry(id)) continue;
            const int32_t price = CorrectedPrice(id, unit.Price, country, unit.Class, unit.SubType);
            // A group's goods go to its first members whatever their level; where that level is not
            // traded the price is 0 and the market leaves the unit out.
            if (price == 0) continue;
            // Stops before a row past the end is read, and names the unit that should have been
            // there.
            ASSERT_LE(row, count) << "missing " << unit.Name.str();
            const TUnitRecord& entry = CountryMarket[row++];
            ASSERT_EQ(entry.Id, id);
            TUnitRecord expected = unit;
            expected.Price = price;
            // The quantity is a random draw, so it is taken from the entry itself and checked by
            // the bounds below. The other fields must equal the catalogue's, apart from the
            // corrected price.
            expected.Quantity = entry.Quantity;
            EXPECT_TRUE(SameUnitRecord(entry, expected)) << unit.Name.str();
            // 27 is what the highest roll, +50, gives for type 1.1 in a level 5 country in normal
            // state.
            EXPECT_LE(entry.Quantity, 27) << unit.Name.str();
            if (unit.Class == 4 || unit.Class == 7 || (unit.Class == 5 && unit.SubType == 7)) {
                EXPECT_EQ(entry.Quantity, 1) << unit.Name.str();
            }
            if (unit.Unique == 0) ++goodsAndTroops;
            if (unit.Class == 5 && unit.SubType == 1 && unit.Level == 1) levelOneTroops = true;
        }
        // After n matched entries row stands at n + 1, so a larger count means the market holds
        // something the rules do not allow.
        EXPECT_EQ(row, count + 1) << "entries the catalogue does not offer";
        EXPECT_LE(goodsAndTroops, 74);
        EXPECT_TRUE(levelOneTroops);
        EXPECT_TRUE(MarketHasClass(0));

        for (const uint8_t category : categories) {
            FillMarketView(category);
            uint16_t viewRow = 1;
            for (uint16_t r = 1; r <= count; ++r) {
                const TUnitRecord& entry = CountryMarket[r];
                // Category codes are compared directly with unit classes. The human category also
                // takes in class 5, so persons and troops share one view.
                const bool shown = category == CategoryAll || entry.Class == category ||
                                   (category == CategoryHuman && entry.Class == 5);
                if (!shown) continue;
                ASSERT_LE(viewRow, MarketView[0].Id) << "category " << int(category);
                EXPECT_TRUE(SameUnitRecord(MarketView[viewRow++], entry));
            }
            EXPECT_EQ(viewRow, MarketView[0].Id + 1) << "category " << int(category);
            // The human view can be filled by class 5 alone, so a non-empty view would not prove
            // that its own class is on the market. All Items was checked above.
            if (category != CategoryAll && category != CategoryHuman) {
                EXPECT_EQ(MarketHasClass(category), MarketView[0].Id > 0) << "category " << int(category);
            }
        }
    }
}

// Rewrites the catalogue in place. Level is left as it was, since a free unique unit at home is
// offered at any level.
TEST_F(MarketTest, NeverGrowsPastTheListCapacity) {
    // Every unit a free unique person at home here: far more than a market can list.
    for (uint16_t id = 1; id <= UnitCatalogue[0].Id; ++id) {
        TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0) continue;
        unit.Class = 4;
        unit.SubType = 1;
        unit.Unique = 1;
        unit.Availability = AvailabilityFree;
        unit.Home = Norway;
    }
    GameState.CurrentCountry = Norway;
    BuildCountryMarket();
    EXPECT_EQ(CountryMarket[0].Id, UnitListCapacity);
    // A full count alone could hide an unfilled last row, so that row is checked too.
    EXPECT_NE(CountryMarket[UnitListCapacity].Id, 0);
    FillMarketView(CategoryHuman);
    EXPECT_EQ(MarketView[0].Id, UnitListCapacity);
}

TEST_F(MarketTest, HasClassOnlyForClassesOnTheMarket) {
    ResetCountryMarket();
    EXPECT_TRUE(MarketHasClass(0)) << "All Items stays enabled on an empty market";
    EXPECT_FALSE(MarketHasClass(1));
    // The market is filled by hand: the header count first, then one row. Unit 41 must not be of
    // class 7, or the last check would fail.
    CountryMarket[0].Id = 1;
    CountryMarket[1] = UnitCatalogue[41];
    EXPECT_TRUE(MarketHasClass(UnitCatalogue[41].Class));
    EXPECT_FALSE(MarketHasClass(7));
}

TEST_F(MarketTest, CargoOffersAreTheCurrentCountrysPriceWhateverWasPaid) {
    ArriveIn(Norway);
    Countries[Norway].PoliticalState = StateWar;
    Countries[Norway].Trend = -2;
    TUnitRecord& allowed = ScratchUnit(2, 2, 1, 10'000);  // 40 % in war: 14,000 - 280
    CargoLoad[0].Id = 1;
    // The cargo entry is a copy with its own price and quantity. A paid price of 1 and a quantity
    // of 3 would show up in the offer if either entered the sum: the result is 10,000 + 40 % =
    // 14,000, less 2 % (280) = 13,720.
    CargoLoad[1] = allowed;
    CargoLoad[1].Price = 1;
    CargoLoad[1].Quantity = 3;
    PriceCargoOffers();
    EXPECT_EQ(CargoLoad[1].OfferedPrice, 13'720);
    // The level changes in the catalogue and not in the cargo copy, so an offer of 0 shows that
    // the catalogue record decides whether the unit is traded.
    UnitCatalogue[ScratchUnitId].Level = 3;  // not traded in a level-4 country
    PriceCargoOffers();
    EXPECT_EQ(CargoLoad[1].OfferedPrice, 0);
}

}  // namespace
