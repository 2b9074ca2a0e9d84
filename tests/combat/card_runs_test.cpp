// The runs of the unit cards that the battle shows, in the grid's terms: each rule that moves a
// unit tells the view from which place to which its card runs.
#include <gtest/gtest.h>

#include "combat/battle_fields.h"
#include "combat/battle_flow.h"
#include "combat_fixture.h"

namespace {

using Move = RecordingView::Move;
using P = CardPlace;

class CardRuns : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        CombatSetup.CombatKind = 4;
        CombatSetup.Sides[1].HQStrength = 5;
        CombatSetup.Sides[2].HQStrength = 10;
        // The generator takes the value modulo the range asked for, so 99 gives 9 out of 10. Only
        // the first draw is scripted.
        random.script = {99};  // no extra damage point
    }
    // Writes the same strength to the agency record and the field. Index 4 is the urban strength,
    // which goes with CombatKind 4.
    void PutSoldier(FieldPos pos, uint8_t strength) {
        const uint16_t slot = Hire(fx::Soldier);
        AgencyUnits[slot].Strengths[4] = strength;
        PutPlayer(pos, slot, strength);
    }
};

// Each case sends one soldier of strength 14 against the field ahead and compares the whole list
// of runs, so an added or reordered run fails. A defender of 2 gives way, one of 12 holds.
TEST_F(CardRuns, AttacksOfThePlayersUnits) {
    // The numbers are side, line counted from the front, and lane: {2, 0, 1} faces {1, 0, 1}, {2,
    // 1, 1} lies behind it, and from {2, 2, 1} the headquarters is struck.
    const FieldPos blue01{1, 0, 1}, red01{2, 0, 1}, red11{2, 1, 1};
    struct Case {
        const char* name;
        FieldPos attacker;
        uint8_t defenderStrength;  // 0: no defender ahead
        bool blockFallBack;
        std::vector<Move> runs;
    };
    const uint16_t s = fx::Soldier, cop = fx::Police;
    const Case cases[] = {
        {"advance into an empty field", blue01, 0, false, {{s, P::On(blue01), P::On(red01)}}},
        {"the defender is beaten back",
         blue01,
         2,
         false,
         {{s, P::On(blue01), P::ShortOf(red01, PlayerSide)},
          {cop, P::On(red01), P::On(red11)},
          {s, P::ShortOf(red01, PlayerSide), P::On(red01)}}},
        {"the defender is destroyed with no room behind",
         blue01,
         2,
         true,
         {{s, P::On(blue01), P::ShortOf(red01, PlayerSide)}, {s, P::ShortOf(red01, PlayerSide), P::On(red01)}}},
        {"the defender holds",
         blue01,
         12,
         false,
         {{s, P::On(blue01), P::ShortOf(red01, PlayerSide)}, {s, P::ShortOf(red01, PlayerSide), P::On(blue01)}}},
        {"a strike on the computer's headquarters", {2, 2, 1}, 0, false, {{s, P::On({2, 2, 1}), P::AtHeadquarters(2)}}},
    };
    for (const auto& c : cases) {
        ClearFieldGrid();
        view.moves.clear();
        // A draw takes the value off the script, so it is put back for each case.
        random.script = {99};
        PutSoldier(c.attacker, 14);
        if (c.defenderStrength) PutComputer(red01, fx::Police, c.defenderStrength);
        // A unit on the field behind leaves the beaten defender nowhere to go, so no run of the
        // defender is expected.
        if (c.blockFallBack) PutComputer(red11, fx::Police, 3);
        SideAttackPhase(view, PlayerSide);
        EXPECT_EQ(view.moves, c.runs) << c.name;
    }
}

// ShortOf takes the attacker's side, here the computer's. The defender of 9 holds against 14, so
// the attacker's card goes back to its own field.
TEST_F(CardRuns, TheComputersAttackComesFromTheRight) {
    PutSoldier({1, 0, 2}, 9);
    PutComputer({2, 0, 2}, fx::SpecialPolice, 14);
    SideAttackPhase(view, ComputerSide);
    const std::vector<Move> runs = {{fx::SpecialPolice, P::On({2, 0, 2}), P::ShortOf({1, 0, 2}, ComputerSide)},
                                    {fx::SpecialPolice, P::ShortOf({1, 0, 2}, ComputerSide), P::On({2, 0, 2})}};
    EXPECT_EQ(view.moves, runs);
}

// She ends on the field she started from, and no run of the target is expected.
TEST_F(CardRuns, ASecretaryRunsUpToHerTargetAndBack) {
    const uint16_t slot = Hire(fx::Secretary);
    PutPlayer({1, 0, 1}, slot, 4);
    PutComputer({2, 0, 1}, fx::Soldier, 3, 10);
    SideAttackPhase(view, PlayerSide);
    const std::vector<Move> runs = {{fx::Secretary, P::On({1, 0, 1}), P::ShortOf({2, 0, 1}, PlayerSide)},
                                    {fx::Secretary, P::ShortOf({2, 0, 1}, PlayerSide), P::On({1, 0, 1})}};
    EXPECT_EQ(view.moves, runs);
}

TEST_F(CardRuns, SwapsMovesAndTheRunOffTheBattlefield) {
    const FieldPos a{1, 0, 1}, b{1, 1, 2}, empty{1, 2, 3};
    PutSoldier(a, 5);
    const uint16_t police = Hire(fx::Police);
    PutPlayer(b, police, 4);
    // The order keeps two cards from lying on one field: the first waits beside b, the second
    // steps below it, and only then do they take each other's places.
    SwapFieldUnits(view, a, b);
    const std::vector<Move> swap = {{fx::Soldier, P::On(a), P::Beside(b, PlayerSide)},
                                    {fx::Police, P::On(b), P::Below(b)},
                                    {fx::Soldier, P::Beside(b, PlayerSide), P::On(b)},
                                    {fx::Police, P::Below(b), P::On(a)}};
    EXPECT_EQ(view.moves, swap);

    view.moves.clear();
    MoveFieldUnit(view, b, empty, fx::Soldier);
    EXPECT_EQ(view.moves, (std::vector<Move>{{fx::Soldier, P::On(b), P::On(empty)}}));

    view.moves.clear();
    PutComputer({2, 1, 3}, fx::Police, 3);
    // The all-zero target sends the card off the battlefield; the view is told which field it
    // left.
    MoveFieldUnit(view, {2, 1, 3}, {0, 0, 0}, fx::Police);
    EXPECT_EQ(view.moves, (std::vector<Move>{{fx::Police, P::On({2, 1, 3}), P::OffBattlefield({2, 1, 3})}}));
    EXPECT_EQ(FieldAt({2, 1, 3}).UnitId, fx::Police);  // the records stay
}

}  // namespace
