#include "combat/combat_rules.h"

#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "model/random.h"

namespace {

using DamageRules = CombatTest;

struct DamageCase {
    uint8_t attS, attE, defS, defE;
    std::vector<int> draws;  // platform draws 0..99 the roll takes, in order
    int damage;
    int drawsTaken;
};

TEST_F(DamageRules, BandsExtraPointAndRatioRule) {
    const DamageCase cases[] = {
        {5, 0, 5, 0, {50}, 1, 1},     // equal ratings: one point with r <= 50
        {5, 0, 5, 0, {51}, 0, 1},     //
        {4, 0, 5, 0, {40}, 1, 1},     // D = -10: threshold 40
        {4, 0, 5, 0, {41}, 0, 1},     //
        {1, 0, 5, 0, {5}, 1, 1},      // D = -40: threshold 5
        {1, 0, 5, 0, {6}, 0, 1},      //
        {3, 0, 2, 25, {}, 1, 0},      // D = 5, ratio 1.2: base 1, q = 0 draws nothing
        {12, 0, 8, 0, {33}, 3, 1},    // D = 40, P = 150: base 3 + extra (r <= 33) - 1
        {12, 0, 8, 0, {34}, 2, 1},    //
        {5, 30, 5, 0, {20}, 2, 1},    // D = 15: base 1, odd tens extra with r <= 20
        {5, 30, 5, 0, {21}, 1, 1},    //
        {5, 32, 5, 0, {21}, 2, 1},    // D = 16: base 2
        {14, 0, 7, 0, {20}, 5, 1},    // D = 70, P = 200: 5 + 1 - 1
        {14, 0, 7, 0, {21}, 4, 1},    //
        {25, 255, 1, 0, {20}, 6, 1},  // D = 877: the most a roll can take
        {3, 0, 0, 0, {99}, 2, 1},     // defender rated 0: no ratio rule, no failure
    };
    for (const auto& c : cases) {
        random.script.assign(c.draws.begin(), c.draws.end());
        random.draws = 0;
        const int8_t result = RollDamage(c.attS, 7, c.attE, c.defS, 3, c.defE, 0);
        EXPECT_EQ(-result, c.damage) << int(c.attS) << "/" << int(c.attE) << " vs " << int(c.defS) << "/"
                                     << int(c.defE);
        EXPECT_EQ(random.draws, c.drawsTaken) << int(c.attS) << " vs " << int(c.defS);
    }
}

TEST(CaptureRules, ChanceBandEdges) {
    const std::pair<int, int> cases[] = {
        {-200, 8}, {-50, 8}, {-49, 11}, {-40, 11}, {-39, 14}, {-30, 14}, {-29, 16}, {-20, 16}, {-19, 18},
        {-10, 18}, {-9, 20}, {-5, 20},  {-4, 23},  {5, 23},   {6, 26},   {10, 26},  {11, 29},  {20, 29},
        {21, 32},  {30, 32}, {31, 35},  {40, 35},  {41, 39},  {50, 39},  {51, 43},  {800, 43},
    };
    for (const auto& [d, chance] : cases) EXPECT_EQ(CaptureChance(d), chance) << d;
}

TEST_F(DamageRules, CaptureNeverTakesAircraftAndFollowsItsChance) {
    int taken = 0;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RollCapture(20, 0, 200, 1, 0, 0, fx::Fighter), 0);
    const int tries = 3000;
    for (int i = 0; i < tries; ++i) taken += RollCapture(20, 0, 200, 1, 0, 0, fx::Soldier);
    // D far above 51: chance 43 with a roll of 1..99, so 42 rolls in 99 capture.
    EXPECT_NEAR(double(taken) / tries, 42.0 / 99.0, 0.05);
}

