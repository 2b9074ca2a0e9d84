/*
 * Checks how units are picked by name or rule and how the mission table is built, both against a
 * small hand-made set of units. The first test runs a table of queries, repeating each one under a
 * virtual clock and comparing the set of ids that came up with the set allowed. The second builds
 * the missions and inspects the resulting global records. Both tests rewrite the global
 * UnitCatalogue first, because it is shared state that outlives a single test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/missions.h"
#include "model/units.h"
#include "platform_base/clock.h"

namespace {

// One fixture row. The fields follow the order of the initialisers below, so a new field has to be
// added to each row as well.
struct UnitSpec {
    uint16_t id;
    const char* name;
    uint8_t cls, sub, level, home, market, capacity, availability;
};

// A small catalogue that shows every rule: duplicates, owned and reserved units, market countries,
// cargo planes by maker and more than MaxCandidates units of one sub-type.
void BuildFixtureCatalogue() {
    // Blanks the whole table first, so that units left by an earlier test in the same process
    // cannot join the candidates.
    for (TUnitRecord& u : UnitCatalogue) u = TUnitRecord{};
    const UnitSpec specs[] = {
        {1, "Boss", 5, 4, 2, 0, 0, 0, AvailabilityOwned},
        {2, "Becker", 5, 7, 1, 0, 0, 0, AvailabilityFree},
        {3, "Becker", 5, 7, 2, 0, 0, 0, AvailabilityFree},
        {4, "Reserved", 4, 1, 1, 0, 0, 0, AvailabilityReserved},
        {5, "Free Lawyer", 4, 1, 1, 0, 0, 0, AvailabilityFree},
        {6, "Owned Reserved", 4, 1, 1, 0, 0, 0, AvailabilityOwnedReserved},
        {7, "Tank A", 2, 5, 1, 29, 0, 0, AvailabilityFree},
        {8, "Tank B", 2, 5, 2, 5, 29, 0, AvailabilityFree},
        {9, "Tank C", 2, 5, 3, 26, 0, 0, AvailabilityFree},
        {10, "Plane US", 3, 2, 1, 29, 0, 2, AvailabilityFree},
        {11, "Plane RU", 3, 2, 1, 26, 0, 2, AvailabilityFree},
        {12, "Plane RU big", 3, 2, 2, 26, 0, 8, AvailabilityFree},
        {13, "Abcdefghijklmnopqrstuvwxy", 1, 1, 1, 29, 0, 0, AvailabilityFree},
        {14, "Guard low", 5, 5, 0, 0, 0, 0, AvailabilityFree},
        {15, "Guard high", 5, 5, 3, 0, 0, 0, AvailabilityFree},
    };
    for (const UnitSpec& s : specs) {
        TUnitRecord& u = UnitCatalogue[s.id];
        u.Id = s.id;
        u.Name = s.name;
        u.Class = s.cls;
        u.SubType = s.sub;
        u.Level = s.level;
        u.Home = s.home;
        // Only this market entry is filled; the others stay 0. Tank B has home 5 and market 29, so
        // a query for location 29 can reach it only through this entry.
        u.MarketCountries[2] = s.market;
        u.CargoCapacity = s.capacity;
        u.Availability = s.availability;
    }
    // Twenty interchangeable units, ids 20 to 39: five more than the fifteen that a pick may
    // choose from.
    for (uint16_t id = 20; id < 40; ++id) {
        TUnitRecord& u = UnitCatalogue[id];
        u.Id = id;
        u.Name = "Secretary " + std::to_string(id);
        u.Class = 5;
        u.SubType = 1;
        u.Level = 1;
    }
    // Record 0 holds the highest id in use instead of a unit. It must rise with the fixture if a
    // unit above 39 is added.
    UnitCatalogue[0].Id = 39;
}

// One query with the exact set of ids it may give.
struct PickCase {
    const char* label;
    std::string name;
    uint8_t cls, sub, location, levelLow, levelHigh, capacityLow, capacityHigh;
    std::set<uint16_t> allowed;  // empty: the pick must give 0
};

}  // namespace

// Comparing whole sets catches a forbidden id as well as an allowed one that does not come up. The
// largest set has fifteen ids, so 600 even draws give each about 40 hits.
TEST(FindOrPickUnit, FollowsNameAndRuleTable) {
    BuildFixtureCatalogue();
    std::set<uint16_t> firstFifteen;
    for (uint16_t id = 20; id < 35; ++id) firstFifteen.insert(id);
    // In the widening row Tank C is the one 2/5 unit at location 26. Its level 3 lies outside
    // 0..1, so the range opens to 0..3 and id 9 qualifies. In the row for planes from anywhere the
    // level range 3..3 does not shut out ids 10 and 11, both level 1, because planes go by
    // capacity: 2..2 keeps these two and drops id 12 with 8.
    const PickCase cases[] = {
        {"duplicate name gives the lower id", "Becker", 0, 0, 0, 0, 3, 0, 0, {2}},
        {"name match ignores owned", "Boss", 2, 5, 29, 0, 3, 0, 0, {1}},
        {"name match ignores reserved", "Reserved", 0, 0, 0, 0, 3, 0, 0, {4}},
        {"letter case counts", "becker", 0, 0, 0, 0, 3, 0, 0, {}},
        {"only 25 characters count", "Abcdefghijklmnopqrstuvwxyz and more", 0, 0, 0, 0, 3, 0, 0, {13}},
        {"unknown name falls to the rule", "Nobody", 5, 7, 0, 0, 3, 0, 0, {2, 3}},
        {"rule skips reserved, keeps owned-reserved", "", 4, 1, 0, 0, 3, 0, 0, {5, 6}},
        {"army by home or market country", "", 2, 5, 29, 0, 3, 0, 0, {7, 8}},
        {"army level bounds are inclusive", "", 2, 5, 29, 2, 2, 0, 0, {8}},
        {"market entry 0 never matches location 0", "", 2, 5, 0, 0, 3, 0, 0, {}},
        {"empty level range widens to 0..3", "", 2, 5, 26, 0, 1, 0, 0, {9}},
        {"cargo plane from Russia", "", 3, 2, 26, 0, 3, 0, 10, {11, 12}},
        {"cargo plane capacity bounds", "", 3, 2, 26, 0, 0, 2, 2, {11}},
        {"cargo plane not from Russia", "", 3, 2, 29, 0, 3, 0, 10, {10}},
        {"cargo plane from anywhere", "", 3, 2, 0, 3, 3, 2, 2, {10, 11}},
        {"person by level", "", 5, 5, 0, 0, 0, 0, 0, {14}},
        {"person level widened", "", 5, 5, 0, 1, 2, 0, 0, {14, 15}},
        {"only the first fifteen qualify", "", 5, 1, 0, 1, 1, 0, 0, firstFifteen},
        {"always rule", "", 5, 7, 99, 3, 3, 0, 0, {2, 3}},
        {"no rule for small arms", "", 1, 1, 29, 0, 3, 0, 0, {}},
        {"boss never drawn", "", 5, 4, 0, 0, 3, 0, 0, {}},
    };
    platform::VirtualClock clock(1000, 5000);
    platform::SetClock(&clock);
    for (const PickCase& c : cases) {
        std::set<uint16_t> seen;
        for (int draw = 0; draw < 600; ++draw) {
            // Moves the time on by 37 to 47 before each draw, so that the draws do not all fall on
            // the same instant.
            clock.Advance(37 + draw % 11);
            const uint16_t id = FindOrPickUnit(c.name, c.cls, c.sub, c.location, c.levelLow, c.levelHigh, c.capacityLow,
                                               c.capacityHigh);
            seen.insert(id);
        }
        // A query without a match returns 0, so an empty allowed set turns into {0}: all 600 draws
        // must then give 0.
        const std::set<uint16_t> want = c.allowed.empty() ? std::set<uint16_t>{0} : c.allowed;
        EXPECT_EQ(seen, want) << c.label;
    }
    // The clock is a local object, so the global pointer to it has to go before the function
    // returns.
    platform::SetClock(nullptr);
}

TEST(BuildMissions, FillsThirtyOneRecordsAndClearsTheRest) {
    BuildFixtureCatalogue();
    BuildMissions();
    EXPECT_EQ(MissionCount, 31);
    // Records count from 1, and the walk covers the full capacity so that slots above 31 are
    // checked for zeros too.
    for (int k = 1; k <= MissionCapacity; ++k) {
        const TMission& m = Missions[k];
        EXPECT_EQ(m.Number, k <= 31 ? k : 0);
        EXPECT_EQ(m.ScoreTable, k <= 31 ? k + 100 : 0);
        // A built mission may use group slot 1, so its blank slots start at 2; an unused mission
        // is blank from slot 1. Blank does not mean all zero here, since Aggressive is 1.
        for (int g = k <= 31 ? 2 : 1; g <= MissionGroupCount; ++g) {
            EXPECT_EQ(m.Groups[g].Aggressive, 1) << k << "/" << g;
            EXPECT_EQ(m.Groups[g].Leader, 0);
            EXPECT_EQ(m.Groups[g].Kind, 0);
        }
    }
    // Find and Destroy missions aim at the leader of their group in slot 1.
    int withGroup = 0;
    for (int k = 1; k <= 31; ++k) {
        const TMission& m = Missions[k];
        // Holds in both directions: a leader in slot 1 goes with this mission type and with no
        // other.
        EXPECT_EQ(m.MissionType == MissionFindAndDestroy, m.Groups[1].Leader != 0) << k;
        if (m.Groups[1].Leader == 0) continue;
        ++withGroup;
        EXPECT_EQ(m.GoalTarget, m.Groups[1].Leader);
        EXPECT_EQ(m.GoalAmount, 1);
    }
    // Without this count the loop above would also pass if no mission had a leader at all.
    EXPECT_EQ(withGroup, 9);
    EXPECT_EQ(Missions[2].Name, "Quintera");
    EXPECT_EQ(Missions[2].Groups[1].Supplier, 29);
    EXPECT_EQ(Missions[20].Groups[1].Supplier, 9);
    EXPECT_EQ(Missions[22].Name, "World War III");
    EXPECT_EQ(Missions[9].Stations[4].Location, 48);
    EXPECT_EQ(Missions[18].Stations[15].StationType, 1);
    EXPECT_EQ(Missions[12].Relations[8].Centre, -50);
    EXPECT_EQ(Missions[14].Relations[1].Location, 204);
    EXPECT_EQ(Missions[14].Relations[1].Centre, 0);
    EXPECT_EQ(Missions[28].Stations[1].StationType, 0);
    // Mission 9's ninth entry stays empty between used ones.
    EXPECT_EQ(Missions[9].Forces[9].UnitId, 0);
}
