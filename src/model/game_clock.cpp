#include "model/game_clock.h"

#include <algorithm>
#include <cstdio>

void AdvanceClock(uint16_t days, uint16_t hours, uint16_t minutes) {
    // Working on total minutes leaves no hour above 23 whatever the inputs.
    const uint16_t before = GameState.Day;
    const uint32_t total = uint32_t(GameState.Hour) * 60 + GameState.Minute + uint32_t(hours) * 60 + minutes;
    GameState.Day = uint16_t(GameState.Day + days + total / 1440);
    GameState.Hour = uint8_t(total % 1440 / 60);
    GameState.Minute = uint8_t(total % 60);
    GameState.DaysAdvanced = uint8_t(GameState.Day - before);
}

ShortString<5> ClockText() {
    char text[8];
    std::snprintf(text, sizeof text, "%02u:%02u", unsigned(GameState.Hour % 100), unsigned(GameState.Minute % 100));
    return ShortString<5>(text);
}

TTravelTime SplitTravelTime(uint16_t distance, uint16_t speed) {
    // A trip longer than the 16-bit minute count can hold stops at 65,535 minutes instead of
    // wrapping to a short one; a speed of 0 counts as the longest trip.
    constexpr uint32_t longest = 65535;
    const uint32_t minutes = speed == 0 ? longest : std::min(uint32_t(distance) * 60 / speed, longest);
    TTravelTime time;
    time.Days = uint8_t(minutes / 1440);
    time.Hours = uint8_t(minutes % 1440 / 60);
    time.Minutes = uint8_t(minutes % 60);
    return time;
}
