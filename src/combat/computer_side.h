// The computer's side of a battle: its units from the enemy force, their experience, their
// placement on the red block and their rearrangement before each of its attack phases.
#pragma once

#include <array>
#include <cstdint>

#include "combat/battle_fields.h"

struct TEnemyListEntry {
    uint16_t UnitId = 0;  // in entry 0: the number of units
    uint8_t Experience = 0;
    uint8_t Spare = 0;
};

inline constexpr int EnemyListCapacity = 9;
// Entry 0 holds the count; units are entries 1..9.
extern std::array<TEnemyListEntry, EnemyListCapacity + 1> EnemyList;

struct TPlacementPattern {
    uint8_t Count = 0;
    std::array<std::array<uint16_t, 3>, 9> Variants{};  // rows for depth 0, 1, 2 as 0/1 digits per lane
};

inline constexpr int PlacementPatternCount = 10;
extern std::array<TPlacementPattern, PlacementPatternCount> PlacementPatterns;

void InitPlacementPatterns();
// The built-in placement pattern of a number of units (Count 0 and no variant for none).
TPlacementPattern PlacementPatternFor(int units);
// Fills EnemyList from the combat set-up's enemy force, at most nine units.
void BuildEnemyList();
// The battle experience of one enemy unit; Index only varies the seed.
uint8_t EnemyExperience(uint16_t unitId, uint8_t country, uint16_t index);
// The country level the experience of an attack code starts from.
int EnemyBaseLevel(uint16_t attackCode, uint8_t country);
// Puts the listed units onto the red block by a placement pattern.
void PlaceEnemyUnits(BattleView& view);
void PlaceEnemyUnit(uint16_t unitId, uint8_t experience, uint8_t block, uint8_t depth, uint8_t lane);
// Digit 1 (hundreds), 2 (tens) or 3 (units) of a three-digit number.
uint8_t SplitDigits(uint16_t number, uint8_t index);
// InitPlacementPatterns, BuildEnemyList, PlaceEnemyUnits.
void DeployEnemyForce(BattleView& view);
// The computer's rearrangement before its attack phase: its strongest units take the red
// frontier of the lanes where the player's units stand.
void EnemyRepositionTurn(BattleView& view);

// The rank picture of a level: levels past the five pictures show the last one.
inline int RankPictureLevel(int level) { return level < 0 ? 0 : level > 5 ? 5 : level; }
