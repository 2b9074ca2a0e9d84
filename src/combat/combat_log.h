// The combat events the mission keeps (enemy units destroyed, banks robbed) and the report of a
// destroyed unit to the mission goal test.
#pragma once

#include <cstdint>

#include "model/mission_events.h"

// Code 1 with Side 2 logs a destroyed enemy unit (Value its id); code 4 a robbed bank (with the
// battle country). A destroyed player's unit is not logged, and a full log keeps what it has.
void LogCombatEvent(uint8_t code, uint16_t value, uint8_t side);

// Tells the mission goal test that a unit of a side (the player's from the given agency slot) is
// being destroyed, before it leaves the agency.
void ReportDestroyedUnit(uint16_t unitId, uint8_t owner, uint16_t agencySlot);
