/*
 * Checks how a point on the screen maps to a statistics box and cell, and how the agency's units
 * are sorted into those boxes. Both tests start from EmptyStatsBoxes. The second also writes the
 * shared AgencyUnits table, so it resets that table before and after.
 */
#include "screens/developer/world_statistics_layout.h"

#include <gtest/gtest.h>

#include "model/agency.h"

namespace {

TEST(WorldStatisticsBoxes, AClickHitsTheCellUnderItAndNothingPastABoxsEdges) {
    const StatsBoxes boxes = EmptyStatsBoxes();
    struct Case {
        int x, y;
        // Box and cell count from 1, so {0, 0} is a miss. Cells are 30 pixels square, six to a
        // row: (15, 80) lies 30 below the top edge, which makes it cell 7.
        StatsBoxHit hit;
    };
    // Box 1 covers x 15..194 and y 50..169; box 2 starts at x 210, box 5 at y 220.
    const Case cases[] = {
        {15, 50, {1, 1}},   {44, 50, {1, 1}},    {45, 50, {1, 2}},     {194, 50, {1, 6}},  {195, 50, {0, 0}},
        {15, 79, {1, 1}},   {15, 80, {1, 7}},    {194, 169, {1, 24}},  {15, 170, {0, 0}},  {194, 170, {0, 0}},
        {14, 50, {0, 0}},   {15, 49, {0, 0}},    {210, 50, {2, 1}},    {209, 50, {0, 0}},  {779, 339, {8, 24}},
        {780, 339, {0, 0}}, {405, 390, {11, 1}}, {584, 509, {11, 24}}, {585, 509, {0, 0}}, {600, 390, {0, 0}},
    };
    for (const Case& c : cases) {
        const StatsBoxHit hit = HitStatsBox(boxes, c.x, c.y);
        EXPECT_EQ(hit.Box, c.hit.Box) << c.x << ", " << c.y;
        EXPECT_EQ(hit.Position, c.hit.Position) << c.x << ", " << c.y;
    }
}

TEST(WorldStatisticsBoxes, UnitsGoToTheBoxOfTheirTypeAndAFullBoxTakesNoMore) {
    ResetAgencyUnits();
    // 30 tanks in slots 1..30, then a fighter, a lawyer and a cargo plane.
    for (int slot = 1; slot <= 30; ++slot) AgencyUnits[size_t(slot)] = {.UnitId = 1, .Class = 2, .SubType = 6};
    AgencyUnits[31] = {.UnitId = 2, .Class = 3, .SubType = 5};
    AgencyUnits[40] = {.UnitId = 3, .Class = 4, .SubType = 3};
    AgencyUnits[239] = {.UnitId = 4, .Class = 1, .SubType = 1};
    AgencyUnits[240] = {.UnitId = 5, .Class = 4, .SubType = 3};  // past the hired slots
    StatsBoxes boxes = EmptyStatsBoxes();
    SortUnitsIntoBoxes(boxes);
    ASSERT_EQ(boxes[1].Count, 24);
    // Slots keeps the units' slot numbers in slot order; units 25 to 30 are dropped.
    for (int p = 1; p <= 24; ++p) EXPECT_EQ(boxes[1].Slots[size_t(p)], p);
    EXPECT_EQ(boxes[6].Count, 1);
    EXPECT_EQ(boxes[6].Slots[1], 31);
    // Slot 240 has the same class and subtype as slot 40, so a count of 1 shows it was skipped.
    EXPECT_EQ(boxes[10].Count, 1);
    EXPECT_EQ(boxes[10].Slots[1], 40);
    EXPECT_EQ(boxes[8].Count, 1);
    EXPECT_EQ(boxes[8].Slots[1], 239);
    ResetAgencyUnits();
}

}  // namespace
