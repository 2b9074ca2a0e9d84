// The new-day cycle. Battles are shown through the day-cycle view; the clock they advance is watched, so a
// battle that runs past midnight is followed by the day cycle of the days it crossed.
#include "mission_flow/day_cycle.h"

#include <algorithm>

#include "combat/attack_setup.h"
#include "combat/encounter_rolls.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/group_moves.h"
#include "model/mission_goal.h"
#include "model/missions.h"
#include "model/money.h"
#include "model/politics.h"
#include "model/station_price.h"

namespace {

DayCycleView SilentDayCycleView;
DayCycleView* View = &SilentDayCycleView;
// Days that battles of the running day cycle added to the clock.
uint32_t DaysCrossedInBattle = 0;

// Shows the battle and counts the midnights it crossed.
void ShowBattle() {
    const uint16_t dayBefore = GameState.Day;
    View->ShowBattle();
    if (GameState.Day > dayBefore) DaysCrossedInBattle += GameState.Day - dayBefore;
}

// A move still stands for its group only while the group has a leader and is where it went; a
// group beaten or sent away earlier today is not met again.
bool MoveStillStands(const TGroupMove& move) {
    if (move.GroupIndex < 1 || move.GroupIndex > MissionGroupCount) return false;
    const TMissionGroup& group = MissionGroups[move.GroupIndex];
    return group.Leader != 0 && group.Location == move.CountryReached;
}

// The stations' daily income, for every day that passed; the daily report lists it.
void PayStationIncome(uint8_t days) { AddToCash(MoneyTimes(days, StationDailyIncome())); }

// One day: the steps of the cycle for the given number of days passed.
uint8_t RunOneDayCycle() {
    RandomiseTrends();
    const uint8_t days = GameState.DaysAdvanced;
    GameState.DaysAdvanced = 0;
    const uint8_t changed = DailyWorldEvents();
    MoveGroups(0);
    PayStationIncome(days);
    View->ShowDailyReport(days);
    CheckMissionGoal(0, GoalEventNone);
    if (GameState.MissionResult == MissionResultRunning) {
        // At most one station is attacked a day: the first country in number order whose roll hits.
        for (int c = 1; c <= GameState.CountryCount; ++c) {
            if (!HasStationIn(static_cast<uint8_t>(c))) continue;
            if (RollStationAttack(static_cast<uint8_t>(c)) != 0) {
                ShowBattle();
                break;
            }
        }
        GroupsMeetStations();
        if (GameState.MissionResult == MissionResultRunning) GroupsMeetPlayer();
        CheckMissionGoal(0, GoalEventNone);
    }
    return changed != 0 ? EndOfDayStatesChanged : 0;
}

}  // namespace

void SetDayCycleView(DayCycleView* view) { View = view != nullptr ? view : &SilentDayCycleView; }

uint8_t EndOfDay() {
    uint8_t result = 0;
    DaysCrossedInBattle = 0;
    for (;;) {
        if (RunOneDayCycle() == EndOfDayStatesChanged) result = EndOfDayStatesChanged;
        if (GameState.MissionResult != MissionResultRunning || DaysCrossedInBattle == 0) break;
        // Battles of this day ran past midnight: the next day starts now.
        GameState.DaysAdvanced = static_cast<uint8_t>(std::min<uint32_t>(DaysCrossedInBattle, 255));
        DaysCrossedInBattle = 0;
    }
    if (GameState.MissionResult != MissionResultRunning) View->ShowMissionEnd();
    return result;
}

void GroupsMeetStations() {
    const int count = DayMovesCount();
    for (int n = 1; n <= count && GameState.MissionResult == MissionResultRunning; ++n) {
        const TGroupMove& move = DayMoves[n];
        if (!MoveStillStands(move) || !HasStationIn(move.CountryReached)) continue;
        if (SetupAttack(AttackGroupAtStation, move.CountryReached, move.GroupIndex) != 0) ShowBattle();
    }
}

void GroupsMeetPlayer() {
    const int count = DayMovesCount();
    for (int n = 1; n <= count; ++n) {
        const TGroupMove& move = DayMoves[n];
        if (move.CountryReached != GameState.CurrentCountry || !MoveStillStands(move)) continue;
        if (SetupAttack(AttackGroupMeeting, GameState.CurrentCountry, move.GroupIndex) == 0) continue;
        ShowBattle();
        if (GameState.MissionResult != MissionResultRunning) return;
        if (GameState.EncounterOutcome == OutcomeLeaveCountry) {
            GameState.ActionsAllowed = 0;
            View->UpdateCountryActions();
            return;
        }
    }
}

bool ShowBattleAndCatchUp() {
    DaysCrossedInBattle = 0;
    ShowBattle();
    const uint32_t days = DaysCrossedInBattle;
    DaysCrossedInBattle = 0;
    if (GameState.MissionResult != MissionResultRunning || days == 0) return false;
    GameState.DaysAdvanced = static_cast<uint8_t>(std::min<uint32_t>(days, 255));
    EndOfDay();
    return true;
}
