/*
 * Checks how an enemy force is put together: an attack code leads to a formation category, a base
 * count per country and a level, and these lead to a row of unit counts that is filled with units
 * fitting the country. The table tests check the formation data by itself, and the later ones run
 * the steps on the shared CombatSetup and GameState. A mission group replaces the formation with
 * its own entries, and a code without a category brings nobody.
 */
#include "combat/enemy_force.h"

#include <gtest/gtest.h>

#include <map>

#include "combat/formations.h"
#include "combat_fixture.h"

namespace {

// Row numbers start at 1 and run without gaps. A slot with a count must have a unit type, or the
// force would contain units that cannot be picked. A row uses at most three of its six slots,
// matching the three EnemyForce entries the force tests read.
TEST(FormationTable, RowsAndCandidatesPerLevel) {
    const auto rows = FormationRows();
    ASSERT_EQ(rows.size(), 91u);
    std::map<std::pair<int, int>, int> perLevel;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Row, i + 1);
        int slots = 0;
        for (int k = 0; k < 6; ++k) {
            if (rows[i].Counts[size_t(k)] == 0) continue;
            ++slots;
            EXPECT_NE(FormationSlotType(rows[i].Category, k + 1), 0) << "row " << int(rows[i].Row);
        }
        EXPECT_GE(slots, 1);
        EXPECT_LE(slots, 3) << "row " << int(rows[i].Row);
        ++perLevel[{rows[i].Category, rows[i].Level}];
    }
    // The counts add up to 91 (9 + 24 + 21 + 25 + 12), the size of the table, so no row can lie
    // outside these categories and levels.
    const std::map<int, std::vector<int>> expected = {
        {20, {1, 1, 1, 1, 1, 1, 1, 1, 1}}, {30, {1, 1, 4, 6, 4, 3, 3, 1, 1}}, {40, {0, 2, 2, 2, 2, 3, 3, 3, 4}},
        {45, {1, 2, 2, 4, 4, 3, 3, 3, 3}}, {50, {1, 2, 2, 2, 1, 1, 1, 1, 1}},
    };
    for (const auto& [category, counts] : expected)
        for (int level = 1; level <= 9; ++level) {
            // Indexing the map creates a zero for a missing key, which is what category 40 needs
            // at level 1, where it has no row.
            const int found = perLevel[std::make_pair(category, level)];
            EXPECT_EQ(found, counts[size_t(level - 1)]) << category << " level " << level;
        }
}

// Category 0 means that the code has no formation, and slot type 0 that the category does not use
// the slot.
TEST(FormationTable, CategoriesOfAttackCodes) {
    const std::pair<uint16_t, uint8_t> cases[] = {
        {21, 20}, {27, 20}, {202, 20}, {31, 30},  {37, 30}, {203, 30}, {42, 40}, {43, 40},  {206, 40}, {45, 45},
        {46, 45}, {47, 45}, {48, 45},  {204, 45}, {52, 50}, {53, 50},  {54, 50}, {205, 50}, {201, 0},  {44, 0},
    };
    for (const auto& [code, category] : cases) EXPECT_EQ(FormationCategory(code), category) << code;
    EXPECT_EQ(FormationSlotType(30, 6), 34);
    EXPECT_EQ(FormationSlotType(50, 1), 36);
    EXPECT_EQ(FormationSlotType(20, 2), 0);
}

using EnemyCount = CombatTest;

TEST_F(EnemyCount, BaseByCodeInEveryCountry) {
    struct Case {
        uint16_t code;
        int alpha, beta, gamma, delta;  // levels 3/3/3, 5/5/5, 1/1/1, 2/4/3
    };
    // Code 21 comes out one below the country's level: 3 gives 2, 5 gives 4 and 1 gives 0. Code 37
    // ignores the levels, and a code without a rule of its own, such as 99, gives 4 everywhere.
    const Case cases[] = {
        {21, 2, 4, 0, 1},
        {202, 2, 4, 0, 1},
        {27, 4, 7, 1, 4},
        {31, 3, 5, 1, 4},
        {203, 3, 5, 1, 4},
        {37, 1, 1, 1, 1},
        {42, 5, 9, 2, 5},  // 17.5 and 3.5 round to even  {43, 4, 2, 6, 5}, {206,
                           // 4, 2, 6, 5}, {45, 3, 5, 1, 2},
        {52, 2, 4, 0, 2},
        {205, 2, 4, 0, 2},
        {99, 4, 4, 4, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnemyBaseCount(c.code, fx::Alpha), c.alpha) << c.code;
        EXPECT_EQ(EnemyBaseCount(c.code, fx::Beta), c.beta) << c.code;
        EXPECT_EQ(EnemyBaseCount(c.code, fx::Gamma), c.gamma) << c.code;
        EXPECT_EQ(EnemyBaseCount(c.code, fx::Delta), c.delta) << c.code;
    }
}

