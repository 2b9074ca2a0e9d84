// The world's new day: trends, political events, group moves, the stations' income and the daily
// report that lists it, the goal test, the attacks on stations and the battles with the mission's
// groups.
//
// A battle moves the clock, so a battle that crosses midnight is followed by the day cycle for the days it crossed:
// EndOfDay repeats itself for battles fought inside it, and the map's own battles (the bank robbery) are shown through
// ShowBattleAndCatchUp, which does the same. The group moves' news lines go to the ModelView.
#pragma once

#include <cstdint>

// The screens the day cycle opens. Every default does nothing, so the day cycle runs without a
// screen (a battle left to the default is not fought).
class DayCycleView {
public:
    virtual ~DayCycleView() = default;

    // The daily report for the days passed, modal; the stations' income is paid already.
    virtual void ShowDailyReport(uint8_t /*days*/) {}
    // The battle set up in CombatSetup, modal.
    virtual void ShowBattle() {}
    // The map's action buttons, after the agency was told to leave the country.
    virtual void UpdateCountryActions() {}
    // Closes the map and shows the result screen of the finished mission.
    virtual void ShowMissionEnd() {}
};

// Registers the view the day cycle calls; nullptr restores the silent default.
// src/screens/game_hooks.cpp registers the game's view at start-up; tests register recorders.
void SetDayCycleView(DayCycleView* view);

// EndOfDay's answer when a political state changed (the map redraws); 0 when none did.
inline constexpr uint8_t EndOfDayStatesChanged = 100;

// Runs the new day for GameState.DaysAdvanced days, then again for the days any of its battles
// carried the clock across midnight. Returns EndOfDayStatesChanged when a political state changed.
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
