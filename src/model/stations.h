// The agency's stations: 30 slots, each with the country it stands in, its type and its maximum
// and current strengths. The country record keeps the link back (its station slot and type).
#pragma once

#include <array>
#include <cstdint>

#include "model/unit_classes.h"

inline constexpr int StationSlotCount = 30;  // station slots 1..30

struct TStation {
    uint8_t Country = 0;       // 0 when free
    StationTypeCode Type = 0;  // 1..5; 0 = free slot
    uint8_t Reserved = 0;
    std::array<uint8_t, 6> MaxStrengths{};  // by CombatKind 1..5; entry 0 unused
    std::array<uint8_t, 6> Strengths{};     // current, by CombatKind 1..5; entry 0 unused
};

extern std::array<TStation, StationSlotCount + 1> Stations;  // slots 1..30

// The number of stations the agency keeps.
int AgencyStationCount();
// Country, type and both strength groups of a slot := 0.
void ClearStation(uint8_t slot);
// Takes a station slot for Country with the given type (an upgrade reuses the current country's
// slot when NewSlot is 0). Returns the slot, or 0 when every slot is taken; then nothing changes.
uint8_t OccupyStation(uint8_t country, StationTypeCode stationType, uint8_t newSlot);
// Gives a station slot up and unlinks its country.
void FreeStation(uint8_t slot);
// Empties the cargo list (records 0..250) and clears every station slot.
void ResetCargoAndStations();
