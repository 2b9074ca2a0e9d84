// The formation table of the enemy forces: which unit types, and how many of each, an encounter of
// a category brings at a formation level 1..9.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct TFormationRow {
    uint8_t Row;
    uint8_t Category;               // 20 legal, 30 army, 40 urban crime, 45 urban police, 50 air
    uint8_t Level;                  // 1..9
    std::array<uint8_t, 6> Counts;  // units of the category's slot-k unit type
};

// The rows as the game builds them, in table order.
std::span<const TFormationRow> FormationRows();

// The unit type code (class x 10 + sub-type) of slot 1..6 of a category; 0 for an unused slot.
uint8_t FormationSlotType(uint8_t category, int slot);

// The formation category of an attack code; 0 when the code has none.
uint8_t FormationCategory(uint16_t attackCode);
