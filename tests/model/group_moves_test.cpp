/*
 * Checks how mission groups are detected, choose destinations and move, and how people change
 * their home country. The fixture builds a small world of its own in the global tables instead of
 * loading the real countries, so the expected sets can be worked out by hand. Tests place stations
 * and groups, call the model, then read the results back from MissionGroups, DayMoves,
 * UnitCatalogue and the recorded texts.
 */
#include "model/group_moves.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/units.h"
#include "platform_base/clock.h"
#include "text_recorder.h"

namespace {

// Twelve countries: 1..6 in region 1 and 7..12 in region 2, chained 1-2-...-11 by neighbours
// (6-7 crosses the regions); 12 has no neighbour at all.
class GroupMoves : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are global and keep what earlier tests wrote, so they are emptied before the
        // small world is built.
        for (TCountry& c : Countries) c = TCountry{};
        for (TStation& s : Stations) s = TStation{};
        for (TMissionGroup& g : MissionGroups) g = TMissionGroup{};
        GameState = TGameState{};
        GameState.CountryCount = 12;
        for (int c = 1; c <= 12; ++c) {
            Countries[c].Name = "Land" + std::to_string(c);
            Countries[c].Region = c <= 6 ? 1 : 2;
            // n packs the neighbours from slot 1 without gaps: country 5 gets 4 and 6, country 11
            // only 10, and country 12 none.
            int n = 1;
            if (c > 1 && c < 12) Countries[c].Neighbours[n++] = uint8_t(c - 1);
            if (c < 11) Countries[c].Neighbours[n++] = uint8_t(c + 1);
        }
        Countries[1].Neighbours = {};
        Countries[1].Neighbours[1] = 2;
        // The groups below name entry 28 as their leader, and its name opens the news lines.
        UnitCatalogue[28].Id = 28;
        UnitCatalogue[28].Name = "General";
        UnitCatalogue[0].Id = 592;
        platform::SetClock(&clock);
    }
    void TearDown() override { platform::SetClock(nullptr); }
    static void PutStation(uint8_t slot, uint8_t country, uint8_t type) {
        Stations[slot].Country = country;
        Stations[slot].Type = type;
    }
    // Every destination of a group over many clock readings.
    std::set<int> Destinations(uint8_t group, uint8_t avoid) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            // Clock and minute both change between draws so that the picks spread. Comparing the
            // whole set then shows both a forbidden destination and one that is never reached.
            clock.Advance(13);
            GameState.Minute = uint8_t(i % 60);
            seen.insert(PickDestination(group, avoid));
        }
        return seen;
    }
    platform::VirtualClock clock{5000, 1000};
};

struct DetectCase {
    const char* label;
    std::vector<std::pair<uint8_t, uint8_t>> stations;  // country, type
    uint8_t from, to;
    // Code adds 1 for a departure seen and 2 for an arrival seen, so 3 means both. When both are
    // seen, the country that saw the arrival is reported: the move from 3 to 4 gives 4.
    uint8_t code, detecting;
};

}  // namespace

TEST_F(GroupMoves, DetectionByOwnStationsAndNeighbouringBases) {
    // A station in the country itself sees a move whatever its type here, while from next door
    // types 4 and 5 see it and type 2 does not. Leaving region code 201 is not a departure from a
    // country, so that row reports only the arrival.
    const DetectCase cases[] = {
        {"cell to cell", {{3, 1}, {4, 1}}, 3, 4, 3, 4},
        {"seen leaving only", {{3, 1}}, 3, 4, 1, 3},
        {"base next door sees the arrival", {{4, 5}}, 2, 3, 2, 4},
        {"complex next door sees the departure", {{4, 4}}, 5, 8, 1, 4},
        {"a house does not see next door", {{4, 2}}, 3, 5, 0, 0},
        {"own station before a neighbour's base", {{3, 1}, {2, 5}}, 9, 3, 2, 3},
        {"a code is not a country", {{1, 1}}, 201, 1, 2, 1},
        {"nothing", {}, 8, 9, 0, 0},
    };
    for (const DetectCase& c : cases) {
        for (TStation& s : Stations) s = TStation{};
        uint8_t slot = 1;
        for (auto [country, type] : c.stations) PutStation(slot++, country, type);
        const TMoveDetection d = DetectGroupMove(c.from, c.to);
        EXPECT_EQ(d.Code, c.code) << c.label;
        EXPECT_EQ(d.DetectingCountry, c.detecting) << c.label;
    }
}

