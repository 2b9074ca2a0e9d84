/*
 * Appends events to the mission's fixed-size log and translates a destroyed unit's side into the
 * goal test's owner codes; a side other than 1 or 2 counts as no owner.
 */
#include "combat/combat_log.h"

#include "model/combat_setup.h"
#include "model/mission_events.h"
#include "model/mission_goal.h"

void LogCombatEvent(uint8_t code, uint16_t value, uint8_t side) {
    if (code == EventUnitDestroyed && side == 1) return;
    uint16_t count = MissionEventCount();
    if (count >= MissionEventCapacity) return;
    ++count;
    // Element 0 holds the number of events, so the events themselves occupy elements 1..count.
    MissionEvents[0].Value = count;
    if (code == EventBankRobbed) {
        MissionEvents[count] = {EventBankRobbed, CombatSetup.BattleCountry};
    } else {
        MissionEvents[count] = {code, value};
    }
}

void ReportDestroyedUnit(uint16_t unitId, uint8_t owner, uint16_t agencySlot) {
    const uint8_t goalOwner = owner == 1 ? GoalOwnerPlayer : owner == 2 ? GoalOwnerEnemy : GoalOwnerNone;
    CheckMissionGoal(unitId, GoalEventNone, goalOwner, agencySlot);
}
