// The player's invariants hold for a mission as it is set up, and name each kind of corruption of
// the model's state that they guard against.
#include "invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game_fixture.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/units.h"

namespace {

// A unique catalogue unit that the agency does not own yet.
uint16_t FreeUniqueUnit() {
    for (uint16_t id = uint16_t(CharacterCount + 1); id <= HighestUnitId; ++id)
        if (UnitCatalogue[id].Unique && UnitCatalogue[id].Availability == AvailabilityFree &&
            UnitCatalogue[id].Class != 3)
            return id;
    return 0;
}

// A country without an agency station.
uint8_t CountryWithoutStation() {
    for (uint8_t c = 1; c <= BuiltInCountryCount; ++c)
        if (Countries[c].StationSlot == 0) return c;
    return 0;
}

uint8_t StationedCountry() {
    for (const TStation& s : Stations)
        if (s.Type != 0) return s.Country;
    const uint8_t c = CountryWithoutStation();
    OccupyStation(c, 1, 1);
    return c;
}

// The boss and a mission's start, as the new game's screens leave them.
void StartMission() {
    SetupMission(1);
    AddAgencyUnit(3, BossSlotMode, 0);
}

TEST(PlayerInvariants, ASetUpMissionIsSoundAndEveryCorruptionIsNamed) {
    struct Case {
        const char* what;
        std::function<void()> corrupt;
        const char* named;  // a piece of the text that names the broken rule
    };
    const Case cases[] = {
        {"an agency status past its range", [] { GameState.AgencyStatus = 101; }, "agency status 101"},
        {"a unit worth less than nothing",
         [] {
             AgencyUnits[1].Value = -5;
             ASSERT_NE(AgencyUnits[1].UnitId, 0);
         },
         "is worth -5"},
        {"a unique unit hired twice",
         [] {
             const uint16_t id = FreeUniqueUnit();
             ASSERT_NE(id, 0);
             const uint8_t first = AddAgencyUnit(id, 0, 0);
             // A second slot holds the same unit, its room taken as a hire takes it.
             AgencyUnits[size_t(first + 1)] = AgencyUnits[first];
             GameState.FreeCargo = int32_t(GameState.TotalCargo - autoplay::CarriedWeight());
         },
         "is owned 2 times"},
        {"a unit kept past the country table", [] { AgencyUnits[1].StationCountry = CountryCapacity + 1; },
         "past the country table"},
        {"a station its country does not link", [] { Countries[StationedCountry()].StationSlot = 0; },
         "not linked back"},
        {"free cargo that a lot does not account for", [] { GameState.FreeCargo -= 1; }, "free cargo"},
        {"a cargo lot of another type than its unit's",
         [] {
             CargoLoad[0].Id = 1;
             CargoLoad[1] = UnitCatalogue[200];
             CargoLoad[1].Quantity = 1;
             ++CargoLoad[1].SubType;
             GameState.FreeCargo = int32_t(GameState.TotalCargo - autoplay::CarriedWeight());
         },
         "which the catalogue does not hold"},
        {"a group placed nowhere",
         [] {
             MissionGroups[1].Leader = 27;
             MissionGroups[1].Location = 0;
         },
         "not a country"},
        {"a unit past the hired slots", [] { AgencyUnits[240].UnitId = 200; }, "past the hired slots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessGame game;
        ASSERT_TRUE(game.Start());
        StartMission();
        ASSERT_EQ(autoplay::BrokenStateRule(), "") << "the mission as it was set up";
        c.corrupt();
        EXPECT_NE(autoplay::BrokenStateRule().find(c.named), std::string::npos) << autoplay::BrokenStateRule();
    }
}

TEST(PlayerInvariants, TheWatchSeesTheClockGoBackAndAResultChange) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    StartMission();
    autoplay::InvariantWatch watch;
    EXPECT_EQ(watch.Check(), "");
    GameState.Day = 3;
    EXPECT_EQ(watch.Check(), "");
    GameState.Day = 2;
    EXPECT_NE(watch.Check().find("the clock went back"), std::string::npos);
    GameState.MissionResult = MissionResultLost;
    EXPECT_EQ(watch.Check(), "");
    GameState.MissionResult = MissionResultWon;
    EXPECT_NE(watch.Check().find("result changed from -1 to 1"), std::string::npos);
    // A loaded game sets the clock and the result anew.
    watch.Restart();
    GameState.Day = 1;
    GameState.MissionResult = MissionResultRunning;
    EXPECT_EQ(watch.Check(), "");
}

}  // namespace

namespace {

// Mission 22 starts with three copies of "Lieutenant", who is also boss character 1.
TEST(PlayerInvariants, AUniqueUnitMayBeOwnedAsOftenAsTheStartForcesAndTheBossGiveIt) {
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    SetupMission(22);
    AddAgencyUnit(1, BossSlotMode, 0);
    EXPECT_EQ(autoplay::BrokenStateRule(), "");
    AddAgencyUnit(1, 0, 0);
    EXPECT_NE(autoplay::BrokenStateRule().find("the unique unit 1 is owned 5 times"), std::string::npos)
        << autoplay::BrokenStateRule();
}

}  // namespace
