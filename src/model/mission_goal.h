// The test of the mission goal: after every event that can win or lose the mission, it decides
// whether the mission is won or lost and records that in GameState.MissionResult.
//
// The four-argument form names the owner and agency slot of a unit destroyed in battle; the two-argument form is the
// plain check with no unit lost.
#pragma once

#include <cstdint>

// What happened before the check (the GoalEvent argument).
inline constexpr uint8_t GoalEventNone = 0;
inline constexpr uint8_t GoalEventBankRobbed = 1;
inline constexpr uint8_t GoalEventCoup = 2;

// Whose unit a battle destroyed (the Owner argument).
inline constexpr uint8_t GoalOwnerNone = 0;    // no unit was lost in battle
inline constexpr uint8_t GoalOwnerPlayer = 1;  // a unit of the agency, in AgencyUnits slot AgencySlot
inline constexpr uint8_t GoalOwnerEnemy = 2;   // a unit of the enemy side

// Sets MissionResult to MissionResultWon when the goal is reached, else to MissionResultLost when
// the mission failed; a result once set stays. UnitId is a unit being destroyed (0 for none): the destroyed target wins
// a Find and Destroy mission, and the loss of the boss (the agency's slot 0) or of the agency's last cargo plane loses
// any mission. A battle passes the destroyed unit before it leaves AgencyUnits.
void CheckMissionGoal(uint16_t unitId, uint8_t goalEvent, uint8_t owner, uint16_t agencySlot);
// The plain check of the agency's own actions: no unit was lost in battle.
inline void CheckMissionGoal(uint16_t unitId, uint8_t goalEvent) {
    CheckMissionGoal(unitId, goalEvent, GoalOwnerNone, 0);
}
