/*
 * Checks how stations are bought, upgraded, freed and reset, and what they cost and earn. A
 * station is recorded twice, in its slot of Stations and in the country's StationSlot and
 * StationType, and the tests follow both sides because they must agree. Slots are numbered from 1,
 * and OccupyStation returns the slot it used or 0 when it refuses.
 */
#include "model/stations.h"

#include <gtest/gtest.h>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/station_price.h"
#include "model/unit_classes.h"
#include "model/units.h"

namespace {
// Starts each test with no cargo, no stations and no country linked to one. The strengths set here
// differ between the types, so a copy taken from the wrong type is noticed.
class StationsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetGameState();
        ResetCargoAndStations();
        for (auto& c : Countries) c.StationSlot = c.StationType = 0;
        StationTypes[1].Strengths = {0, 2, 3, 4, 5, 6};    // a Cell
        StationTypes[2].Strengths = {0, 7, 8, 9, 10, 11};  // a House
        StationTypes[5].Strengths = {0, 50, 50, 60, 60, 70};
    }
};
}  // namespace

TEST_F(StationsTest, OccupyLinksTheCountryAndCopiesTheTypesStrengths) {
    GameState.CurrentCountry = 3;
    EXPECT_EQ(OccupyStation(3, 1, 1), 1);
    EXPECT_EQ(OccupyStation(8, 5, 1), 2);
    EXPECT_EQ(Stations[1].Country, 3);
    EXPECT_EQ(Stations[1].Type, 1);
    EXPECT_EQ(Stations[2].MaxStrengths[5], 70);
    EXPECT_EQ(Stations[2].Strengths[3], 60);
    EXPECT_EQ(Countries[8].StationSlot, 2);
    EXPECT_EQ(Countries[8].StationType, 5);
}

TEST_F(StationsTest, UpgradeInTheCurrentCountryKeepsItsSlot) {
    OccupyStation(10, 1, 1);
    OccupyStation(11, 1, 1);
    Stations[2].Strengths[1] = 0;  // damaged by an attack
    GameState.CurrentCountry = 11;
    // With 0 as the last argument the station of the current country is replaced in place, so slot
    // 2 is used again although slot 3 is free. The damaged strength comes back as 7, the new
    // type's value, and not as 0.
    EXPECT_EQ(OccupyStation(11, 2, 0), 2);
    EXPECT_EQ(Stations[2].Type, 2);
    EXPECT_EQ(Stations[2].MaxStrengths, (std::array<uint8_t, 6>{0, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Stations[2].Strengths, Stations[2].MaxStrengths);
    EXPECT_EQ(Countries[11].StationType, 2);
    EXPECT_EQ(Stations[3].Type, 0);
    // Without a station in the current country a purchase takes the first free slot.
    GameState.CurrentCountry = 12;
    EXPECT_EQ(OccupyStation(12, 1, 0), 3);
}

TEST_F(StationsTest, FreeStationUnlinksAndFreesTheSlotForTheNext) {
    OccupyStation(10, 1, 1);
    OccupyStation(11, 5, 1);
    FreeStation(1);
    EXPECT_EQ(Stations[1].Type, 0);
    EXPECT_EQ(Stations[1].Country, 0);
    EXPECT_EQ(Stations[1].MaxStrengths[2], 0);
    EXPECT_EQ(Countries[10].StationSlot, 0);
    EXPECT_EQ(Countries[10].StationType, 0);
    EXPECT_EQ(Countries[11].StationSlot, 2);
    // Slot 2 is still held by country 11, so the freed slot 1 is the lowest one open.
    EXPECT_EQ(OccupyStation(12, 1, 1), 1);
}

TEST_F(StationsTest, ThirtyFirstStationIsRefused) {
    for (int i = 1; i <= StationSlotCount; ++i) ASSERT_EQ(OccupyStation(uint8_t(i), 1, 1), i);
    const auto before = Stations;
    GameState.CurrentCountry = 40;
    // Country 40 is the current country but has no station to replace, so this form needs a free
    // slot as well. Both forms must return 0 and leave the countries and the full table untouched.
    EXPECT_EQ(OccupyStation(40, 5, 0), 0);
    EXPECT_EQ(OccupyStation(41, 5, 1), 0);
    EXPECT_EQ(Countries[40].StationSlot, 0);
    EXPECT_EQ(Countries[41].StationType, 0);
    for (int s = 1; s <= StationSlotCount; ++s) {
        EXPECT_EQ(Stations[s].Country, before[s].Country);
        EXPECT_EQ(Stations[s].Type, before[s].Type);
    }
}

TEST_F(StationsTest, ResetEmptiesCargoAndEveryStation) {
    OccupyStation(10, 1, 1);
    CargoLoad[0].Id = 1;
    CargoLoad[1].Id = 55;
    CargoLoad[1].Quantity = 4;
    ResetCargoAndStations();
    EXPECT_EQ(CargoLoad[0].Id, 0);
    EXPECT_EQ(CargoLoad[1].Id, 0);
    EXPECT_EQ(CargoLoad[1].Level, 1);  // the empty record's level
    EXPECT_EQ(Stations[1].Type, 0);
}

// In these cases both amounts grow in proportion to the country's level: type 5 earns 168000 a day
// at level 1 and 840000 at level 5. Mode 0 asks for the price, and 1, 2 and 255 all give the daily
// profit.
TEST(StationPrice, PriceAndDailyProfitByLevelAndType) {
    const struct {
        uint8_t level, type, mode;
        int32_t want;
    } cases[] = {
        {5, 5, 0, 6000000},  {5, 5, 1, 840000},  {1, 1, 0, 100000}, {1, 1, 1, 10000},
        {3, 2, 0, 600000},   {3, 4, 0, 1800000}, {1, 2, 1, 22000},  {2, 3, 1, 72000},
        {4, 4, 255, 312000}, {1, 5, 2, 168000},  {3, 3, 0, 900000},
    };
    for (const auto& c : cases) {
        Countries[60].Level = c.level;
        EXPECT_EQ(StationPrice(60, c.type, c.mode), c.want)
            << "level " << int(c.level) << " type " << int(c.type) << " mode " << int(c.mode);
    }
    // Improving a House to a Complex in a level-3 country costs the difference of the two prices.
    Countries[60].Level = 3;
    EXPECT_EQ(StationPrice(60, 4, 0) - StationPrice(60, 2, 0), 1200000);
}
