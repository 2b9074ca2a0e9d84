// Whole missions without a screen: set up, travel day after day, fight the encounters the days
// bring with the automatic player, and reach the end of the mission.
#include <gtest/gtest.h>

#include "combat/attack_setup.h"
#include "combat/battle_runner.h"
#include "combat/combat_outcome.h"
#include "mission_flow/day_cycle.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_clock.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/units.h"
#include "model/world.h"
#include "platform_base/clock.h"
#include "trade/market.h"

namespace {

// The fixture stands in for the screens of the day cycle: the report counts the days, the battle
// screen is the automatic player, the result screen counts the ends.
class WholeGame : public ::testing::Test, public DayCycleView {
protected:
    void SetUp() override {
        platform::SetClock(&clock);
        BuildWorld();
        SetDayCycleView(this);
    }
    void TearDown() override {
        SetDayCycleView(nullptr);
        platform::SetClock(nullptr);
    }

    void ShowDailyReport(uint8_t days) override { reportedDays += days; }
    void ShowBattle() override {
        ++battles;
        if (groupBattlesWon && CombatSetup.GroupIndex != 0) {
            // A battle screen whose fight the player won: the group's headquarters fell.
            CombatSetup.BattleResult = ResultEnemyLost;
            BattleView silent;
            ApplyCombatOutcome(silent, ChoiceBattleEnded, ResultEnemyLost);
            CombatSetup = NewCombatSetup;
            ++decided;
            return;
        }
        AutomaticPlayer player;
        const BattleReport report = PlayBattle(player);
        decided += report.End == BattleEnd::Decided;
    }
    void ShowMissionEnd() override { ++ends; }

    // A new game: the mission, then the boss character.
    void StartMission(uint8_t mission, uint16_t boss) {
        SetupMission(mission);
        AddAgencyUnit(boss, BossSlotMode, 0);
    }

    // A journey of 18 hours 40 minutes, then the day cycle for the days it crossed.
    void Travel() {
        AdvanceClock(0, 18, 40);
        if (GameState.DaysAdvanced > 0) EndOfDay();
    }

    platform::VirtualClock clock{250000, 30000000};
    int reportedDays = 0;
    int battles = 0;
    int decided = 0;
    int ends = 0;
    bool groupBattlesWon = false;
};

}  // namespace

TEST_F(WholeGame, AMakeProfitMissionIsWonWhenItsTimeIsUp) {
    StartMission(1, 3);
    // A hard world: every day one of the agency's stations is attacked.
    GameState.Difficulty = 10;
    int journeys = 0;
    while (GameState.MissionResult == 0 && journeys < 100) {
        Travel();
        ++journeys;
    }
    EXPECT_EQ(GameState.MissionResult, 1);
    EXPECT_GT(GameState.Day, Missions[1].TimeLimit);
    EXPECT_EQ(reportedDays, GameState.Day - 1);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(battles, 0);
    EXPECT_GT(decided, 0);
}

TEST_F(WholeGame, AFindAndDestroyMissionIsLostWhenItsTimeIsUp) {
    StartMission(2, 3);
    int journeys = 0;
    while (GameState.MissionResult == 0 && journeys < 100) {
        Travel();
        ++journeys;
    }
    // The target lives on (else the mission would have been won).
    EXPECT_EQ(GameState.MissionResult, -1);
    EXPECT_EQ(GameState.Day, Missions[2].TimeLimit + 1);
    EXPECT_NE(MissionGroups[1].Leader, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(WholeGame, ALostBattleAwayFromAStationLosesTheMission) {
    StartMission(29, 3);
    // The agency is down to its boss when the General's army group finds it.
    for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot) {
        if (AgencyUnits[slot].UnitId != 0) RemoveAgencyUnit(uint16_t(slot));
    }
    MissionGroups[1].Location = GameState.CurrentCountry;
    ASSERT_NE(SetupAttack(44, GameState.CurrentCountry, 1), 0);
    ShowBattleAndCatchUp();
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(GameState.MissionResult, -1);
}

TEST_F(WholeGame, AFindAndDestroyMissionIsWonByBeatingTheTargetsGroup) {
    StartMission(2, 3);
    groupBattlesWon = true;
    ASSERT_EQ(MissionGroups[1].Leader, GameState.GoalTarget);
    // Travel into the second day: the day cycle moves the group on.
    while (GameState.Day < 2) Travel();
    if (GameState.MissionResult == 0) {
        // Then a journey to the country where the group stands: it is met on arrival and beaten,
        // and the target with it.
        AdvanceClock(0, 18, 40);
        GameState.CurrentCountry = MissionGroups[1].Location;
        BuildCountryMarket();
        ASSERT_EQ(SetupAttack(44, GameState.CurrentCountry, 1), 44);
        EXPECT_EQ(CombatSetup.AttackCode, 304);
        ShowBattleAndCatchUp();
    }
    EXPECT_EQ(GameState.MissionResult, 1);
    EXPECT_LE(GameState.Day, Missions[2].TimeLimit);
    EXPECT_EQ(MissionGroups[1].Leader, 0);
    EXPECT_EQ(MissionGroups[1].Location, 0);
    EXPECT_GE(battles, 1);
}
