// The shipped catalogue against the built-in units: every name exists, every rule finds units.
#include <gtest/gtest.h>

#include "model/missions.h"
#include "model/missions_data.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"

namespace {

// Builds the real world once for the whole suite. Both tests only read the result, so they can
// share it and run in either order; a test that changes Missions or UnitCatalogue would need a
// build of its own.
class MissionContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Goes in before BuildWorld, so that any time the build reads comes from these fixed start
        // values.
        platform::SetClock(&clock);
        BuildWorld();
    }
    static void TearDownTestSuite() { platform::SetClock(nullptr); }
    // Static, because the static set-up hands out its address and the pointer must stay valid
    // across both tests.
    static inline platform::VirtualClock clock{1000, 36000000};
};

// Scans upwards from id 1 and stops at the first match, so a duplicate name gives its lowest id.
// The result 0 means no such unit, which is free for that use because record 0 holds the highest
// id.
uint16_t FirstUnitNamed(std::string_view name) {
    for (int id = 1; id <= UnitCatalogue[0].Id; ++id) {
        // An Id of 0 marks a gap in the table; gaps are skipped whatever their name holds.
        if (UnitCatalogue[id].Id != 0 && UnitCatalogue[id].Name == name) return uint16_t(id);
    }
    return 0;
}

}  // namespace

// Walks the source rows and the built mission side by side. One row covers Repeat entries in a
// run: rows with Repeat 2 and 3 fill entries 1 to 2 and 3 to 5, and everything from 6 on must be
// empty.
TEST_F(MissionContent, EveryEntryResolvesOnItsFirstCollection) {
    for (int k = 1; k <= BuiltInMissionCount; ++k) {
        // Rows count from 0, missions from 1.
        const MissionRow& row = MissionRows[k - 1];
        const TMission& m = Missions[k];
        int entry = 1;
        for (const MissionForceRow& f : row.Forces) {
            // A Repeat of 0 ends the row list.
            if (f.Repeat == 0) break;
            // A row with neither name nor class is a spacer: it takes up its entries but leaves
            // their unit 0, so the entry counter still has to pass over them.
            const bool used = f.Name != nullptr || f.UnitClass != 0;
            uint16_t want = 0;
            if (f.Name != nullptr) {
                want = FirstUnitNamed(f.Name);
                EXPECT_NE(want, 0) << "mission " << k << " names " << f.Name;
            } else if (used) {
                // Checks the rule itself, so that a rule matching no unit is reported with its
                // mission and entry.
                EXPECT_GT(CountPickCandidates(f.UnitClass, f.SubType, f.Location, f.LevelLow, f.LevelHigh,
                                              f.CapacityLow, f.CapacityHigh),
                          0)
                    << "mission " << k << " entry " << entry;
            }
            for (int r = 0; r < f.Repeat; ++r, ++entry) {
                // Stops the test at once, because the next line would otherwise index past the
                // last force slot.
                ASSERT_LE(entry, MissionForceSlots) << "mission " << k;
                const TMissionForce& e = m.Forces[entry];
                if (!used) {
                    EXPECT_EQ(e.UnitId, 0);
                    continue;
                }
                if (f.Name != nullptr) {
                    EXPECT_EQ(e.UnitId, want) << "mission " << k << " entry " << entry;
                }
                const TUnitRecord& unit = UnitCatalogue[e.UnitId];
                ASSERT_NE(unit.Id, 0) << "mission " << k << " entry " << entry;
                // A rule pick stays within its class, never takes an owned or reserved unit and
                // keeps its bounds.
                if (f.Name == nullptr) {
                    EXPECT_EQ(unit.Class, f.UnitClass);
                    EXPECT_EQ(unit.SubType, f.SubType);
                    EXPECT_NE(unit.Availability, AvailabilityOwned);
                    EXPECT_NE(unit.Availability, AvailabilityReserved);
                    // The bounds that count depend on the class. Cargo planes go by capacity and
                    // the others by level, except class 4 and class 5 from sub-type 7 up, whose
                    // picks need not respect the level range.
                    if (f.UnitClass == 3 && f.SubType == 2) {
                        EXPECT_GE(unit.CargoCapacity, f.CapacityLow);
                        EXPECT_LE(unit.CargoCapacity, f.CapacityHigh);
                    } else if (f.UnitClass != 4 && !(f.UnitClass == 5 && f.SubType >= 7)) {
                        EXPECT_GE(unit.Level, f.LevelLow);
                        EXPECT_LE(unit.Level, f.LevelHigh);
                    }
                }
                // One call's result fills every repeated entry.
                EXPECT_EQ(e.UnitId, m.Forces[entry - r].UnitId);
                EXPECT_EQ(e.StationSlot, f.StationSlot);
            }
        }
        for (; entry <= MissionForceSlots; ++entry) EXPECT_EQ(m.Forces[entry].UnitId, 0) << k;
    }
}

TEST_F(MissionContent, TranscribedDetails) {
    // Mission 22 names the boss "Lieutenant" for three escort entries.
    EXPECT_EQ(Missions[22].Forces[6].UnitId, 1);
    EXPECT_EQ(Missions[22].Forces[8].UnitId, 1);
    EXPECT_EQ(UnitCatalogue[1].Name, "Lieutenant");
    // Two units are named "Becker": the lower id is the one mission 27 gets.
    int beckers = 0;
    for (int id = 1; id <= UnitCatalogue[0].Id; ++id) beckers += UnitCatalogue[id].Name == "Becker";
    EXPECT_EQ(beckers, 2);
    EXPECT_EQ(Missions[27].Forces[2].UnitId, FirstUnitNamed("Becker"));
    // "Schneider" (entry 10) names a station slot the mission never fills.
    EXPECT_EQ(Missions[17].Forces[10].StationSlot, 19);
    // Find and Destroy targets are the group leaders the table names.
    const struct {
        int mission;
        const char* target;
    } targets[] = {{2, "Ramon Quintera"},  {4, "Dictator"},      {7, "Mendaza"},
                   {8, "Tahmazid"},        {11, "P.M. Kajumba"}, {14, "K. Rashani"},
                   {20, "Ramon Quintera"}, {25, "T.Al Mazrak"},  {29, "General"}};
    for (const auto& t : targets) {
        EXPECT_EQ(Missions[t.mission].MissionType, MissionFindAndDestroy);
        // GoalTarget is a unit id; looking up its name keeps the table independent of the
        // numbering.
        EXPECT_EQ(UnitCatalogue[Missions[t.mission].GoalTarget].Name, t.target) << t.mission;
    }
}
