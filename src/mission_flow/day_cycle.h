// The world's new day: trends, political events, group moves, the daily report, the goal test,
// the attacks on stations and the battles with the mission's groups.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// The screens the day cycle opens; the shell installs them at start-up, tests install recorders.
// A hook left empty is skipped.
struct DayCycleHooks {
    std::function<void(uint8_t days)> ShowDailyReport;         // the daily report, modal, for the days passed
    std::function<void()> ShowBattle;                          // the battle screen on CombatSetup, modal
    std::function<void()> UpdateCountryActions;                // the map's action buttons
    std::function<void()> ShowMissionEnd;                      // closes the map and shows the result screen
    std::function<void(std::string_view line)> DeveloperNews;  // a line of the group-move news list
};

void SetDayCycleHooks(DayCycleHooks hooks);

// Runs the new day for GameState.DaysAdvanced days, then again for the days any of its battles
// carried the clock across midnight. Returns 100 when a political state changed (the map redraws).
uint8_t EndOfDay();
// Battles of the groups that reached a country with an agency station today.
void GroupsMeetStations();
// Battles of the groups that reached the agency's current country today.
void GroupsMeetPlayer();
// Shows the battle set up in CombatSetup, e.g. the map's bank robbery, and when it carried the
// clock past midnight with the mission still running, runs the day cycle for the days passed.
// Returns whether the day cycle ran; it then has also shown the end of a finished mission, which
// is otherwise the caller's to show.
bool ShowBattleAndCatchUp();