TEST_F(GroupMoves, HasStationInNeedsATypedSlot) {
    PutStation(30, 7, 3);
    Stations[5].Country = 8;  // a slot without type is free
    EXPECT_TRUE(HasStationIn(7));
    EXPECT_FALSE(HasStationIn(8));
    // Free slots hold country 0, so a search by country alone would wrongly find a station here.
    EXPECT_FALSE(HasStationIn(0));
}

TEST_F(GroupMoves, DestinationsFollowAreaAndStations) {
    MissionGroups[1].Leader = 28;
    MissionGroups[1].Location = 3;
    MissionGroups[1].Area = 201;
    // Bound to its area: neighbours and its own region only.
    EXPECT_EQ(Destinations(1, 0), (std::set<int>{1, 2, 4, 5, 6}));
    // The whole world: every country but its own.
    MissionGroups[1].Area = 0;
    EXPECT_EQ(Destinations(1, 0), (std::set<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Avoiding stations never lands on one.
    PutStation(1, 2, 1);
    PutStation(2, 4, 1);
    PutStation(3, 9, 5);
    // The set for the whole world less the station countries 2, 4 and 9; country 3 is missing
    // because the group stands there.
    EXPECT_EQ(Destinations(1, 1), (std::set<int>{1, 5, 6, 7, 8, 10, 11, 12}));
    // Without neighbours the group still reaches a real country.
    MissionGroups[1].Location = 12;
    MissionGroups[1].Area = 202;
    // The stations placed above are still there, yet 9 is allowed because avoid is 0 in this call.
    EXPECT_EQ(Destinations(1, 0), (std::set<int>{7, 8, 9, 10, 11}));
}

TEST_F(GroupMoves, StaysWhenEveryCandidateHoldsAStation) {
    for (uint8_t c = 1; c <= 12; ++c) PutStation(c, c, 1);
    MissionGroups[2].Leader = 28;
    MissionGroups[2].Location = 6;
    // With no country free the group keeps its place, so callers still get a real country and the
    // search has to end.
    EXPECT_EQ(Destinations(2, 1), (std::set<int>{6}));
    MissionGroups[2].Area = 201;
    EXPECT_EQ(Destinations(2, 1), (std::set<int>{6}));
}

TEST_F(GroupMoves, StartPlacementAndDailyMoves) {
    TextRecorder texts;
    const std::vector<std::string>& news = texts.News;
    // Only country 12 stays without a station, which makes the start placement below predictable
    // although it is drawn.
    for (uint8_t c = 1; c <= 11; ++c) PutStation(c, c, 1);
    // Slot 1 anywhere, slot 3 in region 2, slot 5 empty (no leader), slot 7 a country.
    MissionGroups[1] = {41, 28, 250, 0, {}, 0, 26};
    MissionGroups[3] = {31, 28, 202, 0, {}, 202, 26};
    MissionGroups[5] = {31, 0, 4, 0, {}, 0, 26};
    MissionGroups[7] = {31, 28, 9, 0, {}, 202, 26};
    MoveGroups(1);
    // Placed anywhere without a station, and no move yet.
    EXPECT_EQ(MissionGroups[1].Location, 12);
    // A region code becomes a free member of it, then the group moves on from there.
    ASSERT_EQ(DayMovesCount(), 2);
    EXPECT_EQ(DayMoves[1].GroupIndex, 3);
    // Country 12 is the one free member of region 2, so the group was placed there before it moved
    // on.
    EXPECT_EQ(DayMoves[1].CountryLeft, 12);
    EXPECT_EQ(DayMoves[1].CountryReached, MissionGroups[3].Location);
    // Bit 1 stands for a departure seen. Country 12 has neither a station nor a neighbour, so
    // nobody can see the group leave.
    EXPECT_EQ(DayMoves[1].Detection & 1, 0);
    EXPECT_EQ(DayMoves[2].GroupIndex, 7);
    EXPECT_EQ(DayMoves[2].CountryLeft, 9);
    // A slot without a leader is skipped: it keeps its location and adds no move.
    EXPECT_EQ(MissionGroups[5].Location, 4);
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0], "General Land12->" + Countries[MissionGroups[3].Location].Name.str());

    MoveGroups(0);
    // Three and not five: the list starts afresh on each call. Group 1 now moves as well.
    ASSERT_EQ(DayMovesCount(), 3);
    for (int n = 1; n <= 3; ++n) {
        const TGroupMove& move = DayMoves[n];
        // Group 1 stood in 12 while all other countries held stations, so this daily move does
        // land where a station is. With avoidance it would have stayed.
        EXPECT_NE(move.CountryLeft, move.CountryReached);
        EXPECT_EQ(MissionGroups[move.GroupIndex].Location, move.CountryReached);
        EXPECT_GE(move.CountryReached, 1);
        EXPECT_LE(move.CountryReached, 12);
    }
    EXPECT_EQ(DayMoves[4].GroupIndex, 0);
}