TEST(RetreatRules, StrengthCutByGrade) {
    struct Case {
        uint8_t strength, grade, cut;
    };
    const Case cases[] = {{1, 20, 0}, {1, 10, 0}, {2, 20, 1}, {3, 10, 1},  {4, 20, 2},  {5, 10, 1},  {6, 20, 3},
                          {7, 10, 2}, {8, 20, 4}, {9, 10, 2}, {10, 20, 5}, {10, 10, 3}, {20, 20, 5}, {20, 10, 3}};
    for (const auto& c : cases) EXPECT_EQ(RetreatStrengthCut(c.strength, c.grade), c.cut) << int(c.strength);
}

TEST(RetreatRules, LossRowFromRatioAndIntruder) {
    struct Case {
        uint16_t own, computer;
        int deepest, row;
    };
    const Case cases[] = {
        {25, 18, -1, 1}, {25, 19, -1, 2},  // 0.76 exactly joins the higher band
        {10, 12, -1, 2}, {10, 13, -1, 3}, {10, 17, -1, 3}, {10, 18, -1, 4}, {10, 32, -1, 6},
        {10, 33, -1, 7}, {10, 33, 2, 10}, {10, 7, 0, 2},   {10, 7, 1, 3},   {0, 5, -1, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RetreatLossRow(c.own, c.computer, c.deepest), c.row) << c.own << " " << c.computer;
}

using Experience = CombatTest;

TEST_F(Experience, PlayerUnitsGainInTheirSlotComputerUnitsOnTheField) {
    const uint16_t slot = Hire(fx::Soldier);
    AgencyUnits[slot].Experience = 38;
    PutPlayer({1, 0, 1}, slot, 4);
    AddCombatExperience({1, 0, 1}, {0, 4});  // destroyed the defender: 3 points
    EXPECT_EQ(AgencyUnits[slot].Experience, 41);
    EXPECT_EQ(AgencyUnits[slot].Level, 2);
    EXPECT_EQ(FieldAt({1, 0, 1}).Level, 2);
    EXPECT_EQ(FieldAt({1, 0, 1}).Experience, 0);

    PutComputer({2, 0, 1}, fx::Soldier, 4, 19);
    AddCombatExperience({2, 0, 1}, {2, 1});
    EXPECT_EQ(FieldAt({2, 0, 1}).Experience, 20);
    EXPECT_EQ(FieldAt({2, 0, 1}).Level, 1);
    AddCombatExperience({2, 0, 1}, {2, 0});
    AddCombatExperience({2, 0, 1}, {1, 5});
    EXPECT_EQ(FieldAt({2, 0, 1}).Experience, 22);
}

using Retreat = CombatTest;

TEST_F(Retreat, NothingHappensWithoutComputerUnits) {
    CombatSetup.CombatKind = 4;
    const uint16_t slot = Hire(fx::Soldier);
    AgencyUnits[slot].Strengths[4] = 2;
    PutPlayer({1, 0, 1}, slot, 2);
    ApplyRetreatLosses();
    EXPECT_EQ(AgencyUnits[slot].UnitId, fx::Soldier);
    EXPECT_EQ(AgencyUnits[slot].Strengths[4], 2);
}

TEST_F(Retreat, WithoutOwnUnitsTheHeadquartersUnitDropsToOne) {
    ClearFieldGrid();
    PutComputer({2, 0, 1}, fx::Soldier, 4);
    CombatSetup.CombatKind = 4;
    ApplyRetreatLosses();
    EXPECT_EQ(AgencyUnits[0].Strengths[4], 1);
    EXPECT_EQ(AgencyUnits[0].Strengths[3], 5);

    const uint16_t plane = Hire(fx::CargoPlane);
    CombatSetup.CombatKind = 5;
    CombatSetup.Sides[1].CargoPlaneSlot = uint8_t(plane);
    ApplyRetreatLosses();
    EXPECT_EQ(AgencyUnits[plane].Strengths[5], 1);
    EXPECT_EQ(AgencyUnits[0].Strengths[5], 5);
}

TEST_F(Retreat, GradesCutOrDestroyThePickedUnits) {
    struct Case {
        uint8_t unitStrength, computerStrength;
        bool destroyed;
        uint8_t left;
    };
    // One own unit at strength s (level 0) against one computer unit: the ratio picks the row.
    const Case cases[] = {
        {3, 5, false, 2},   // ratio 1.67: row 3, first grade 20: 3 - 1
        {10, 5, false, 7},  // ratio 0.5: row 1, grade 10: 10 - 3
        {2, 9, true, 0},    // ratio 4.5: row 7, first grade 30
        {1, 1, true, 0},    // strength 1 is lost whatever the grade
    };
    for (const auto& c : cases) {
        ClearFieldGrid();
        ResetAgencyUnits();
        CombatSetup.CombatKind = 4;
        const uint16_t slot = Hire(fx::Soldier);
        AgencyUnits[slot].Strengths[4] = c.unitStrength;
        PutPlayer({1, 0, 2}, slot, c.unitStrength);
        PutComputer({2, 0, 2}, fx::Soldier, c.computerStrength);
        ApplyRetreatLosses();
        EXPECT_EQ(AgencyUnits[slot].UnitId == 0, c.destroyed) << int(c.unitStrength);
        if (!c.destroyed) {
            EXPECT_EQ(AgencyUnits[slot].Strengths[4], c.left) << int(c.unitStrength);
        }
    }
}

TEST_F(Retreat, PicksDistinctUnitsUpToTheRowCount) {
    ClearFieldGrid();
    CombatSetup.CombatKind = 4;
    std::vector<uint16_t> slots;
    for (uint8_t l = 1; l <= 3; ++l) {
        slots.push_back(Hire(fx::Soldier));
        AgencyUnits[slots.back()].Strengths[4] = 10;
        PutPlayer({1, 1, l}, slots.back(), 3);
    }
    // Own 9, computer 11: ratio 1.22, row 2 (two light losses); the computer unit in the blue
    // front row adds one: row 3, grades 20, 10, 10 on three distinct units.
    PutComputer({1, 0, 1}, fx::Soldier, 11);
    random.script = {2, 2, 0};
    ApplyRetreatLosses();
    std::vector<int> strengths;
    for (uint16_t s : slots) strengths.push_back(AgencyUnits[s].Strengths[4]);
    EXPECT_EQ(strengths, (std::vector<int>{7, 7, 5}));
}

}  // namespace