TEST_F(EnemyCount, LevelLimits) {
    struct Case {
        uint16_t code;
        int base, difficulty, step, level;
    };
    // For code 31 the level is base + difficulty + step, held to 9: 5 + 1 + 0 = 6, while 8 + 3 + 1
    // = 12 becomes 9. Code 43 is raised from 2 - 1 = 1 to 2, because its category 40 has no row at
    // level 1.
    const Case cases[] = {
        {21, 0, 0, -1, 1}, {21, 0, 0, 0, 1}, {21, 0, 0, 1, 1}, {21, 1, 0, 0, 1},  // customs keeps level 1
        {37, 1, 0, -1, 1}, {37, 1, 0, 0, 2}, {37, 1, 0, 1, 2},                    // the coup: 1 or 2
        {43, 2, 0, -1, 2}, {31, 9, 0, 1, 9}, {31, 8, 3, 1, 9}, {31, 5, 1, 0, 6},
    };
    for (const auto& c : cases) {
        GameState.Difficulty = uint8_t(c.difficulty);
        EXPECT_EQ(FormationLevel(c.code, c.base, c.step), c.level) << c.code << " " << c.base << " " << c.step;
    }
    // The cases above leave a difficulty behind, which would shift the range. With 0, Alpha's base
    // of 3 and a step of -1 to 1 give 2 to 4.
    GameState.Difficulty = 0;
    CombatSetup.BattleCountry = fx::Alpha;
    for (int i = 0; i < 200; ++i) {
        const uint8_t level = EnemyUnitCount(31);
        EXPECT_GE(level, 2);
        EXPECT_LE(level, 4);
    }
}

using EnemyForce = CombatTest;

TEST_F(EnemyForce, FormationsBringTheirTypesPickedForTheCountry) {
    CombatSetup.BattleCountry = fx::Alpha;
    // These codes cover each of the five categories twice.
    for (uint16_t code : {21, 31, 43, 46, 54, 202, 203, 204, 205, 206}) {
        for (int i = 0; i < 20; ++i) {
            // Cleared on each pass, so that an entry left by the previous force cannot be counted
            // as part of this one.
            CombatSetup.EnemyForce = {};
            BuildEnemyForce(code);
            int units = 0;
            for (int k = 1; k <= 3; ++k) {
                const TEnemyEntry& e = CombatSetup.EnemyForce[size_t(k)];
                if (e.Count == 0) continue;
                units += e.Count;
                // Stops the test here because the id is used as a catalogue index just below.
                ASSERT_NE(e.UnitId, 0) << code;
                EXPECT_EQ(UnitCatalogue[e.UnitId].Class, e.Class) << code;
                bool typeOfCategory = false;
                for (int s = 1; s <= 6; ++s)
                    typeOfCategory |=
                        FormationSlotType(FormationCategory(code), s) == UnitTypeCode(UnitCatalogue[e.UnitId]);
                EXPECT_TRUE(typeOfCategory) << code << " unit " << e.UnitId;
            }
            EXPECT_GE(units, 1) << code;
            EXPECT_LE(units, 9) << code;
        }
    }
}

// Code 31 has a formation, yet the group's forces are used instead. They keep their positions:
// entries 1 and 3 are filled and 2 stays empty.
TEST_F(EnemyForce, GroupsBringTheirOwnEntriesAndUnknownCategoriesNobody) {
    MissionGroups[4].Leader = fx::Leader;
    MissionGroups[4].Forces[1] = {3, 5, 2, 1, fx::Criminal};
    MissionGroups[4].Forces[3] = {1, 5, 8, 1, fx::CrimeCar};
    CombatSetup.GroupIndex = 4;
    BuildEnemyForce(31);
    EXPECT_EQ(CombatSetup.EnemyForce[1].UnitId, fx::Criminal);
    EXPECT_EQ(CombatSetup.EnemyForce[1].Count, 3);
    EXPECT_EQ(CombatSetup.EnemyForce[2].Count, 0);
    EXPECT_EQ(CombatSetup.EnemyForce[3].UnitId, fx::CrimeCar);

    // Drops the group index together with the group's entries; otherwise group 4 would still
    // supply the force for the codes below.
    CombatSetup = NewCombatSetup;
    CombatSetup.BattleCountry = fx::Alpha;
    for (uint16_t code : {201, 44, 101, 77}) {
        BuildEnemyForce(code);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(CombatSetup.EnemyForce[size_t(k)].Count, 0) << code;
    }
}

}  // namespace
