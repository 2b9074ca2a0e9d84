/*
 * Checks the tables of mission groups: resetting the live groups, looking up built-in templates by
 * number, and copying a template into a mission's group slot. The tests work on the global
 * MissionGroups and Missions.
 */
#include <gtest/gtest.h>

#include "model/missions.h"

TEST(ResetMissionGroups, ClearsEverythingButTheArea) {
    // Fills each slot with a real template first, so that the reset has something to clear.
    for (uint8_t g = 1; g <= MissionGroupCount; ++g) {
        MissionGroups[g] = GroupTemplate(4);
        // A different area per slot shows that the reset keeps each value in its own place.
        MissionGroups[g].Area = g;
        MissionGroups[g].Forces[2].UnitId = 77;
    }
    ResetMissionGroups();
    for (uint8_t g = 1; g <= MissionGroupCount; ++g) {
        const TMissionGroup& group = MissionGroups[g];
        EXPECT_EQ(group.Area, g);
        EXPECT_EQ(group.Kind, 0);
        EXPECT_EQ(group.Leader, 0);
        EXPECT_EQ(group.Location, 0);
        EXPECT_EQ(group.Aggressive, 0);
        EXPECT_EQ(group.Supplier, 0);
        for (const TGroupForce& f : group.Forces) {
            EXPECT_EQ(f.Count + f.UnitClass + f.SubType + f.Grade + f.UnitId, 0);
        }
    }
}

TEST(GroupTemplate, KeepsTheBuiltInRows) {
    // Template 7 is the one aggressive group; 5 roams the whole world; 8 and 13 share a leader.
    const TMissionGroup& general = GroupTemplate(7);
    EXPECT_EQ(general.Kind, 31);
    EXPECT_EQ(general.Leader, 28);
    EXPECT_EQ(general.Location, 250);
    EXPECT_EQ(general.Aggressive, 1);
    EXPECT_EQ(general.Forces[3].Count, 3);
    EXPECT_EQ(general.Forces[3].UnitClass, 3);
    EXPECT_EQ(general.Forces[3].SubType, 4);
    EXPECT_EQ(general.Supplier, 26);
    const TMissionGroup& quintera = GroupTemplate(13);
    EXPECT_EQ(quintera.Leader, GroupTemplate(8).Leader);
    EXPECT_EQ(quintera.Forces[1].Grade, 3);
    EXPECT_EQ(quintera.Supplier, 29);
    int aggressive = 0;
    for (uint8_t t = 1; t <= DefinedGroupTemplates; ++t) {
        aggressive += GroupTemplate(t).Aggressive;
        EXPECT_NE(GroupTemplate(t).Leader, 0) << "template " << int(t);
    }
    EXPECT_EQ(aggressive, 1);
    // Numbers without a built-in row give a blank group, up to 255, the largest value the
    // parameter type of this loop can hold.
    for (uint8_t t : {uint8_t(14), uint8_t(30), uint8_t(31), uint8_t(255)}) {
        EXPECT_EQ(GroupTemplate(t).Kind, 0);
        EXPECT_EQ(GroupTemplate(t).Leader, 0);
    }
}

TEST(CopyGroupTemplate, CopiesWholeAndIgnoresSlotsOutsideTheTable) {
    Missions[40] = TMission{};
    CopyGroupTemplate(40, 20, 9);
    EXPECT_EQ(Missions[40].Groups[20].Leader, 29);
    EXPECT_EQ(Missions[40].Groups[20].Area, 202);
    EXPECT_EQ(Missions[40].Groups[20].Forces[3].UnitClass, 5);
    // Group 21 and mission 41 lie one past the slots used above. The third call copies a template
    // without a built-in row, and since the copy replaces the whole slot, the leader 29 gives way
    // to 0.
    CopyGroupTemplate(40, 21, 9);
    CopyGroupTemplate(41, 1, 9);
    CopyGroupTemplate(40, 20, 14);
    EXPECT_EQ(Missions[40].Groups[20].Leader, 0);
    // Leaves the shared mission slot blank for tests that run later.
    Missions[40] = TMission{};
}