namespace {

// The tick count at which the capture roll of the current game clock comes out as r.
uint32_t TickGivingCaptureRoll(int r) {
    const uint32_t salt = GameState.Day + GameState.Hour + 7u * GameState.Minute;
    for (uint32_t tick = 0;; ++tick) {
        RandomSeed(tick + salt);
        if (RandomRange(1, 100) == r) return tick;
    }
}

using CaptureRoll = CombatTest;

TEST_F(CaptureRoll, BandEdgesWithForcedRolls) {
    struct Case {
        uint16_t attS, attE, defS, defE;  // ratings give the difference d
        int roll;
        uint8_t captured;
    };
    const Case cases[] = {
        {1, 0, 6, 0, 8, 0},    // d = -50: chance 8
        {1, 10, 6, 0, 8, 1},   // d = -49: chance 11
        {5, 10, 5, 0, 23, 0},  // d = 5: chance 23
        {6, 0, 5, 8, 23, 1},   // d = 6: chance 26
        {10, 0, 5, 0, 39, 0},  // d = 50: chance 39
        {10, 1, 5, 0, 39, 1},  // d = 51: chance 43
        {10, 1, 5, 0, 42, 1},  //
        {10, 1, 5, 0, 43, 0},  //
    };
    for (const auto& c : cases) {
        platform::VirtualClock forced(TickGivingCaptureRoll(c.roll), 0);
        platform::SetClock(&forced);
        EXPECT_EQ(RollCapture(c.attS, 0, c.attE, c.defS, 0, c.defE, fx::Soldier), c.captured)
            << c.attS << "/" << c.attE << " vs " << c.defS << "/" << c.defE << " roll " << c.roll;
        platform::SetClock(&clock);
    }
}

}  // namespace
