// The game clock of GameState (Day, Hour, Minute, DaysAdvanced) and the journey times.
#pragma once

#include <cstdint>

#include "model/game_state.h"
#include "model/short_string.h"

// Adds a journey's or a battle's time to the clock and records how many days it crossed.
void AdvanceClock(uint16_t days, uint16_t hours, uint16_t minutes);
// "HH:MM" of the clock.
ShortString<5> ClockText();
// Days, hours and minutes of a trip of Distance miles at Speed mph (Speed not 0); the minutes
// stop at 65,535.
TTravelTime SplitTravelTime(uint16_t distance, uint16_t speed);