TEST_F(GroupMoves, MigrationMovesOnlyFreeUniquePersons) {
    TextRecorder texts;
    for (TUnitRecord& u : UnitCatalogue) u = TUnitRecord{};
    auto person = [](uint16_t id, uint8_t unique, uint8_t availability) {
        UnitCatalogue[id].Id = id;
        // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal added before a temporary string.
        UnitCatalogue[id].Name = std::string("P").append(std::to_string(id));
        UnitCatalogue[id].Class = 4;
        UnitCatalogue[id].SubType = 1;
        UnitCatalogue[id].Home = 3;
        UnitCatalogue[id].Unique = unique;
        UnitCatalogue[id].Availability = availability;
    };
    for (uint16_t id = 100; id < 300; ++id) person(id, 1, AvailabilityFree);
    person(300, 1, AvailabilityOwned);
    person(301, 0, AvailabilityFree);
    person(302, 1, AvailabilityReserved);
    // Entry 0 carries the number of the last person filled in above.
    UnitCatalogue[0].Id = 302;
    GameState.DiagnosticSwitch = 1;
    MigratePeople();
    int moved = 0;
    std::set<int> homes;
    for (uint16_t id = 100; id < 300; ++id) {
        const uint8_t home = UnitCatalogue[id].Home;
        // A home still at 3 counts as not moved, whatever the reason.
        if (home == 3) continue;
        ++moved;
        homes.insert(home);
        EXPECT_GE(home, 1);
        EXPECT_LE(home, 12);
    }
    // About 62 in 100 move: to a neighbour, within the region or anywhere.
    EXPECT_GT(moved, 90);
    EXPECT_LT(moved, 160);
    // One sign for each kind of move: 2 and 4 border country 3, 6 shares its region without
    // bordering it, and 12 lies in the other region and borders nothing.
    EXPECT_TRUE(homes.count(2) && homes.count(4) && homes.count(6) && homes.count(12));
    for (uint16_t id : {300, 301, 302}) EXPECT_EQ(UnitCatalogue[id].Home, 3);
    // With the diagnostic switch on, the report gets one line for each person moved and one more
    // besides.
    EXPECT_EQ(texts.Report.size(), size_t(moved) + 1);
}
