/*
 * Holds the mission's event log and empties it, header included, so the count returns to 0.
 */
#include "model/mission_events.h"

std::array<TMissionEvent, MissionEventCapacity + 1> MissionEvents;

void ResetMissionEvents() { MissionEvents.fill(TMissionEvent{}); }
