// The boxes the world statistics sort the agency's units into, by unit type, and the click on a box's
// cell. The boxes are not drawn: a click on one names the box and the cell, and shows the unit there.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/short_string.h"

inline constexpr int StatsBoxCount = 11;
inline constexpr int StatsCellSize = 30;
inline constexpr int StatsBoxCapacity = 24;

struct TStatsBox {
    int16_t X = 0;
    int16_t Y = 0;
    ShortString<23> Name;
    std::array<uint16_t, StatsBoxCapacity + 1> Slots{};  // agency slots 1..24, 0 = empty
    uint8_t Columns = 6;
    uint8_t Rows = 4;
    uint8_t Count = 0;
};

using StatsBoxes = std::array<TStatsBox, StatsBoxCount + 1>;  // boxes 1..11

// The eleven boxes at their places, empty.
StatsBoxes EmptyStatsBoxes();
// The box a unit type belongs in: 8, "Cargo", for every type no other box names.
int StatsBoxOfType(uint8_t unitTypeCode);
// Every occupied agency slot 1..239 in the box of its unit type, in slot order; a full box takes no more.
void SortUnitsIntoBoxes(StatsBoxes& boxes);

// A click on a box: its number and the cell's position 1..24; box 0 for a click on no box.
struct StatsBoxHit {
    int Box = 0;
    int Position = 0;
};
// The first box whose cells hold the point. A box covers [X, X + columns x 30) by [Y, Y + rows x 30):
// its far edges belong to the next cell outside it, so a position never passes the box's cell count.
StatsBoxHit HitStatsBox(const StatsBoxes& boxes, int x, int y);

// The state word of the country list for a political state 0..5.
std::string StatsStateWord(uint8_t politicalState);
