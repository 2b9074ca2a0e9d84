/*
 * Checks that BuildWorld fills the game's global tables and that ResetGameData brings them back
 * after a game. The second test builds the world, takes snapshots, lets PlayAGame write into many
 * tables and then compares the reset state with the snapshots. Values drawn anew at placement
 * can't be compared that way, so they are checked by range or by the absence of a planted marker.
 * Some values are meant to outlive a reset, such as the font scale and a country's attitude, and
 * the test holds those too.
 */
#include "model/world.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/mission_events.h"
#include "model/missions.h"
#include "model/settings.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/clock.h"

namespace {
// Installs the clock but builds nothing: a test calls BuildWorld itself, after it has prepared the
// globals.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetClock(&clock_); }
    void TearDown() override { platform::SetClock(nullptr); }

    platform::VirtualClock clock_{250000, 15 * 3600 * 1000};
};

// Everything of a unit but what the start placement draws anew each game (a person's country and the
// market countries).
void ExpectSameUnit(const TUnitRecord& a, const TUnitRecord& b) {
    // Compared first and without a label, because the later messages use this id to name the unit.
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_EQ(a.Class, b.Class) << a.Id;
    EXPECT_EQ(a.SubType, b.SubType) << a.Id;
    EXPECT_EQ(a.Name, b.Name) << a.Id;
    EXPECT_EQ(a.PictureFile, b.PictureFile) << a.Id;
    EXPECT_EQ(a.PictureFolder, b.PictureFolder) << a.Id;
    EXPECT_EQ(a.Strengths, b.Strengths) << a.Id;
    EXPECT_EQ(a.Weight, b.Weight) << a.Id;
    EXPECT_EQ(a.Price, b.Price) << a.Id;
    EXPECT_EQ(a.Level, b.Level) << a.Id;
    EXPECT_EQ(a.Unique, b.Unique) << a.Id;
    EXPECT_EQ(a.Availability, b.Availability) << a.Id;
    EXPECT_EQ(a.CargoCapacity, b.CargoCapacity) << a.Id;
    EXPECT_EQ(a.Speed, b.Speed) << a.Id;
    // Home is compared for goods, documents and units that are not free. A free person's home is
    // drawn again on reset and may rightly differ.
    if (a.Unique == 0 || a.Class == 7 || a.Availability != AvailabilityFree) {
        EXPECT_EQ(a.Home, b.Home) << a.Id;
    }
}

// What a game leaves behind: money, a clock, hired units, a station, cargo, a market, states and logs.
void PlayAGame() {
    // The values written here differ from the start-up ones, so a table the reset leaves alone
    // shows up in the comparison.
    GameState.Cash = 5000000;
    GameState.Day = 40;
    GameState.CurrentCountry = 29;
    GameState.MissionResult = 1;
    Settings.MapActivated = 1;
    Settings.FontScale = 1.25;  // the display check found large fonts
    Settings.DisplayChecked = 1;
    // Hiring takes unit 400 out of the free pool and clears its home. The reset must make it free
    // again before placement, or it would get no country.
    UnitCatalogue[400].Availability = AvailabilityOwned;
    UnitCatalogue[400].Home = 0;
    UnitCatalogue[57].Strengths[3] = 9;
    // 99 is a marker: the test later requires it to be gone from this slot.
    UnitCatalogue[164].MarketCountries[1] = 99;
    AgencyUnits[1].UnitId = 400;
    Stations[1].Country = 5;
    Stations[1].Type = 3;
    Countries[5].StationSlot = 1;
    Countries[5].StationType = 3;
    Countries[5].PoliticalState = 5;
    Countries[5].Partner = 6;
    Countries[5].Attitude = 77;
    // Row 0 is changed along with a real item in row 1, so that clearing just one of the two is
    // noticed.
    CargoLoad[0].Id = 1;
    CargoLoad[1] = UnitCatalogue[65];
    CountryMarket[0].Id = 1;
    CountryMarket[1] = UnitCatalogue[66];
    MarketView[0].Id = 1;
    MissionEvents[0].Value = 2;
    MissionEvents[1] = {1, 83};
    MissionGroups[1].Kind = 31;
    MissionGroups[1].Leader = 21;
}
}  // namespace

