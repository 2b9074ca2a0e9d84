/*
 * Checks the price rules from the bottom up: rounding, the goods class of a unit type, the markup
 * a code stands for, and the corrected price that builds on them. The price tests put a scratch
 * unit in the catalogue and set the political state, the trend and the current country, all
 * global, before each call. A price takes the state markup first and the trend second, and a
 * producer discount applies in the home market. Cases that study one of these steps hold the
 * others neutral.
 */
#include "trade/prices.h"

#include <gtest/gtest.h>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/politics.h"
#include "trade_fixture.h"

namespace {

constexpr uint8_t Norway = 1;  // level 4: unit levels 1..2
constexpr uint8_t Sweden = 2;

// Exact halves go to the even neighbour, for negative values too: 2.5 gives 2 and 3.5 gives 4,
// while 2.5001 gives 3. Rounding halves away from zero would shift some prices below by one.
TEST(Nearest, TakesHalvesToTheEvenNeighbour) {
    const struct {
        double value;
        int64_t want;
    } cases[] = {{2.5, 2},    {3.5, 4},    {-2.5, -2},   {-1.5, -2}, {0.5, 0},
                 {2.4999, 2}, {2.5001, 3}, {-28.5, -28}, {7.0, 7}};
    for (const auto& c : cases) EXPECT_EQ(Nearest(c.value), c.want) << c.value;
}

// Class 0 and class 8 lie outside the known unit classes and give 0. Classes 4, 5 and 6 give one
// goods class for each sub-type tried, while in class 7 sub-types 5 and 6 stand apart from the
// rest.
TEST(GoodsClass, FollowsTheTypeTable) {
    const struct {
        uint8_t unitClass, subType, want;
    } cases[] = {{1, 1, 1},  {1, 8, 1},  {2, 1, 2},  {2, 2, 3},  {2, 3, 3},  {2, 4, 4},  {2, 5, 5},
                 {2, 6, 6},  {3, 1, 7},  {3, 2, 7},  {3, 4, 7},  {3, 5, 8},  {3, 6, 9},  {3, 7, 10},
                 {4, 1, 12}, {4, 4, 12}, {5, 1, 13}, {5, 9, 13}, {6, 1, 11}, {6, 3, 11}, {7, 1, 14},
                 {7, 4, 14}, {7, 5, 15}, {7, 6, 16}, {7, 7, 14}, {7, 9, 14}, {0, 1, 0},  {8, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(GoodsClass(c.unitClass, c.subType), c.want) << int(c.unitClass) << "." << int(c.subType);
    }
}

TEST(MarkupPercent, SevenIsFortyPercent) {
    const int32_t want[] = {-15, -10, -5, 0, 5, 10, 15, 20, 25, 30, 40};
    // Codes start at -3, hence the shift by 3 into the table: code -3 reads entry 0 and code 7
    // reads entry 10. Up to code 6 the markup is five times the code; code 7 jumps from 30 to 40,
    // and code 8 gives 0.
    for (int8_t code = -3; code <= 7; ++code) EXPECT_EQ(MarkupPercent(code), want[code + 3]) << int(code);
    EXPECT_EQ(MarkupPercent(8), 0);
}

class CorrectedPriceTest : public TradeWorld {};

// Guards the data: a unit whose type is missing from the table would get goods class 0, the result
// for an unknown type.
TEST_F(CorrectedPriceTest, EveryCatalogueUnitHasAGoodsClass) {
    for (int id = 1; id <= UnitCatalogue[0].Id; ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0) continue;
        EXPECT_NE(GoodsClass(unit.Class, unit.SubType), 0) << unit.Name.str();
    }
}

// The two steps are rounded one after the other. In war 1000 becomes 1400, and 3 % of that is 42,
// giving 1442; adding both percentages to the base would give 1430. In the cold war row 950 loses
// 28.5, rounded to 28, which leaves 922.
TEST_F(CorrectedPriceTest, AppliesTheStateMarkupAndTheTrend) {
    const struct {
        uint8_t state, unitClass, subType;
        int8_t trend;
        int32_t base, want;
    } cases[] = {
        {StateNormal, 2, 1, 3, 1000, 1030},    // the trend alone
        {StateWar, 2, 2, 3, 1000, 1442},       // 40 % then the trend on the marked-up price
        {StateDisorder, 1, 1, 0, 1000, 1300},  // small arms dearer in trouble
        {StateSanctions, 5, 1, 0, 1000, 900},  // troops cheaper
        {StateColdWar, 7, 5, -3, 1000, 922},   // 950 - 28.5, the half to the even 28
        {StateDisorder, 2, 2, 0, 50, 52},      // 2.5 to the even 2
        {StateCivilWar, 6, 1, -1, 80'000, 79'200},
        {StateWar, 4, 1, 2, 10'000, 10'710},  // persons: 5 % in war, then 2 %
    };
    // The record stays type 1.1 through all rows, so the markup has to follow the class and
    // sub-type passed as arguments.
    TUnitRecord& unit = ScratchUnit(1, 1, 1, 0);
    unit.Unique = 1;  // priced everywhere, whatever its level
    // A home other than the current country keeps the producer discount out of these figures.
    unit.Home = Sweden;
    GameState.CurrentCountry = Norway;
    for (const auto& c : cases) {
        Countries[Norway].PoliticalState = c.state;
        Countries[Norway].Trend = c.trend;
        EXPECT_EQ(CorrectedPrice(ScratchUnitId, c.base, Norway, c.unitClass, c.subType), c.want)
            << "state " << int(c.state) << " type " << int(c.unitClass) << "." << int(c.subType);
    }
}

// The discount needs the home, the priced country and the current country to be the same.
// PriceOnArrival differs in the third row: Norwegian goods cost 1000 when looked up from Sweden,
// but 900 once the agency gets to Norway.
TEST_F(CorrectedPriceTest, GivesTheProducerDiscountOnlyInTheMarketTheAgencyStandsIn) {
    // Arrival: the price the market of the priced country asks once the agency has arrived there.
    const struct {
        uint8_t unitClass, home, current, priced;
        int32_t want, arrival;
    } cases[] = {
        {1, Norway, Norway, Norway, 900, 900},    // goods: a tenth off at home
        {7, Norway, Norway, Norway, 800, 800},    // documents: a fifth
        {1, Norway, Sweden, Norway, 1000, 900},   // the price list of another country's station
        {7, Norway, Norway, Sweden, 1000, 1000},  // priced abroad while standing at home
        {1, Sweden, Norway, Norway, 1000, 1000},
    };
    // With the normal state and no trend, the discount is the one thing that can move a price away
    // from 1000.
    for (const uint8_t country : {Norway, Sweden}) {
        Countries[country].PoliticalState = StateNormal;
        Countries[country].Trend = 0;
    }
    for (const auto& c : cases) {
        TUnitRecord& unit = ScratchUnit(c.unitClass, 1, 1, 1000);
        unit.Home = c.home;
        GameState.CurrentCountry = c.current;
        EXPECT_EQ(CorrectedPrice(ScratchUnitId, 1000, c.priced, c.unitClass, 1), c.want)
            << "class " << int(c.unitClass) << " home " << int(c.home) << " at " << int(c.current);
        // No base price is passed here, so the 1000 must come from the scratch record's own Price.
        EXPECT_EQ(PriceOnArrival(ScratchUnitId, c.priced), c.arrival)
            << "on arrival: class " << int(c.unitClass) << " home " << int(c.home) << " at " << int(c.current);
    }
}

TEST_F(CorrectedPriceTest, IsZeroWhereTheLevelIsNotTradedUnlessTheUnitIsUnique) {
    Countries[Norway].PoliticalState = StateNormal;
    Countries[Norway].Trend = 0;
    GameState.CurrentCountry = Sweden;
    // Levels 0 and 3 lie just outside the traded range 1..2 at either end; level 2, tried last, is
    // its upper edge.
    for (const uint8_t level : {0, 3}) {
        TUnitRecord& unit = ScratchUnit(2, 4, level, 5000);
        EXPECT_EQ(CorrectedPrice(ScratchUnitId, 5000, Norway, 2, 4), 0) << "level " << int(level);
        unit.Unique = 1;
        EXPECT_EQ(CorrectedPrice(ScratchUnitId, 5000, Norway, 2, 4), 5000) << "unique, level " << int(level);
    }
    ScratchUnit(2, 4, 2, 5000);
    EXPECT_EQ(CorrectedPrice(ScratchUnitId, 5000, Norway, 2, 4), 5000);
}

// Combines the home discount with each state, each trend and very small bases, where rounding
// could bring the price to 0. That matters because a price of 0 means not traded, and the market
// drops such a unit. Unique is set so that the level rule cannot produce a 0 of its own.
TEST_F(CorrectedPriceTest, NeverFallsBelowOneForAPositiveBase) {
    TUnitRecord& unit = ScratchUnit(7, 1, 1, 0);
    unit.Unique = 1;
    unit.Home = Norway;
    GameState.CurrentCountry = Norway;
    for (uint8_t state = 0; state <= 5; ++state) {
        Countries[Norway].PoliticalState = state;
        for (int8_t trend = -3; trend <= 3; ++trend) {
            Countries[Norway].Trend = trend;
            for (const uint8_t unitClass : {1, 2, 3, 5, 6, 7}) {
                for (const int32_t base : {1, 2, 3, 7, 19, 99, 1'000'001}) {
                    EXPECT_GE(CorrectedPrice(ScratchUnitId, base, Norway, unitClass, 5), 1)
                        << "state " << int(state) << " trend " << int(trend) << " class " << int(unitClass);
                }
            }
        }
    }
}

}  // namespace
