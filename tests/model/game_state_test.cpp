/*
 * Checks that the shared model tables go back to their start values: the running game with its
 * combat setup, the day's news, the mission events and the colour settings. Where a reset or clear
 * is tested, the test first writes other values into the global tables, calls the routine and
 * reads the same tables back. A field that a reset missed would carry over from one game into the
 * next.
 */
#include "model/game_state.h"

#include <gtest/gtest.h>

#include "model/combat_setup.h"
#include "model/day_news.h"
#include "model/mission_events.h"
#include "model/settings.h"

TEST(ResetGameState, StartsANewGameAtDayOneMidnight) {
    GameState.Day = 40;
    GameState.Hour = 17;
    GameState.Minute = 33;
    GameState.Cash = 123456;
    GameState.TravelSpeed = 420;
    GameState.MapColouring = 2;
    GameState.ActionsAllowed = 0;
    GameState.Difficulty = 3;
    GameState.DiagnosticSwitch = 1;
    GameState.PlayerName = "Somebody";
    GameState.MessageRecord.MessageCode = 20;
    CombatSetup.AttackCode = 44;
    CombatSetup.Turn = 7;
    CombatSetup.Sides[2].Name = "PC";

    ResetGameState();

    EXPECT_EQ(GameState.Day, 1);
    EXPECT_EQ(GameState.Hour, 0);
    EXPECT_EQ(GameState.Minute, 0);
    // Not the template's value: NewGameState keeps TravelSpeed at 0, so the reset has to supply
    // this 1 itself.
    EXPECT_EQ(GameState.TravelSpeed, 1);
    EXPECT_EQ(GameState.MapColouring, 1);
    EXPECT_EQ(GameState.ActionsAllowed, 1);
    EXPECT_EQ(GameState.Cash, 0);
    EXPECT_EQ(GameState.Difficulty, 0);
    EXPECT_EQ(GameState.DiagnosticSwitch, 0);
    EXPECT_TRUE(GameState.PlayerName.empty());
    EXPECT_EQ(GameState.MessageRecord.MessageCode, 0);
    EXPECT_EQ(CombatSetup.AttackCode, 0);
    EXPECT_EQ(CombatSetup.Turn, 1);
    EXPECT_TRUE(CombatSetup.Sides[2].Name.empty());
}

TEST(Templates, AllZeroExceptTheirStartValues) {
    EXPECT_EQ(NewGameState.Day, 1);
    EXPECT_EQ(NewGameState.MapColouring, 1);
    EXPECT_EQ(NewGameState.ActionsAllowed, 1);
    EXPECT_EQ(NewGameState.TravelSpeed, 0);
    EXPECT_EQ(NewCombatSetup.Turn, 1);
    EXPECT_EQ(NewCombatSetup.AttackCode, 0);
    EXPECT_EQ(NewCombatSetup.EnemyForce[1].Count, 0);
}

TEST(DayNews, AppendsAfterTheHeaderAndStopsAt120) {
    ClearDayNews();
    EXPECT_EQ(DayNewsCount(), 0);
    EXPECT_TRUE(AppendDayNews(1, 17, 0, 3));
    EXPECT_EQ(DayNewsCount(), 1);
    EXPECT_EQ(DayNews[1].Country, 17);
    EXPECT_EQ(DayNews[1].NewState, 3);
    // Entry 1 is already used, so 119 more calls fill the table. Entry i names country i, so the
    // check on entry 120 below shows that the refused call with country 99 overwrote nothing.
    for (int i = 2; i <= DayNewsCapacity; ++i) EXPECT_TRUE(AppendDayNews(1, uint8_t(i), 0, 1));
    EXPECT_EQ(DayNewsCount(), 120);
    EXPECT_FALSE(AppendDayNews(1, 99, 0, 1));
    EXPECT_EQ(DayNewsCount(), 120);
    EXPECT_EQ(DayNews[120].Country, 120);
    ClearDayNews();
    EXPECT_EQ(DayNewsCount(), 0);
    EXPECT_EQ(DayNews[120].Country, 0);
}

TEST(ResetMissionEvents, ClearsEveryEntryAndTheCount) {
    // The dirtied entries lie far apart, so a reset that cleared only the first few would leave
    // the 5 in entry 500.
    MissionEvents[0].Value = 3;
    MissionEvents[1] = {1, 88};
    MissionEvents[500] = {2, 5};
    ResetMissionEvents();
    EXPECT_EQ(MissionEventCount(), 0);
    EXPECT_EQ(MissionEvents[1].Code, 0);
    EXPECT_EQ(MissionEvents[500].Value, 0);
}

// Blue is the high byte and red the low one, so 0x00FFFF is yellow, not cyan.
TEST(SetDefaultColours, MapColoursAsWindowsValues) {
    SetDefaultColours();
    EXPECT_EQ(Settings.StateColours[0].ToBGR(), 0x008000u);  // green
    EXPECT_EQ(Settings.StateColours[3].ToBGR(), 0x0C71D6u);  // (214, 113, 12) as $BBGGRR
    EXPECT_EQ(Settings.StateColours[5].ToBGR(), 0x0000FFu);  // red
    EXPECT_EQ(Settings.StateTextColours[0].ToBGR(), 0x00FFFFu);
    EXPECT_EQ(Settings.StateTextColours[2].ToBGR(), 0u);
    EXPECT_EQ(Settings.StateTextColours[5].ToBGR(), 0x00FFFFu);
    EXPECT_EQ(Settings.BandColours[1].ToBGR(), 0x414141u);
    EXPECT_EQ(Settings.BandTextColours[3].ToBGR(), 0x800000u);  // navy
}
