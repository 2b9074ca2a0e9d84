/*
 * Checks the list that compares one unit's price across the countries where the agency has
 * stations. The tests shape countries by level and trend, place stations in them and compare the
 * returned rows with hand-worked prices, profits and order.
 */
#include "trade/station_prices.h"

#include <gtest/gtest.h>

#include "model/countries.h"
#include "model/stations.h"
#include "trade_fixture.h"

namespace {

class StationPricesTest : public TradeWorld {
protected:
    // A country of the given level in a normal state with the day's trend.
    static void ShapeCountry(uint8_t country, uint8_t level, int8_t trend) {
        Countries[country].Level = level;
        Countries[country].PoliticalState = 0;
        Countries[country].Trend = trend;
    }
};

TEST_F(StationPricesTest, NoStationNoRows) {
    ArriveIn(20);
    ScratchUnit(2, 1, 0, 1000);
    EXPECT_TRUE(StationPriceRows(ScratchUnitId, 2, 1).empty());
}

TEST_F(StationPricesTest, ListsEveryStationByPriceHighestFirst) {
    ShapeCountry(20, 1, 0);
    ArriveIn(20);
    ScratchUnit(2, 1, 0, 1000);  // level 0: traded only where the country level is 1 or 2
    const struct {
        uint8_t country, level;
        int8_t trend;
    } stations[] = {{10, 1, -2}, {11, 4, 0}, {12, 2, 3}, {13, 1, 0}};
    for (size_t k = 0; k < std::size(stations); ++k) {
        ShapeCountry(stations[k].country, stations[k].level, stations[k].trend);
        // Station slots are numbered from 1, hence k + 1.
        Stations[k + 1].Country = stations[k].country;
        Stations[k + 1].Type = 1;
    }
    const std::vector<StationPriceRow> rows = StationPriceRows(ScratchUnitId, 2, 1);
    // Profit is the difference from 1000, the price in the agency's own country: 1030 gives 30 and
    // 980 gives -20. Country 11 does not trade level 0, so its price is 0; its profit is also 0,
    // not -1000, and it sorts last.
    const StationPriceRow want[] = {{12, 1030, 30}, {13, 1000, 0}, {10, 980, -20}, {11, 0, 0}};
    ASSERT_EQ(rows.size(), std::size(want));
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k].Country, want[k].Country) << "row " << k;
        EXPECT_EQ(rows[k].Price, want[k].Price) << "row " << k;
        EXPECT_EQ(rows[k].Profit, want[k].Profit) << "row " << k;
    }
}

}  // namespace
