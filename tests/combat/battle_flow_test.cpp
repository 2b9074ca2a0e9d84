/*
 * Runs the battle rules against the game's global state and reads the results back from that
 * state: the field grid, the agency's unit table, CombatSetup, GameState and the mission's groups
 * and events. A fixture sets up a battle of kind 4, puts units straight onto the grid and can
 * script the random draws, so that damage can be worked out by hand. The first tests run one
 * side's attack phase or a single capture, later ones whole turns with FightTurn, and the last
 * ones the sale after a battle, the titles, deployment and moves. Because the state is global,
 * loops over cases have to rebuild whatever an earlier case changed.
 */
#include "combat/battle_flow.h"

#include <gtest/gtest.h>

#include "combat/combat_outcome.h"
#include "combat/combat_rules.h"
#include "combat_fixture.h"
#include "model/game_clock.h"
#include "model/mission_events.h"

namespace {

// Positions are written {block, depth, lane}. Block 1 is the player's blue side and block 2 the
// computer's red side, depth 0 is the front row and 2 the rear, and lanes run from 1 to 3. A
// player's unit therefore goes up a lane as {1,2,n}, {1,1,n}, {1,0,n}, {2,0,n}, {2,1,n}, {2,2,n},
// and after that comes the enemy headquarters.
class BattleFlow : public CombatTest {
protected:
    void SetUp() override {
        // The base set-up runs first so that the values below are laid over it.
        CombatTest::SetUp();
        CombatSetup.AttackCode = 43;
        CombatSetup.CombatKind = 4;
        CombatSetup.AttackSubcode = 43;
        CombatSetup.BattleCountry = fx::Alpha;
        // Sides is indexed by side, 1 for the agency and 2 for the enemy. Tests below count from
        // these two numbers, such as 10 - 3 = 7 after a strike.
        CombatSetup.Sides[1].HQStrength = 5;
        CombatSetup.Sides[2].HQStrength = 10;
    }
    // Hires a unit and puts it on the grid with the same strength in both places: the field, and
    // entry 4 of the slot's strengths, which matches CombatKind 4. It goes around DeployUnit, so a
    // test can start a unit inside the red block, where DeployUnit would refuse it.
    uint16_t HireAt(FieldPos pos, uint16_t unitId, uint8_t strength) {
        const uint16_t slot = Hire(unitId);
        AgencyUnits[slot].Strengths[4] = strength;
        PutPlayer(pos, slot, strength);
        return slot;
    }
};

struct AttackScenario {
    const char* name;
    uint8_t attackerStrength;
    FieldPos attacker;
    // 0 means no defender: none is placed, and the checks on the defender are skipped.
    uint8_t defenderStrength;
    FieldPos defender;
    bool blockFallBack;  // a second computer unit stands behind the defender
    // What the lane shows afterwards.
    FieldPos attackerEnds;
    // When true, the two fields below are not read, since no defender is left to look for.
    bool defenderDestroyed;
    FieldPos defenderEnds;
    uint8_t defenderStrengthAfter;
};

// Covers what can happen to a lane when the player attacks. A defender that is beaten but has a
// free field behind it comes back there with strength 1; with that field taken, or from the rear
// row, it is destroyed. In both cases the attacker takes the field it won. In the last row the
// defender only drops from 12 to 10, so neither unit moves.
TEST_F(BattleFlow, PlayerAttackScenarios) {
    const AttackScenario cases[] = {
        {"advance into an empty field", 9, {1, 0, 1}, 0, {}, false, {2, 0, 1}, false, {}, 0},
        {"beaten back to the field behind", 14, {1, 0, 1}, 2, {2, 0, 1}, false, {2, 0, 1}, false, {2, 1, 1}, 1},
        {"destroyed when there is no room behind", 14, {1, 0, 1}, 2, {2, 0, 1}, true, {2, 0, 1}, true, {}, 0},
        {"destroyed in the rear row", 14, {2, 1, 2}, 2, {2, 2, 2}, false, {2, 2, 2}, true, {}, 0},
        {"damaged and holding", 14, {1, 0, 3}, 12, {2, 0, 3}, false, {1, 0, 3}, false, {2, 0, 3}, 10},
    };
    for (const auto& c : cases) {
        ClearFieldGrid();
        // Events left from an earlier case would upset the exact counts of 1 and 0 expected below.
        ResetMissionEvents();
        const uint16_t slot = HireAt(c.attacker, fx::Soldier, c.attackerStrength);
        if (c.defenderStrength) PutComputer(c.defender, fx::Police, c.defenderStrength);
        // Ahead is seen from the player, so for a defender at {2,0,1} this is {2,1,1}, the field
        // it would fall back to.
        if (c.blockFallBack) PutComputer(NextFieldAhead(c.defender, PlayerSide), fx::Police, 3);
        random.script = {99};  // no extra damage point: 14 against the police takes 5
        SideAttackPhase(view, PlayerSide);

        const TBattleField& a = FieldAt(c.attackerEnds);
        EXPECT_EQ(a.Owner, PlayerSide) << c.name;
        EXPECT_EQ(a.AgencySlot, slot) << c.name;
        // Holder is checked apart from Owner because the two can differ: an enemy unit may stand
        // on a field the player still holds, as the move test below sets up.
        EXPECT_EQ(a.Holder, PlayerSide) << c.name;
        if (!(c.attackerEnds == c.attacker)) {
            EXPECT_EQ(FieldAt(c.attacker).UnitId, 0) << c.name;
            EXPECT_EQ(FieldAt(c.attacker).Owner, NoOwner) << c.name;
        }
        if (c.defenderStrength == 0) continue;
        if (c.defenderDestroyed) {
            // A destroyed computer unit leaves one event carrying its unit id. Entries count from
            // 1, so the first one is read at index 1.
            ASSERT_EQ(MissionEventCount(), 1) << c.name;
            EXPECT_EQ(MissionEvents[1].Code, 1) << c.name;
            EXPECT_EQ(MissionEvents[1].Value, fx::Police) << c.name;
        } else {
            // Being driven back or damaged is not logged; only destruction is.
            EXPECT_EQ(MissionEventCount(), 0) << c.name;
            const TBattleField& d = FieldAt(c.defenderEnds);
            EXPECT_EQ(d.UnitId, fx::Police) << c.name;
            EXPECT_EQ(d.Owner, ComputerSide) << c.name;
            EXPECT_EQ(d.Strength, c.defenderStrengthAfter) << c.name;
        }
    }
}

TEST_F(BattleFlow, ComputerDamageReachesTheAgencySlot) {
    const uint16_t slot = HireAt({1, 0, 2}, fx::Soldier, 9);
    PutComputer({2, 0, 2}, fx::SpecialPolice, 14);
    random.script = {99};
    SideAttackPhase(view, ComputerSide);
    // 140 against 90: base 4, no extra point, one less by the ratio; the soldier holds with 6,
    // and its slot with it.
    EXPECT_EQ(FieldAt({1, 0, 2}).Strength, 6);
    // The strength is kept twice, on the grid and in the unit's slot. If damage reached only the
    // grid, the soldier would leave the battle with its old 9.
    EXPECT_EQ(AgencyUnits[slot].Strengths[4], 6);
    // The defender held, so the striker stays on its own field.
    EXPECT_EQ(FieldAt({2, 0, 2}).UnitId, fx::SpecialPolice);
}

// The soldier stands in the agency's rear row with no field to fall back to, so it is destroyed
// instead of surviving with strength 1. Its slot is freed by setting UnitId to 0, and the striker
// moves onto its field. Unlike the loss of a computer unit, this leaves no mission event.
TEST_F(BattleFlow, DestroyedPlayerUnitLeavesTheAgencyAndIsNotLogged) {
    const uint16_t slot = HireAt({1, 2, 1}, fx::Soldier, 2);
    PutComputer({1, 1, 1}, fx::SpecialPolice, 14);
    random.script = {99};
    SideAttackPhase(view, ComputerSide);
    EXPECT_EQ(AgencyUnits[slot].UnitId, 0);
    EXPECT_EQ(FieldAt({1, 2, 1}).UnitId, fx::SpecialPolice);
    EXPECT_EQ(MissionEventCount(), 0);
}

// Whether a capture succeeds is left to chance and no draw is scripted here. The 40 trials
// therefore only prove that both outcomes happen; they do not pin down a rate.
TEST_F(BattleFlow, SecretaryTriesCapturesAndNeverAdvances) {
    int captured = 0;
    for (int trial = 0; trial < 40; ++trial) {
        ClearFieldGrid();
        ResetAgencyUnits();
        AddAgencyUnit(fx::Boss, BossSlotMode, 0);
        const uint16_t slot = HireAt({1, 0, 1}, fx::Secretary, 4);
        // The last argument, 10, is what a captured unit must show as its Experience in the
        // agency's table.
        PutComputer({2, 0, 1}, fx::Soldier, 3, 10);
        SideAttackPhase(view, PlayerSide);
        EXPECT_EQ(FieldAt({1, 0, 1}).AgencySlot, slot);
        const TBattleField& t = FieldAt({2, 0, 1});
        EXPECT_EQ(t.UnitId, fx::Soldier);
        // Success or failure, the attempt does no damage: the target keeps its 3 and its field,
        // and the secretary keeps hers.
        EXPECT_EQ(t.Strength, 3);
        if (t.Owner == PlayerSide) {
            ++captured;
            EXPECT_EQ(t.Holder, PlayerSide);
            // A captured unit gets an agency slot of its own, and the field's AgencySlot leads to
            // it. CapturedMark is what the sale after the battle looks at.
            const TAgencyUnit& u = AgencyUnits[t.AgencySlot];
            EXPECT_EQ(u.UnitId, fx::Soldier);
            EXPECT_EQ(u.CapturedMark, 1);
            EXPECT_EQ(u.Experience, 10);
            EXPECT_EQ(u.Strengths[4], 3);
        } else {
            EXPECT_EQ(t.Owner, ComputerSide);
        }
    }
    EXPECT_GT(captured, 0);
    EXPECT_LT(captured, 40);
}

TEST_F(BattleFlow, CaptureWithEveryAgencySlotTakenFailsAndWritesNothing) {
    // Fills the slots from 1 upwards; slot 0 is the boss's and is not for hire.
    for (int s = 1; s <= AgencyUnitSlotCount; ++s) Hire(fx::Soldier);
    PutComputer({2, 0, 1}, fx::Police, 3);
    const auto before = AgencyUnits;
    EXPECT_FALSE(CaptureUnit(PlayerSide, {2, 0, 1}));
    EXPECT_EQ(FieldAt({2, 0, 1}).Owner, ComputerSide);
    // The scan starts at slot 0 and includes the index AgencyUnitTableSize, so a unit written
    // outside the hired range would show up too.
    for (int s = 0; s <= AgencyUnitTableSize; ++s) EXPECT_EQ(AgencyUnits[size_t(s)].UnitId, before[size_t(s)].UnitId);
}

TEST_F(BattleFlow, AUniqueUnitTheAgencyOwnsIsNotCapturedASecondTime) {
    // The enemy force fields the same lawyer twice: the first capture takes her, the second fails
    // and leaves her to the computer, so the agency owns her once.
    PutComputer({2, 0, 1}, fx::Lawyer, 3);
    PutComputer({2, 0, 2}, fx::Lawyer, 3);
    EXPECT_TRUE(CaptureUnit(PlayerSide, {2, 0, 1}));
    // The capture changes the catalogue entry as well as the slot, which records that the agency
    // now has this unique unit.
    EXPECT_EQ(UnitCatalogue[fx::Lawyer].Availability, AvailabilityOwnedReserved);
    EXPECT_FALSE(CaptureUnit(PlayerSide, {2, 0, 2}));
    EXPECT_EQ(FieldAt({2, 0, 2}).Owner, ComputerSide);
    int owned = 0;
    // Each comparison adds 0 or 1, so this counts the slots that hold the lawyer.
    for (int s = 0; s <= AgencyUnitTableSize; ++s) owned += AgencyUnits[size_t(s)].UnitId == fx::Lawyer;
    EXPECT_EQ(owned, 1);
}

TEST_F(BattleFlow, ComputerCaptureTakesTheUnitFromTheAgency) {
    // The captured unit is numbered 240 + its level, within the 240..255 of a computer unit.
    const struct {
        // Levels above 15 would run past the range, so the number stops at the top: 240 + 4 = 244,
        // but 240 + 40 = 280 becomes 255.
        int8_t level;
        uint16_t number;
    } cases[] = {{0, 240}, {4, 244}, {15, 255}, {40, 255}, {127, 255}};
    for (const auto& c : cases) {
        const uint16_t slot = HireAt({1, 0, 1}, fx::Soldier, 4);
        FieldAt({1, 0, 1}).Level = c.level;
        EXPECT_TRUE(CaptureUnit(ComputerSide, {1, 0, 1}));
        EXPECT_EQ(AgencyUnits[slot].UnitId, 0);
        const TBattleField& f = FieldAt({1, 0, 1});
        EXPECT_EQ(f.Owner, ComputerSide);
        EXPECT_EQ(f.Holder, ComputerSide);
        // AgencySlot has changed meaning here: it carries the computer's number for the unit, no
        // longer the slot just freed. The level is cast to int because an int8_t would be printed
        // as a character.
        EXPECT_EQ(f.AgencySlot, c.number) << int(c.level);
        ClearFieldGrid();
    }
}

// A player's unit in the red rear row has only the headquarters ahead and strikes it without
// leaving its field. The first phase takes 10 - 3 = 7 and the battle goes on; the second brings
// the headquarters to 0 and ends it.
TEST_F(BattleFlow, HeadquartersStrikeLowersTheBoxAndCanEndTheHalfTurn) {
    const uint16_t slot = HireAt({2, 2, 1}, fx::Soldier, 14);
    const uint16_t other = HireAt({1, 0, 2}, fx::Soldier, 5);
    random.script = {0};  // 140 against 110: base 2 and the extra point
    SideAttackPhase(view, PlayerSide);
    EXPECT_EQ(CombatSetup.Sides[2].HQStrength, 7);
    // The strike earns one point of experience, which is not yet enough for a level.
    EXPECT_EQ(AgencyUnits[slot].Experience, 1);
    EXPECT_EQ(AgencyUnits[slot].Level, 0);
    EXPECT_EQ(FieldAt({2, 2, 1}).AgencySlot, slot);
    EXPECT_EQ(CombatSetup.BattleResult, 0);
    EXPECT_EQ(FieldAt({2, 0, 2}).AgencySlot, other);  // lane 2 advanced

    CombatSetup.Sides[2].HQStrength = 2;
    SideAttackPhase(view, PlayerSide);
    EXPECT_EQ(CombatSetup.Sides[2].HQStrength, 0);
    EXPECT_EQ(CombatSetup.BattleResult, ResultEnemyLost);
    // Lane 1 acts before lane 2. Once its strike decides the battle the phase stops; otherwise
    // this unit would have gone on to the empty field {2,1,2}.
    EXPECT_EQ(FieldAt({2, 0, 2}).AgencySlot, other);  // lane 2 did not act again
}

// The same breakthrough as above gives a different result once EnemyStrikesFirst is set: the enemy
// counts as retreated, not as beaten.
TEST_F(BattleFlow, BreakthroughAgainstAFirstStrikerIsARetreat) {
    CombatSetup.EnemyStrikesFirst = 1;
    CombatSetup.Sides[2].HQStrength = 1;
    HireAt({2, 2, 3}, fx::Soldier, 14);
    SideAttackPhase(view, PlayerSide);
    EXPECT_EQ(CombatSetup.Sides[2].HQStrength, 0);
    EXPECT_EQ(CombatSetup.BattleResult, ResultEnemyRetreated);
}

// The agency's strike on a first striker's headquarters: the first striker retreats and stands,
// unless it is a mission group whose headquarters the strike brought to 0; that group is beaten,
// cleared and the mission's goal checked (an aggressive target could otherwise never fall).
TEST_F(BattleFlow, HeadquartersStrikeOnAFirstStriker) {
    struct Case {
        const char* name;
        uint16_t code;
        // Index into MissionGroups; 0 names no group, even though group 1 is filled in for every
        // case.
        uint8_t group;
        uint8_t strikesFirst;
        uint8_t headquarters;
        uint8_t result;
        // Expected MissionResult: 1 only where the group is beaten, because its leader is the
        // mission's target.
        int8_t mission;
    };
    const Case cases[] = {
        {"criminals struck to 0 retreat", 43, 0, 1, 1, ResultEnemyRetreated, 0},
        {"a first striking group struck to 0 is beaten", 304, 1, 1, 1, ResultEnemyLost, 1},
        {"a first striking group left standing retreats", 304, 1, 1, 10, ResultEnemyRetreated, 0},
        {"a group not named by the set-up retreats", 304, 0, 1, 1, ResultEnemyRetreated, 0},
        {"a defending group struck to 0 is beaten", 304, 1, 0, 1, ResultEnemyLost, 1},
        {"a defending group left standing fights on", 304, 1, 0, 10, ResultUndecided, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearFieldGrid();
        ResetAgencyUnits();
        CombatSetup.AttackCode = c.code;
        CombatSetup.GroupIndex = c.group;
        CombatSetup.EnemyStrikesFirst = c.strikesFirst;
        CombatSetup.Sides[2].HQStrength = c.headquarters;
        // An undecided turn moves Turn on, and the tenth ends in a draw, so each case starts again
        // from 1.
        CombatSetup.Turn = 1;
        // A beaten group is cleared, so it has to be rebuilt before the next case.
        MissionGroups[1] = TMissionGroup{};
        MissionGroups[1].Kind = 41;
        MissionGroups[1].Leader = fx::Leader;
        MissionGroups[1].Location = fx::Alpha;
        MissionGroups[1].Aggressive = c.strikesFirst;
        GameState.MissionType = MissionFindAndDestroy;
        GameState.GoalTarget = fx::Leader;
        GameState.GoalAmount = 1;
        GameState.MissionResult = 0;
        HireAt({2, 2, 3}, fx::Soldier, 14);
        random.script = {99};  // no extra damage point: 14 against a headquarters of 10 takes 2
        // The computer has no unit on the grid, so only the soldier's strike can decide the turn,
        // whichever half comes first. A headquarters of 1 falls to 0, while one of 10 is left with
        // 8.
        const TurnEnd end = FightTurn(view);
        EXPECT_EQ(CombatSetup.BattleResult, c.result);
        // A retreat ends the battle just as a defeat does; only an undecided result lets it
        // continue.
        EXPECT_EQ(end, c.result == ResultUndecided ? TurnEnd::Continue : TurnEnd::Decided);
        EXPECT_EQ(GameState.MissionResult, c.mission);
        const bool beaten = c.result == ResultEnemyLost;
        EXPECT_EQ(MissionGroups[1].Leader, beaten ? 0 : fx::Leader);
        EXPECT_EQ(MissionGroups[1].Location, beaten ? 0 : fx::Alpha);
    }
}

// With no units on the field nothing can be decided, so the turn limit ends the battle. Each turn
// takes ten minutes, which brings 8:00 to 9:40, and draws the status strip once for each half, 20
// times in all.
TEST_F(BattleFlow, TenTurnsWithoutDecisionAreADrawAndTakeHundredMinutes) {
    CombatSetup.Turn = 1;
    GameState.Hour = 8;
    TurnEnd end = TurnEnd::Continue;
    int turns = 0;
    // The limit of 20 makes a missing draw fail the test instead of looping forever.
    while (end == TurnEnd::Continue && turns < 20) {
        end = FightTurn(view);
        ++turns;
    }
    EXPECT_EQ(end, TurnEnd::Draw);
    EXPECT_EQ(turns, 10);
    EXPECT_EQ(GameState.Hour, 9);
    EXPECT_EQ(GameState.Minute, 40);
    EXPECT_EQ(view.codes, (std::vector<int32_t>{115}));
    EXPECT_EQ(view.statusStrips, 20);
    EXPECT_EQ(AgencyUnits[0].Strengths[4], 5);  // the boss's headquarters strength written back
    EXPECT_EQ(GameState.MissionResult, 0);
}

// Nobody strikes in this turn. The headquarters already at 0 is found only by the check after the
// tenth turn, which turns the draw into a lost mission.
TEST_F(BattleFlow, HeadquartersAtZeroAfterTenTurnsLoses) {
    CombatSetup.Sides[1].HQStrength = 0;
    CombatSetup.Turn = 10;
    EXPECT_EQ(FightTurn(view), TurnEnd::Decided);
    EXPECT_EQ(GameState.MissionResult, -1);
    EXPECT_EQ(view.codes, (std::vector<int32_t>{115, 201}));
}

TEST_F(BattleFlow, DecisionInTheFirstHalfSkipsTheSecond) {
    CombatSetup.EnemyStrikesFirst = 1;
    CombatSetup.Sides[1].HQStrength = 1;
    // The agency's rear row, from where the unit strikes the headquarters directly; a strength of
    // 1 cannot withstand it.
    PutComputer({1, 2, 1}, fx::SpecialPolice, 14);
    EXPECT_EQ(FightTurn(view), TurnEnd::Decided);
    EXPECT_EQ(CombatSetup.BattleResult, ResultAgencyLost);
    EXPECT_EQ(view.statusStrips, 1);  // the player's half never came
    EXPECT_EQ(CombatSetup.Turn, 1);
    EXPECT_EQ(GameState.MissionResult, -1);
}

TEST_F(BattleFlow, SaleAfterBattleSellsOnlyUnitsThatGiveRoomBack) {
    // Slot order: a cargo plane first, whose sale would take room away, then two soldiers.
    const uint16_t plane = Hire(fx::CargoPlane);
    const uint16_t s1 = Hire(fx::Soldier);
    const uint16_t s2 = Hire(fx::Soldier);
    const uint16_t fighter = Hire(fx::Fighter);
    // Set after the hires, so the starting shortage is exactly 100 whatever was hired. Each
    // soldier gives back 90: the first sale leaves -10, still short, and the second leaves 80,
    // where selling stops.
    GameState.FreeCargo = -100;
    GameState.Cash = 0;
    const auto sold = SellExcessUnits(view);
    EXPECT_EQ(sold, (std::vector<uint16_t>{fx::Soldier, fx::Soldier}));
    EXPECT_EQ(AgencyUnits[plane].UnitId, fx::CargoPlane);
    EXPECT_EQ(AgencyUnits[fighter].UnitId, fx::Fighter);
    EXPECT_EQ(AgencyUnits[s1].UnitId, 0);
    EXPECT_EQ(AgencyUnits[s2].UnitId, 0);
    EXPECT_EQ(GameState.FreeCargo, 80);
    EXPECT_EQ(GameState.Cash, 2400);
    ASSERT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(view.messages[0], "No free capacity for:Private\r\nUnit sold for 1,200$");
}

// In a station battle the limit is the number of units the station keeps, not the free cargo. Four
// units stand where two may stay, so two go: the captured bodyguard first, although it has the
// last slot, and then the soldier as the first in slot order.
TEST_F(BattleFlow, SaleAtAStationKeepsItsCapacityAndPrefersCapturedUnits) {
    OccupyStation(fx::Alpha, 1, 1);  // a Cell keeps two units
    CombatSetup.StationBattle = 1;
    const uint16_t a = Hire(fx::Soldier, fx::Alpha);
    const uint16_t b = Hire(fx::Police, fx::Alpha);
    const uint16_t c = Hire(fx::Criminal, fx::Alpha);
    const uint16_t d = Hire(fx::Bodyguard, fx::Alpha);
    AgencyUnits[d].CapturedMark = 1;
    const auto sold = SellExcessUnits(view);
    EXPECT_EQ(sold, (std::vector<uint16_t>{fx::Bodyguard, fx::Soldier}));
    EXPECT_EQ(AgencyUnits[a].UnitId, 0);
    EXPECT_EQ(AgencyUnits[b].UnitId, fx::Police);
    EXPECT_EQ(AgencyUnits[c].UnitId, fx::Criminal);
    EXPECT_EQ(view.messages[0], "No free capacity for:Bodyguard\r\nin Alpha Cell\r\nUnit sold for 2,000$");
    // The marks last only until this sale; units that stay are ordinary units afterwards.
    for (int s = 1; s <= AgencyUnitSlotCount; ++s) EXPECT_EQ(AgencyUnits[size_t(s)].CapturedMark, 0);
}

// Shows that the wording follows the kind and subcode when the attack code is above 200: 205 with
// subcode 51 reads like the plain air attack 53. Subcodes 27 and 48 add a suffix and name the
// defender instead of the attacker.
TEST_F(BattleFlow, TitlesByKindSubcodeAndStationCode) {
    struct Case {
        uint16_t code;
        uint8_t kind, subcode;
        const char* title;
        const char* line;
    };
    const Case cases[] = {
        {21, 2, 21, "Legal Combat", "Attacker: Lawyers of Alpha"},
        {31, 3, 31, "Army Combat", "Attacker: Army of Alpha"},
        {45, 4, 45, "Urban Combat", "Attacker: AntiDrug Team of Alpha"},
        {53, 5, 53, "Air Combat", "Attacker: Air Force of Alpha"},
        {27, 2, 27, "Legal Combat - Negotiations", "Defender: Alpha Legal Officials"},
        {48, 4, 48, "Urban Combat - Political Elimination", "Defender: Alpha Politician"},
        {205, 5, 51, "Air Combat", "Attacker: Air Force of Alpha"},
        {201, 1, 11, "Sex Combat", "Attacker: Girls of Alpha"},
        {206, 4, 43, "Urban Combat", "Attacker: Criminals of Alpha"},
    };
    for (const auto& c : cases) {
        CombatSetup.AttackCode = c.code;
        CombatSetup.CombatKind = c.kind;
        CombatSetup.AttackSubcode = c.subcode;
        const CombatTitle t = GetCombatTitle();
        EXPECT_EQ(t.Title, c.title) << c.code;
        EXPECT_EQ(t.Line, c.line) << c.code;
    }
    MissionGroups[3].Leader = fx::Leader;
    MissionGroups[3].Aggressive = 1;
    // Once the set-up names a group, its leader replaces the country's force in the line.
    // CombatKind is still 4 from the last row, yet the title becomes Army Combat, so here it
    // follows subcode 31.
    CombatSetup.GroupIndex = 3;
    CombatSetup.AttackSubcode = 31;
    EXPECT_EQ(GetCombatTitle().Line, "Attacker:Leader");
    EXPECT_EQ(GetCombatTitle().Title, "Army Combat");
}

TEST_F(BattleFlow, DeploymentOffersUnitsByPlaceAndKind) {
    const uint16_t soldier = Hire(fx::Soldier);
    const uint16_t lawyer = Hire(fx::Lawyer);
    const uint16_t secretary = Hire(fx::Secretary);
    // Kept at a station, so it is missing from the trays below until the battle is fought at that
    // station.
    const uint16_t kept = Hire(fx::Police, fx::Beta);
    const uint16_t plane = Hire(fx::CargoPlane);
    const uint16_t bigPlane = Hire(fx::BigCargoPlane);
    const uint16_t fighter = Hire(fx::Fighter);
    struct Case {
        uint8_t kind;
        std::vector<uint16_t> tray;
    };
    const Case cases[] = {
        {1, {}},
        {2, {lawyer, secretary}},
        {3, {soldier}},
        {4, {soldier, secretary}},
        {5, {plane, fighter}},  // the smaller plane: the bigger one carries the agency
    };
    for (const auto& c : cases) {
        CombatSetup.CombatKind = c.kind;
        // The tray lists slots in ascending order, and building it also stores its size in
        // DeployableCount.
        EXPECT_EQ(BuildDeployList(), c.tray) << int(c.kind);
        EXPECT_EQ(CombatSetup.DeployableCount, c.tray.size());
    }
    (void)bigPlane;
    CombatSetup.CombatKind = 2;
    CombatSetup.StationBattle = 1;
    CombatSetup.BattleCountry = fx::Beta;
    EXPECT_TRUE(BuildDeployList().empty());  // the police keep no legal strength
    CombatSetup.CombatKind = 4;
    EXPECT_EQ(BuildDeployList(), (std::vector<uint16_t>{kept}));

    CombatSetup.StationBattle = 0;
    EXPECT_EQ(DeployUnit(view, secretary, {2, 0, 1}).Text, "YOU CAN PLACE UNITS ONLY IN BLUE FIELDS ON LEFT SIDE");
    // DeployUnit goes by the set-up as it now stands: the last tray built above held only the
    // station's unit, yet the secretary is accepted once StationBattle is 0 again.
    EXPECT_TRUE(DeployUnit(view, secretary, {1, 1, 1}).IsDone());
    EXPECT_EQ(FieldAt({1, 1, 1}).Strength, 4);  // a secretary fights with her women's strength
    EXPECT_EQ(DeployUnit(view, soldier, {1, 1, 1}).Text, "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD");
    EXPECT_TRUE(DeployUnit(view, soldier, {1, 0, 1}).IsDone());
    // Moving onto a field with another of the player's units swaps the two instead of being
    // refused.
    EXPECT_TRUE(MovePlayerUnit(view, {1, 0, 1}, {1, 1, 1}).IsDone());
    EXPECT_EQ(FieldAt({1, 1, 1}).AgencySlot, soldier);
    EXPECT_EQ(FieldAt({1, 0, 1}).AgencySlot, secretary);
    PutComputer({2, 0, 2}, fx::Police, 3);
    EXPECT_EQ(MovePlayerUnit(view, {1, 0, 1}, {2, 1, 2}).Text, "YOU CAN ONLY MOVE UNITS ON BLUE FIELDS");
    // The unit picked up is checked too: the target is an empty blue field, but the unit belongs
    // to the computer.
    EXPECT_EQ(MovePlayerUnit(view, {2, 0, 2}, {1, 2, 2}).Text, "YOU CANT MOVE ENEMY UNITS");
}

// Separates the three answers. Refused carries a text for the player, while Unchanged is silent
// and means there was nothing to do, for example because the drop hit lane 0, which is no field.
TEST_F(BattleFlow, DeployUnitAnswersPlacedRefusedOrNothing) {
    const uint16_t soldier = Hire(fx::Soldier);
    const uint16_t placed = Hire(fx::Police);
    const uint16_t elsewhere = Hire(fx::Police, fx::Beta);  // kept at a station, not in the tray
    ASSERT_TRUE(DeployUnit(view, placed, {1, 1, 1}).IsDone());
    struct Case {
        const char* name;
        uint16_t slot;
        FieldPos field;
        ActionStatus status;
        const char* text;
    };
    const Case cases[] = {
        {"an empty blue field", soldier, {1, 2, 3}, ActionStatus::Done, ""},
        {"a red field",
         soldier,
         {2, 0, 1},
         ActionStatus::Refused,
         "YOU CAN PLACE UNITS ONLY IN BLUE FIELDS ON LEFT SIDE"},
        {"an occupied field", soldier, {1, 1, 1}, ActionStatus::Refused, "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD"},
        {"a unit the tray does not offer", elsewhere, {1, 0, 2}, ActionStatus::Unchanged, ""},
        {"a unit already deployed", placed, {1, 0, 2}, ActionStatus::Unchanged, ""},
        {"no field under the drop", soldier, {1, 0, 0}, ActionStatus::Unchanged, ""},
    };
    for (const auto& c : cases) {
        const auto before = BattleFields;
        const ActionResult r = DeployUnit(view, c.slot, c.field);
        EXPECT_EQ(r.Status, c.status) << c.name;
        EXPECT_EQ(r.Text, c.text) << c.name;
        // Anything but Done must leave the grid as it was, so the fields these cases aim at are
        // looked at again.
        if (c.status != ActionStatus::Done) {
            EXPECT_EQ(FieldAt({1, 0, 2}).UnitId, 0) << c.name;
            EXPECT_EQ(FieldAt({1, 1, 1}).AgencySlot, placed) << c.name;
            EXPECT_EQ(FieldAt({2, 0, 1}).UnitId, before[2][0][1].UnitId) << c.name;
            continue;
        }
        EXPECT_EQ(FieldAt(c.field).AgencySlot, c.slot) << c.name;
        EXPECT_EQ(FieldAt(c.field).Owner, PlayerSide) << c.name;
        // The soldier now stands on the field, and later cases would find it already deployed.
        // Clearing the grid and placing the police again restores the start they rely on.
        ClearFieldGrid();
        ASSERT_TRUE(DeployUnit(view, placed, {1, 1, 1}).IsDone());
    }
}

TEST_F(BattleFlow, MovePlayerUnitAnswersMovedRefusedOrNothing) {
    struct Case {
        const char* name;
        FieldPos from, to;
        ActionStatus status;
        const char* text;
    };
    const Case cases[] = {
        {"into an empty blue field", {1, 0, 1}, {1, 2, 1}, ActionStatus::Done, ""},
        {"a swap with a player's unit", {1, 0, 1}, {1, 1, 2}, ActionStatus::Done, ""},
        {"onto a field red holds",
         {1, 0, 1},
         {2, 1, 1},
         ActionStatus::Refused,
         "YOU CAN ONLY MOVE UNITS ON BLUE FIELDS"},
        {"onto an enemy on a blue field",
         {1, 0, 1},
         {1, 0, 3},
         ActionStatus::Refused,
         "YOU CAN ONLY MOVE UNITS ON BLUE FIELDS"},
        {"an enemy unit", {2, 0, 2}, {1, 2, 2}, ActionStatus::Refused, "YOU CANT MOVE ENEMY UNITS"},
        {"an empty field", {1, 2, 2}, {1, 2, 3}, ActionStatus::Unchanged, ""},
        {"back onto its own field", {1, 0, 1}, {1, 0, 1}, ActionStatus::Unchanged, ""},
        {"to no field", {1, 0, 1}, {1, 0, 0}, ActionStatus::Unchanged, ""},
    };
    for (const auto& c : cases) {
        // A completed move changes the grid, so each case gets the same four units again: two of
        // the player's, an enemy on red and an enemy on blue.
        ClearFieldGrid();
        ResetAgencyUnits();
        const uint16_t mover = HireAt({1, 0, 1}, fx::Soldier, 5);
        const uint16_t other = HireAt({1, 1, 2}, fx::Police, 4);
        PutComputer({2, 0, 2}, fx::Police, 3);
        PutComputer({1, 0, 3}, fx::Police, 3);
        // With the player as holder, only the unit's owner can give the reason to refuse this
        // field; a check of the holder alone would let the move through.
        FieldAt({1, 0, 3}).Holder = PlayerSide;  // moved in by the computer's reposition, holder kept
        const ActionResult r = MovePlayerUnit(view, c.from, c.to);
        EXPECT_EQ(r.Status, c.status) << c.name;
        EXPECT_EQ(r.Text, c.text) << c.name;
        if (c.status == ActionStatus::Done) {
            EXPECT_EQ(FieldAt(c.to).AgencySlot, mover) << c.name;
            const bool swapped = c.to == FieldPos{1, 1, 2};
            // After a swap the other unit stands where the mover came from; after a plain move
            // that field is empty and its slot is 0.
            EXPECT_EQ(FieldAt(c.from).AgencySlot, swapped ? other : 0) << c.name;
        } else {
            EXPECT_EQ(FieldAt({1, 0, 1}).AgencySlot, mover) << c.name;
            EXPECT_EQ(FieldAt({1, 1, 2}).AgencySlot, other) << c.name;
            EXPECT_EQ(FieldAt({2, 0, 2}).UnitId, fx::Police) << c.name;
        }
    }
}

}  // namespace
