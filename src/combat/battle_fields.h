// The battle grid: two blocks of 3 x 3 fields (block 1 the player's, blue, on the left; block 2
// the computer's, red, on the right), one unit at most per field, and the moves that carry units
// between fields.
#pragma once

#include <array>
#include <cstdint>

#include "combat/battle_view.h"

inline constexpr uint8_t PlayerSide = 1;
inline constexpr uint8_t ComputerSide = 2;
inline constexpr uint8_t NoOwner = 100;  // owner of an empty field
inline constexpr uint8_t LaneCount = 3;
inline constexpr uint8_t HeadquartersDepth = 3;  // a lane target past the enemy's rear row

struct TBattleField {
    uint16_t UnitId = 0;   // 0 = empty
    uint8_t Strength = 0;  // in the battle's combat kind; only defenders lose it
    int8_t Level = 0;
    uint16_t Experience = 0;  // computer units only; a player's unit keeps its own in its agency slot
    uint8_t Moved = 0;        // used by the computer's reposition turn
    uint8_t Owner = NoOwner;  // 1 player, 2 computer, 100 empty
    uint16_t AgencySlot = 0;  // the player's agency slot, or 240 + level for a computer unit
    uint8_t Holder = 0;       // 1 blue, 2 red: who holds the field
};

// [block 1..2][depth 0..2][lane 1..3]; index 0 of block and lane is unused.
extern std::array<std::array<std::array<TBattleField, LaneCount + 1>, 3>, 3> BattleFields;

// Whether a place is one of the 18 fields (a screen names "no field" with lane 0).
inline bool IsBattleField(FieldPos p) {
    return p.block >= 1 && p.block <= 2 && p.depth <= 2 && p.lane >= 1 && p.lane <= LaneCount;
}

inline TBattleField& FieldAt(FieldPos p) { return BattleFields[p.block][p.depth][p.lane]; }

// Calls visit(position, field) for the 18 fields in record order: block 1 then 2, each depth 0..2,
// each lane 1..3.
template <class Visit>
void ForEachField(Visit&& visit) {
    for (uint8_t b = 1; b <= 2; ++b)
        for (uint8_t d = 0; d <= 2; ++d)
            for (uint8_t l = 1; l <= LaneCount; ++l) visit(FieldPos{b, d, l}, BattleFields[b][d][l]);
}

// Every field from the empty template, its holder the block it belongs to.
void ClearFieldGrid();

// The next field along a side's direction of advance; depth 3 of the enemy block stands for the
// enemy's headquarters.
FieldPos NextFieldAhead(FieldPos from, uint8_t side);

// Moves a field record into another field; the source is emptied but keeps its holder, so both
// fields show the advancing side's colour.
void AdvanceIntoField(BattleView& view, FieldPos from, FieldPos to);
// Exchanges two units (animated): the first steps beside the second, which steps below its field;
// the first runs into the second's field and the second into the first's. The fields stay.
void SwapFieldUnits(BattleView& view, FieldPos a, FieldPos b);
// Moves a unit into an empty field (animated); the target {0, 0, 0} sends its card off the
// battlefield and leaves the records as they are.
void MoveFieldUnit(BattleView& view, FieldPos from, FieldPos to, uint16_t unitId);
