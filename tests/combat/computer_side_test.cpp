/*
 * Checks how the computer side prepares its force and moves it in battle. The tests talk to the
 * combat code through shared globals: they write CombatSetup, GameState or the field grid, call
 * one step, then read EnemyList, BattleFields or MissionEvents. Building the list comes before
 * placing it, and element 0 of EnemyList and of MissionEvents holds the count in place of an
 * entry. Where a placement depends on chance, random.script fixes the draw so that the resulting
 * fields or strengths can be stated exactly.
 */
#include "combat/computer_side.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "combat/combat_log.h"
#include "combat_fixture.h"
#include "model/mission_events.h"

namespace {

using ComputerSideTest = CombatTest;

TEST_F(ComputerSideTest, BaseLevelsByAttackCode) {
    // Delta: force levels 2 / 4 / 3.
    const std::pair<uint16_t, int> cases[] = {
        {11, 2}, {45, 2},  {101, 2}, {201, 2}, {301, 2},                              // first
        {31, 4}, {103, 4}, {203, 4}, {303, 4}, {37, 4},                               // second
        {21, 2}, {42, 2},  {102, 2}, {202, 2}, {302, 2}, {27, 2},                     // (third + first) div 2
        {46, 3}, {51, 3},  {54, 3},  {104, 3}, {205, 3}, {304, 3}, {47, 3}, {48, 3},  // (second + first) div 2
        {43, 4}, {206, 4},                                                            // 6 - first
    };
    // With force levels 2, 4 and 3 the divisions round down: (3 + 2) div 2 = 2 and (4 + 2) div 2 =
    // 3, while 6 - 2 = 4. The code is printed on failure because many rows share a level.
    for (const auto& [code, level] : cases) EXPECT_EQ(EnemyBaseLevel(code, fx::Delta), level) << code;
}

TEST_F(ComputerSideTest, ExperienceStaysInItsBand) {
    CombatSetup.AttackCode = 31;
    // Both start outside the possible band, so the first result replaces them.
    int low = 999, high = -1;
    for (uint16_t i = 1; i <= 400; ++i) {
        const int e = EnemyExperience(fx::Soldier, fx::Alpha, i);  // base 3, day 1, difficulty 0
        low = std::min(low, e);
        high = std::max(high, e);
    }
    EXPECT_GE(low, 12);
    EXPECT_LE(high, 61);
    // The outer bounds alone would also accept a constant; these two demand that 400 draws reach
    // near both ends of 12 .. 61.
    EXPECT_LT(low, 20);
    EXPECT_GT(high, 53);

    CombatSetup.AttackCode = 21;  // Gamma: base 1, so a low draw falls below 0 and counts as 1
    int ones = 0;
    // Adds 1 for a result of exactly 1. One hit in 300 is enough, since the draws are not scripted
    // here.
    for (uint16_t i = 1; i <= 300; ++i) ones += EnemyExperience(fx::Soldier, fx::Gamma, i) == 1;
    EXPECT_GT(ones, 0);

    GameState.Difficulty = 10;
    CombatSetup.AttackCode = 45;
    // At difficulty 10 the draw no longer matters: all 50 results must be the same 121.
    for (uint16_t i = 1; i <= 50; ++i) EXPECT_EQ(EnemyExperience(fx::Soldier, fx::Beta, i), 121);
}

TEST_F(ComputerSideTest, ListRepeatsEachEntryAndStopsAtNine) {
    CombatSetup.BattleCountry = fx::Alpha;
    // The second number is the repeat count: three soldiers fill places 1 to 3, the two without a
    // unit take no place, and the tank lands in place 4, which gives a count of 4.
    CombatSetup.EnemyForce[1] = {5, 3, fx::Soldier};
    CombatSetup.EnemyForce[2] = {5, 2, 0};  // no unit: skipped
    CombatSetup.EnemyForce[3] = {2, 1, fx::Tank};
    BuildEnemyList();
    ASSERT_EQ(EnemyList[0].UnitId, 4);
    EXPECT_EQ(EnemyList[1].UnitId, fx::Soldier);
    EXPECT_EQ(EnemyList[3].UnitId, fx::Soldier);
    EXPECT_EQ(EnemyList[4].UnitId, fx::Tank);

    // Entry 3 still holds the tank, so 7 + 5 + 1 = 13 units are asked for. Soldiers take places 1
    // to 7, police 8 and 9, and the rest is dropped.
    CombatSetup.EnemyForce[1] = {5, 7, fx::Soldier};
    CombatSetup.EnemyForce[2] = {5, 5, fx::Police};
    BuildEnemyList();
    EXPECT_EQ(EnemyList[0].UnitId, 9);
    EXPECT_EQ(EnemyList[9].UnitId, fx::Police);
}

// Collects the occupied fields of block 2 by depth, then by lane. The vectors are compared in
// order, so the expected fields of a placement case must be listed the same way.
std::vector<FieldPos> RedUnits() {
    std::vector<FieldPos> found;
    for (uint8_t d = 0; d <= 2; ++d)
        for (uint8_t l = 1; l <= 3; ++l)
            if (BattleFields[2][d][l].UnitId != 0) found.push_back({2, d, l});
    return found;
}

TEST_F(ComputerSideTest, PlacementPatterns) {
    struct Case {
        int units;
        int draw;
        std::vector<FieldPos> fields;
    };
    const Case cases[] = {
        {0, 0, {}},
        {1, 0, {{2, 0, 2}}},
        {2, 0, {{2, 0, 1}, {2, 0, 3}}},
        {2, 1, {{2, 0, 1}, {2, 0, 2}}},
        {3, 1, {{2, 0, 2}, {2, 1, 1}, {2, 1, 3}}},
        {4, 2, {{2, 0, 1}, {2, 0, 2}, {2, 0, 3}, {2, 2, 2}}},
        {9, 0, {{2, 0, 1}, {2, 0, 2}, {2, 0, 3}, {2, 1, 1}, {2, 1, 2}, {2, 1, 3}, {2, 2, 1}, {2, 2, 2}, {2, 2, 3}}},
    };
    CombatSetup.CombatKind = 4;
    // The patterns are filled once, before the first placement, and serve all cases.
    InitPlacementPatterns();
    for (const auto& c : cases) {
        // Units left from the case before would be found by RedUnits and counted as placed.
        ClearFieldGrid();
        EnemyList = {};
        EnemyList[0].UnitId = uint16_t(c.units);
        // Experience 20, 40, 60 and so on tells the units apart, so the checks below can show that
        // list entry 1 went to the first field of the pattern. Nine units reach 180, which still
        // fits a byte.
        for (int i = 1; i <= c.units; ++i) EnemyList[size_t(i)] = {fx::Soldier, uint8_t(20 * i), 0};
        random.script = {c.draw};
        PlaceEnemyUnits(view);
        EXPECT_EQ(RedUnits(), c.fields) << c.units << " units";
        // The case without units has no first field to look at.
        if (c.units > 0) {
            const TBattleField& first = FieldAt(c.fields[0]);
            EXPECT_EQ(first.Experience, 20);
            EXPECT_EQ(first.Level, 1);
            EXPECT_EQ(first.AgencySlot, 241);
            EXPECT_EQ(first.Owner, ComputerSide);
            EXPECT_EQ(first.Strength, 3);  // the soldier's urban strength
        }
    }
}

TEST_F(ComputerSideTest, WomenFightWithTheirOwnStrengthAndDocumentsDrawOne) {
    CombatSetup.CombatKind = 3;
    PlaceEnemyUnit(fx::Secretary, 0, 2, 0, 1);
    EXPECT_EQ(FieldAt({2, 0, 1}).Strength, 4);
    DefineUnit({99, 7, 4, "Blueprint", {0, 0, 10, 0, 0}, 30, 1000});
    // Five draws run over three outcomes, so 3 and 4 wrap round to strengths 8 and 9. The same
    // field is used again, and each placement must replace the strength of the one before.
    for (int draw = 0; draw < 5; ++draw) {
        random.script = {draw};
        PlaceEnemyUnit(99, 0, 2, 0, 2);
        EXPECT_EQ(FieldAt({2, 0, 2}).Strength, 8 + draw % 3);  // t = 7: strengths 8 .. 10
    }
}

// One board before and after the computer's turn. All computer units are police, so strength is
// what identifies them: keep strengths distinct within a case, and list the expected units in the
// order ForEachField visits the fields.
struct RepositionCase {
    const char* name;
    std::vector<std::pair<FieldPos, uint8_t>> players;            // field, strength
    std::vector<std::pair<FieldPos, uint8_t>> computers;          // field, strength
    std::vector<FieldPos> blueHeld;                               // red-block fields the player holds
    std::vector<std::pair<FieldPos, uint8_t>> expectedComputers;  // field, strength afterwards
};

// In the third case the player stands in lane 3 at red depth 1 and holds depths 0 and 1 there, so
// that lane is served first and its frontier is depth 2: the 7 goes to {2, 2, 3}. Lane 1 comes
// next and gets the 4 at {2, 0, 1}. An occupied frontier changes hands at 5 against 3 but not at 4
// against 3.
TEST_F(ComputerSideTest, RepositionTurn) {
    const RepositionCase cases[] = {
        {"no player unit: nothing moves", {}, {{{2, 2, 1}, 8}}, {}, {{{2, 2, 1}, 8}}},
        {"the strongest takes the frontier of the player's lane",
         {{{1, 0, 2}, 5}},
         {{{2, 2, 1}, 8}, {{2, 1, 3}, 3}},
         {},
         {{{2, 0, 2}, 8}, {{2, 1, 3}, 3}}},
        {"a lane with a player's unit at red depth 1 comes first",
         {{{1, 0, 1}, 9}, {{2, 1, 3}, 2}},
         {{{2, 1, 1}, 7}, {{2, 2, 2}, 4}},
         {{2, 0, 3}, {2, 1, 3}},
         {{{2, 0, 1}, 4}, {{2, 2, 3}, 7}}},
        {"an occupied frontier swaps with a unit two stronger",
         {{{1, 0, 1}, 4}},
         {{{2, 0, 1}, 3}, {{2, 1, 2}, 5}},
         {},
         {{{2, 0, 1}, 5}, {{2, 1, 2}, 3}}},
        {"one point apart: no swap",
         {{{1, 0, 1}, 4}},
         {{{2, 0, 1}, 3}, {{2, 1, 2}, 4}},
         {},
         {{{2, 0, 1}, 3}, {{2, 1, 2}, 4}}},
        {"the strongest already stands on the frontier",
         {{{1, 0, 1}, 4}},
         {{{2, 0, 1}, 6}, {{2, 2, 3}, 3}},
         {},
         {{{2, 0, 1}, 6}, {{2, 2, 3}, 3}}},
        {"never more units than the player has on the field",
         {{{1, 1, 2}, 4}},
         {{{2, 2, 1}, 6}, {{2, 2, 3}, 5}},
         {},
         {{{2, 0, 2}, 6}, {{2, 2, 3}, 5}}},
    };
    for (const auto& c : cases) {
        ClearFieldGrid();
        // Hire takes a fresh unit for every player entry, so the roster is emptied along with the
        // grid.
        ResetAgencyUnits();
        for (const auto& [pos, strength] : c.players) PutPlayer(pos, Hire(fx::Soldier), strength);
        for (const auto& [pos, strength] : c.computers) PutComputer(pos, fx::Police, strength);
        // Holder is separate from Owner: {2, 0, 3} in the third case is held by the player
        // although no unit stands on it.
        for (const auto& pos : c.blueHeld) FieldAt(pos).Holder = PlayerSide;
        EnemyRepositionTurn(view);
        std::vector<std::pair<FieldPos, uint8_t>> found;
        ForEachField([&](FieldPos p, const TBattleField& f) {
            if (f.Owner == ComputerSide) found.push_back({p, f.Strength});
        });
        EXPECT_EQ(found, c.expectedComputers) << c.name;
        // The turn may move the computer's units only; a player's unit must still own its field.
        for (const auto& [pos, strength] : c.players) EXPECT_EQ(FieldAt(pos).Owner, PlayerSide) << c.name;
    }
}

TEST_F(ComputerSideTest, CombatEventLog) {
    CombatSetup.BattleCountry = fx::Delta;
    LogCombatEvent(1, fx::Soldier, 1);
    EXPECT_EQ(MissionEventCount(), 0);
    LogCombatEvent(1, fx::Police, 2);
    // For code 4 the logged value is the battle country, Delta, and not the Alpha passed in.
    LogCombatEvent(4, fx::Alpha, 0);
    ASSERT_EQ(MissionEventCount(), 2);
    EXPECT_EQ(MissionEvents[1].Code, 1);
    EXPECT_EQ(MissionEvents[1].Value, fx::Police);
    EXPECT_EQ(MissionEvents[2].Code, 4);
    EXPECT_EQ(MissionEvents[2].Value, fx::Delta);
    // Raising the count in element 0 makes the log look full without writing the entries. The next
    // event must then be dropped and the count stay as it is.
    MissionEvents[0].Value = MissionEventCapacity;
    LogCombatEvent(1, fx::Police, 2);
    EXPECT_EQ(MissionEventCount(), MissionEventCapacity);
}

// Levels are clamped to 0 .. 5 at both ends: -3 gives 0, while 6 and 127 give 5.
TEST(RankPictures, LevelsAreHeldToTheFivePictures) {
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {3, 3}, {5, 5}, {6, 5}, {127, 5}};
    for (const auto& [level, picture] : cases) EXPECT_EQ(RankPictureLevel(level), picture) << level;
}

}  // namespace