TEST_F(WorldTest, BuildWorldSetsUpEveryTable) {
    Settings = TSettings{};
    // Three settings are dirtied before the build. BuildWorld must set the font scale back to 1.0,
    // whereas ResetGameData keeps 1.25.
    Settings.FontScale = 1.25;
    Settings.MapActivated = 1;
    Settings.DisplayChecked = 1;
    BuildWorld();
    EXPECT_EQ(Settings.VersionText, "1.06");
    EXPECT_EQ(Settings.VersionSuffix, ".0.");
    EXPECT_EQ(Settings.BuildNumber, 1);
    EXPECT_EQ(Settings.ReleaseFlag, 1);
    EXPECT_EQ(Settings.FontScale, 1.0);
    EXPECT_EQ(Settings.MapActivated, 0);
    EXPECT_EQ(Settings.DisplayChecked, 0);
    EXPECT_EQ(Settings.StateColours[5], platform::TColor(255, 0, 0));
    EXPECT_EQ(Settings.BandTextColours[3], platform::TColor(0, 0, 128));
    EXPECT_EQ(GameState.Day, 1);
    EXPECT_EQ(GameState.TravelSpeed, 1);
    EXPECT_EQ(GameState.CountryCount, 117);
    EXPECT_EQ(UnitCatalogue[0].Id, 592);
    EXPECT_EQ(UnitCatalogue[201].Strengths[3], 4);  // derived once
    EXPECT_EQ(StationTypes[5].Name, "Base");
    // A group's location code is 150 plus its index: group 13 has 163.
    EXPECT_EQ(CountryGroups[13].LocationCode, 163);
    EXPECT_EQ(MissionCount, 31);
    for (int n = 1; n <= 117; ++n) {
        // The test fixes the range of the trend, not its value.
        EXPECT_GE(Countries[n].Trend, -3) << n;
        EXPECT_LE(Countries[n].Trend, 3) << n;
    }
    const TUnitRecord& secretary = UnitCatalogue[400];
    EXPECT_GE(secretary.Home, 1);
    EXPECT_LE(secretary.Home, 117);
    EXPECT_NE(UnitCatalogue[164].MarketCountries[1], 0);
    EXPECT_EQ(CargoLoad[0].Id, 0);
    // An emptied row is not all zeros: its id is 0 but its level is 1.
    EXPECT_EQ(CountryMarket[0].Level, 1);
    EXPECT_EQ(AgencyUnits[0].UnitId, 0);
}

TEST_F(WorldTest, ResetGameDataRestoresTheStartUpState) {
    BuildWorld();
    // The snapshots must be taken after the build and before PlayAGame, as they are the reference
    // for the comparisons below.
    const auto catalogue = UnitCatalogue;
    const auto countries = Countries;
    const auto groups = CountryGroups;
    const auto classes = UnitClasses;
    std::vector<ShortString<30>> missionNames;
    for (const TMission& mission : Missions) missionNames.push_back(mission.Name);

    PlayAGame();
    ResetGameData();

    EXPECT_EQ(Settings.MapActivated, 0);
    // The rest of the settings belong to the program's run, not to the game.
    EXPECT_EQ(Settings.FontScale, 1.25);
    EXPECT_EQ(Settings.DisplayChecked, 1);
    EXPECT_EQ(Settings.VersionText, "1.06");
    EXPECT_EQ(GameState.Cash, 0);
    EXPECT_EQ(GameState.Day, 1);
    EXPECT_EQ(GameState.CurrentCountry, 0);
    EXPECT_EQ(GameState.MissionResult, 0);
    EXPECT_EQ(GameState.TravelSpeed, 1);
    EXPECT_EQ(GameState.CountryCount, 117);

    for (int id = 0; id <= UnitCatalogueCapacity; ++id) ExpectSameUnit(UnitCatalogue[id], catalogue[id]);
    // ExpectSameUnit skips the home of a free person, so this line is what proves that unit 400,
    // left with home 0 by the game, was placed again.
    EXPECT_GE(UnitCatalogue[400].Home, 1);  // placed again
    // Market countries are not part of ExpectSameUnit either; the planted 99 must have been
    // replaced.
    EXPECT_NE(UnitCatalogue[164].MarketCountries[1], 99);

    for (int n = 0; n <= CountryCapacity; ++n) {
        const TCountry& now = Countries[n];
        const TCountry& then = countries[n];
        EXPECT_EQ(now.Name, then.Name) << n;
        EXPECT_EQ(now.Neighbours, then.Neighbours) << n;
        EXPECT_EQ(now.Level, then.Level) << n;
        EXPECT_EQ(now.Alignment, then.Alignment) << n;
        EXPECT_EQ(now.RegionPoint.X, then.RegionPoint.X) << n;
        // These four fields are 0 for each country after a reset, not just for country 5, which
        // the game changed.
        EXPECT_EQ(now.PoliticalState, 0) << n;
        EXPECT_EQ(now.Partner, 0) << n;
        EXPECT_EQ(now.StationSlot, 0) << n;
        EXPECT_EQ(now.StationType, 0) << n;
    }
    EXPECT_EQ(Countries[5].Attitude, 77);  // attitudes wait for the next mission set-up
    for (int g = 1; g <= CountryGroupCapacity; ++g) EXPECT_EQ(CountryGroups[g].Members, groups[g].Members);
    EXPECT_EQ(UnitClasses[3].Types[5].Prices, classes[3].Types[5].Prices);
    for (size_t m = 0; m < missionNames.size(); ++m) EXPECT_EQ(Missions[m].Name, missionNames[m]) << m;

    // The three lists are walked through pointers, so the rows tested are the global ones, row 0
    // included.
    for (const auto* list : {&CargoLoad, &CountryMarket, &MarketView})
        for (const TUnitRecord& row : *list) {
            EXPECT_EQ(row.Id, 0);
            EXPECT_EQ(row.Level, 1);
        }
    for (const TAgencyUnit& slot : AgencyUnits) EXPECT_EQ(slot.UnitId, 0);
    for (int s = 1; s <= StationSlotCount; ++s) {
        EXPECT_EQ(Stations[s].Country, 0);
        EXPECT_EQ(Stations[s].Type, 0);
    }
    for (const TMissionEvent& event : MissionEvents) EXPECT_EQ(event.Value, 0);
    for (int g = 1; g <= MissionGroupCount; ++g) {
        EXPECT_EQ(MissionGroups[g].Kind, 0);
        EXPECT_EQ(MissionGroups[g].Leader, 0);
    }
}
