/*
 * Checks what happens to the game after an encounter has been fought, declined or paid off. Each
 * test writes the encounter into the global CombatSetup and the mission into GameState, calls the
 * outcome rules, and reads the result back from cash, attitude, stations, agency units, mission
 * state and the messages caught by the recording view. SetUp runs once per test and not once per
 * table row, so the loops themselves restore whatever an earlier row may have changed.
 */
#include "combat/combat_outcome.h"

#include <gtest/gtest.h>

#include "combat/battle_runner.h"
#include "combat_fixture.h"
#include "model/mission_events.h"
#include "model/mission_goal.h"
#include "trade/cargo_trading.h"

namespace {

class Outcome : public CombatTest {
protected:
    // Applies a won battle in the current country; to fight elsewhere, change
    // GameState.CurrentCountry first. The set-up is rebuilt from NewCombatSetup, which discards a
    // stake or group index set beforehand, so tests that need those fill CombatSetup themselves.
    void Victory(uint16_t code, uint8_t kind, uint8_t subcode) {
        CombatSetup = NewCombatSetup;
        CombatSetup.AttackCode = code;
        CombatSetup.CombatKind = kind;
        CombatSetup.AttackSubcode = subcode;
        CombatSetup.BattleCountry = GameState.CurrentCountry;
        ApplyCombatOutcome(view, ChoiceBattleEnded, ResultEnemyLost);
    }
};

TEST_F(Outcome, DeclineOutcomeByCode) {
    struct Case {
        uint16_t code;
        uint8_t first;
        uint8_t outcome;
    };
    // Each code stands here with one value of the first-strike flag, so a row speaks for that pair
    // and not for the code alone: 21 gives 101 with the flag set, while the settling test further
    // down expects 0 for 21 without it.
    const Case cases[] = {
        {21, 1, 101},  {31, 1, 101},  {42, 0, 101},  {43, 1, 101},  {45, 1, 101}, {46, 1, 101}, {47, 0, 101},
        {48, 0, 101},  {27, 0, 0},    {37, 0, 0},    {52, 1, 100},  {53, 1, 100}, {54, 1, 100}, {101, 1, 200},
        {104, 0, 100}, {201, 1, 200}, {206, 1, 200}, {301, 1, 101}, {304, 0, 0},  {44, 0, 0},   {55, 1, 0},
    };
    for (const auto& c : cases) {
        CombatSetup.AttackCode = c.code;
        CombatSetup.EnemyStrikesFirst = c.first;
        EXPECT_EQ(uint8_t(DeclineOutcomeCode()), c.outcome) << c.code;
        // 77 is no expected outcome in the table, so a match proves that the call wrote the field,
        // also in the rows that expect 0.
        GameState.EncounterOutcome = EncounterOutcomeCode(77);
        ApplyCombatOutcome(view, ChoiceDeclined, 0);
        EXPECT_EQ(uint8_t(GameState.EncounterOutcome), c.outcome) << c.code;
        // Runs on the outcome the declined call has just left, which shows that this choice
        // overwrites it and does not merely leave it alone.
        ApplyCombatOutcome(view, ChoiceNoConsequence, 0);
        EXPECT_EQ(GameState.EncounterOutcome, OutcomeNothing) << c.code;
    }
}

TEST_F(Outcome, BankRobbery) {
    // Starts above the expected -100, so the check shows a real drop.
    Countries[fx::Alpha].Attitude = -60;
    GameState.Cash = 1000;
    CombatSetup.MoneyAtStakeAmount = 250000;
    // Makes the robbery the mission goal as well: one victory has to pay the stake, record the
    // event and win the mission.
    GameState.MissionType = MissionRobBank;
    GameState.GoalTarget = fx::Alpha;
    GameState.TimeLimit = 100;
    CombatSetup.MoneyAtStakeAmount = 250000;
    CombatSetup.AttackCode = 42;
    CombatSetup.CombatKind = 4;
    CombatSetup.AttackSubcode = 42;
    CombatSetup.BattleCountry = fx::Alpha;
    ApplyCombatOutcome(view, ChoiceBattleEnded, ResultEnemyLost);
    EXPECT_EQ(GameState.Cash, 251000);
    EXPECT_EQ(Countries[fx::Alpha].Attitude, -100);
    EXPECT_EQ(GameState.EncounterOutcome, OutcomeLeaveCountry);
    EXPECT_EQ(view.messages, (std::vector<std::string>{"You`ve robbed the bank for 250,000$"}));
    // Events count from 1, and the assertion stops the test before entry 1 is read if none was
    // recorded.
    ASSERT_EQ(MissionEventCount(), 1);
    EXPECT_EQ(MissionEvents[1].Code, 4);
    EXPECT_EQ(MissionEvents[1].Value, fx::Alpha);
    EXPECT_EQ(GameState.MissionResult, 1);
}

TEST_F(Outcome, NegotiationsGiveAHouseUnlessTheStationIsBigger) {
    struct Case {
        uint8_t before, after;
    };
    // A station below type 2 is raised to 2, and a missing one (0) is created; types 3 and 5 must
    // not be reduced.
    const Case cases[] = {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {5, 5}};
    for (const auto& c : cases) {
        ResetCargoAndStations();
        Countries[fx::Alpha].StationSlot = 0;
        Countries[fx::Alpha].StationType = 0;
        if (c.before) OccupyStation(fx::Alpha, c.before, 1);
        Countries[fx::Alpha].Attitude = 33;
        // Cleared for each row, so the 1 expected below means one call per victory and not a
        // running total.
        view.stationButton = 0;
        Victory(27, 2, 27);
        EXPECT_EQ(Countries[fx::Alpha].StationType, c.after) << int(c.before);
        // The type is kept both in the country and in the station its slot points to; checking
        // both catches an update that reaches just one of them.
        EXPECT_EQ(Stations[Countries[fx::Alpha].StationSlot].Type, c.after) << int(c.before);
        EXPECT_EQ(Countries[fx::Alpha].Attitude, 100);
        EXPECT_EQ(view.stationButton, 1);
    }
    EXPECT_EQ(view.messages.back(), "Negotiations succeed. Agency status is friendly,You have agency house.");
}

TEST_F(Outcome, EspionageCarriesOrSellsTheDocument) {
    // Alpha is of level 3: documents of sub-type 1 only.
    GameState.FreeCargo = 100;
    // Entry 0 of CargoLoad holds the number of lots, and the lots start at 1. The document weighs
    // 1, so free cargo falls from 100 to 99, and its offered price is the catalogue price of
    // 30000.
    Victory(47, 4, 47);
    ASSERT_EQ(CargoLoad[0].Id, 1);
    EXPECT_EQ(CargoLoad[1].Id, fx::Document1);
    EXPECT_EQ(CargoLoad[1].Quantity, 1);
    EXPECT_EQ(CargoLoad[1].OfferedPrice, 30000);
    EXPECT_EQ(UnitCatalogue[fx::Document1].Availability, AvailabilityOwned);
    EXPECT_EQ(GameState.FreeCargo, 99);
    EXPECT_EQ(view.messages.back(), "Steeling success. Alpha docs is in your possesion now");
    EXPECT_EQ(GameState.EncounterOutcome, OutcomeLeaveCountry);

    // The only document of that kind is owned now: the theft brings nothing more.
    Victory(47, 4, 47);
    EXPECT_EQ(CargoLoad[0].Id, 1);

    // Level 4: sub-types 2 or 5; with a full cargo list the document is sold.
    GameState.CurrentCountry = fx::Delta;
    // Setting the count alone makes the list look full, without filling the lots.
    CargoLoad[0].Id = CargoLotCapacity;
    GameState.Cash = 0;
    view.messages.clear();
    Victory(47, 4, 47);
    EXPECT_EQ(CargoLoad[0].Id, CargoLotCapacity);
    ASSERT_EQ(view.messages.size(), 2u);
    // The draw may pick Document2 (40000) or Document5 (60000). Cash was set to 0, so it equals
    // the price of whichever was sold.
    EXPECT_TRUE(GameState.Cash == 40000 || GameState.Cash == 60000);
    EXPECT_EQ(view.messages[1], "Not enough free cargo space");
    // Finding the text at position 0 means the message starts with it; the rest is not compared,
    // because the document varies.
    EXPECT_EQ(view.messages[0].rfind("Steeling success. You have stollen ", 0), 0u);
}

TEST_F(Outcome, EliminationPaysTheContract) {
    CombatSetup.MoneyAtStakeAmount = 12345;
    // A small non-zero balance tells adding from overwriting: 5 + 12345 = 12350.
    GameState.Cash = 5;
    CombatSetup.AttackCode = 48;
    CombatSetup.CombatKind = 4;
    CombatSetup.AttackSubcode = 48;
    ApplyCombatOutcome(view, ChoiceBattleEnded, ResultEnemyLost);
    EXPECT_EQ(GameState.Cash, 12350);
    EXPECT_EQ(view.messages.back(),
              "Politician has been removed.\r\nProfit from Contract for this job is:12,345$\r\nYou must leave the "
              "country now.");
}

TEST_F(Outcome, CoupGivesABaseAndItsFiveUnitsEvenBeyondItsCapacity) {
    struct Case {
        uint8_t before;
        int keptBefore;
        int joined;
    };
    // A Complex holding 8 becomes a Base of 13; a full Base of 10 keeps 15.
    const Case cases[] = {{0, 0, 5}, {4, 0, 5}, {5, 0, 5}, {4, 8, 5}, {5, 7, 5}, {5, 10, 5}};
    for (const auto& c : cases) {
        ResetCargoAndStations();
        // Units hired for the previous row would otherwise still be stationed in Alpha and be
        // counted below.
        ResetAgencyUnits();
        Countries[fx::Alpha].StationSlot = 0;
        Countries[fx::Alpha].StationType = 0;
        if (c.before) OccupyStation(fx::Alpha, c.before, 1);
        for (int i = 0; i < c.keptBefore; ++i) Hire(fx::Police, fx::Alpha);
        GameState.MissionType = MissionOverthrowGovernment;
        GameState.GoalTarget = fx::Alpha;
        GameState.TimeLimit = 100;
        GameState.MissionResult = 0;
        Victory(37, 3, 37);
        EXPECT_EQ(Countries[fx::Alpha].StationType, 5) << int(c.before);
        int kept = 0;
        // Slots are counted from 1, leaving out slot 0, and each match adds 1. The row {4, 8, 5}
        // must therefore reach 8 + 5 = 13.
        for (int s = 1; s <= AgencyUnitSlotCount; ++s) kept += AgencyUnits[size_t(s)].StationCountry == fx::Alpha;
        EXPECT_EQ(kept, c.keptBefore + c.joined) << int(c.before) << " " << c.keptBefore;
        EXPECT_EQ(GameState.MissionResult, 1);
    }
    EXPECT_EQ(view.messages.back(), "YOU HAVE BASE");
}

TEST_F(Outcome, BeatenGroupIsClearedAndWinsWhenItIsTheTarget) {
    for (bool target : {false, true}) {
        // Filled again on each pass, since the victory of the pass before has cleared the group.
        MissionGroups[5].Kind = 31;
        MissionGroups[5].Leader = fx::Leader;
        MissionGroups[5].Location = fx::Alpha;
        GameState.MissionType = MissionFindAndDestroy;
        // For this mission the target is a unit id and not a country. The group's leader is the
        // Leader in both passes, so with the Agent as target the group is still cleared but the
        // mission stays open.
        GameState.GoalTarget = target ? fx::Leader : fx::Agent;
        GameState.TimeLimit = 100;
        GameState.MissionResult = 0;
        CombatSetup.GroupIndex = 5;
        CombatSetup.AttackCode = 303;
        CombatSetup.CombatKind = 3;
        CombatSetup.AttackSubcode = 31;
        ApplyCombatOutcome(view, ChoiceBattleEnded, ResultEnemyLost);
        EXPECT_EQ(MissionGroups[5].Leader, 0);
        EXPECT_EQ(MissionGroups[5].Kind, 0);
        EXPECT_EQ(MissionGroups[5].Location, 0);
        EXPECT_EQ(GameState.MissionResult, target ? 1 : 0);
    }
}

TEST_F(Outcome, DefeatLosesTheMissionOrTheStation) {
    CombatSetup.StationBattle = 0;
    ApplyCombatOutcome(view, ChoiceBattleEnded, ResultAgencyLost);
    EXPECT_EQ(GameState.MissionResult, -1);
    EXPECT_EQ(view.codes, (std::vector<int32_t>{201}));

    // Puts back the -1 of the first defeat, so the 0 checked below shows that losing a station
    // does not lose the mission.
    GameState.MissionResult = 0;
    const uint8_t slot = OccupyStation(fx::Delta, 3, 1);
    const uint16_t kept = Hire(fx::Police, fx::Delta);
    CombatSetup.StationBattle = 1;
    CombatSetup.StationSlot = slot;
    ApplyCombatOutcome(view, ChoiceBattleEnded, ResultAgencyLost);
    EXPECT_EQ(GameState.MissionResult, 0);
    // The message record carries the country and the type of the lost station, 3, although the
    // station itself is already cleared when it is read here.
    EXPECT_EQ(GameState.MessageRecord.Arg1, fx::Delta);
    EXPECT_EQ(GameState.MessageRecord.Arg2, 3);
    EXPECT_EQ(Stations[slot].Type, 0);
    EXPECT_EQ(Countries[fx::Delta].StationType, 0);
    EXPECT_EQ(AgencyUnits[kept].StationCountry, fx::Delta);  // the units stay where they were kept

    // Arg1 still holds Delta from the defeat above, so the 0 expected afterwards shows that it is
    // cleared for the new message.
    ApplyCombatOutcome(view, ChoiceBattleEnded, ResultEnemyRetreated);
    EXPECT_EQ(view.codes.back(), 105);
    EXPECT_EQ(GameState.MessageRecord.Arg1, 0);
}

TEST_F(Outcome, SideStrengthsWrittenBack) {
    struct Case {
        uint8_t kind, subcode, station;
        int bossLegal, planeAir, stationUrban;
    };
    const uint16_t plane = Hire(fx::CargoPlane);
    const uint8_t slot = OccupyStation(fx::Alpha, 2, 1);
    const Case cases[] = {
        {2, 21, 0, 1, 2, 3},  // the boss's legal strength
        {4, 45, 0, 5, 2, 3},  // anti-drug teams write nothing back
        {5, 53, 0, 5, 1, 3},  // the cargo plane's air strength
        {4, 41, 1, 5, 2, 1},  // the station's urban strength
    };
    for (const auto& c : cases) {
        // The three possible targets get 5, 2 and 3, all different from the written strength 1.
        // Each row restores and checks all of them, so a value stored in the wrong place shows up
        // as well.
        AgencyUnits[0].Strengths[2] = 5;
        AgencyUnits[plane].Strengths[5] = 2;
        Stations[slot].Strengths[4] = 3;
        CombatSetup = NewCombatSetup;
        CombatSetup.CombatKind = c.kind;
        CombatSetup.AttackSubcode = c.subcode;
        CombatSetup.StationBattle = c.station;
        CombatSetup.BattleCountry = fx::Alpha;
        CombatSetup.Sides[1].CargoPlaneSlot = uint8_t(plane);
        CombatSetup.Sides[1].HQStrength = 1;
        StoreSideStrengths();
        EXPECT_EQ(AgencyUnits[0].Strengths[2], c.bossLegal) << int(c.subcode);
        EXPECT_EQ(AgencyUnits[plane].Strengths[5], c.planeAir) << int(c.subcode);
        EXPECT_EQ(Stations[slot].Strengths[4], c.stationUrban) << int(c.subcode);
    }
}

TEST_F(Outcome, DecliningPaysOnceAndSendsDefensiveGroupsAway) {
    struct Case {
        uint16_t code;
        uint8_t first;
        int32_t cashAfter;
        uint8_t outcome;
    };
    // Paying takes the whole stake, 10000 - 6000 = 4000, and leaves outcome 0: code 206 with the
    // flag set, which gives 200 in the table of the first test, ends at 0 here. Codes 31 and 52
    // keep the cash and bring their consequence; 42 and 27 without the flag cost nothing and end
    // at 0.
    const Case cases[] = {
        {21, 0, 4000, 0},    {43, 1, 4000, 0},    {206, 1, 4000, 0}, {42, 0, 10000, 0},
        {31, 1, 10000, 101}, {52, 1, 10000, 100}, {27, 0, 10000, 0},
    };
    for (const auto& c : cases) {
        GameState.Cash = 10000;
        CombatSetup = NewCombatSetup;
        CombatSetup.AttackCode = c.code;
        CombatSetup.EnemyStrikesFirst = c.first;
        CombatSetup.MoneyAtStakeAmount = 6000;
        SettleDeclinedEncounter(view);
        EXPECT_EQ(GameState.Cash, c.cashAfter) << c.code;
        EXPECT_EQ(uint8_t(GameState.EncounterOutcome), c.outcome) << c.code;
    }
    MissionGroups[6].Leader = fx::Leader;
    MissionGroups[6].Kind = 41;
    MissionGroups[6].Location = fx::Alpha;
    // Gives the agency a station in Beta, so the group leaving Alpha has one more country it must
    // not end up in.
    OccupyStation(fx::Beta, 1, 1);
    CombatSetup = NewCombatSetup;
    CombatSetup.AttackCode = 304;
    CombatSetup.GroupIndex = 6;
    SettleDeclinedEncounter(view);
    EXPECT_NE(MissionGroups[6].Location, fx::Alpha);
    EXPECT_NE(MissionGroups[6].Location, fx::Beta);
    EXPECT_EQ(GameState.EncounterOutcome, OutcomeNothing);

    const std::pair<uint16_t, uint8_t> refusable[] = {{21, 0},  {101, 0}, {101, 1}, {203, 1},
                                                      {204, 1}, {205, 1}, {206, 1}, {301, 1}};
    // Matched to the pairs above by index, so the two lists must be changed together. Code 101
    // appears twice to show the effect of the flag: it can be refused with 0 but not with 1.
    const bool expected[] = {true, true, false, false, false, false, true, true};
    for (size_t i = 0; i < std::size(refusable); ++i) {
        CombatSetup.AttackCode = refusable[i].first;
        CombatSetup.EnemyStrikesFirst = refusable[i].second;
        EXPECT_EQ(EncounterCanBeRefused(), expected[i]) << refusable[i].first;
    }
}

}  // namespace
