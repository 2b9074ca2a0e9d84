// Where the station screens put things: the purchase screen's row of type pictures, the cells of the
// station screen and the escort screen's card grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/combat_setup.h"
#include "model/unit_classes.h"
#include "platform/surface.h"
#include "platform_base/color.h"

// The four strengths a station screen shows, in their order, with their labels and bar colours.
struct StationStrengthRow {
    uint8_t Kind;
    const char* Label;
    platform::TColor Colour;
};
inline constexpr std::array<StationStrengthRow, 4> StationStrengthRows = {{
    {CombatKindArmy, "Army:", platform::clGreen},
    {CombatKindUrban, "Urban:", platform::clGray},
    {CombatKindAir, "Air:", platform::clBlue},
    {CombatKindLegal, "Legal:", platform::clWhite},
}};

// The purchase screen's type pictures: 50 x 50, 70 apart from (36, 30).
platform::TRect StationTypePictureRect(StationTypeCode type);
// The type whose picture holds the point, 0 for none.
StationTypeCode StationTypeAt(int x, int y);
// The purchase screen's line under the capacity: which units the type keeps.
std::string StationCapacityText(StationTypeCode type);

// Cell k (0, 1, ...) of the station screen's escort and station images: two columns 84 apart, 5 in.
platform::TPoint StationCellPlace(int k);
// The cell (1..count) whose 74 x 74 square holds the point, 0 for none.
int StationCellAt(int x, int y, int count);

// The escort screen's visible cell 1..10: columns at x 27 and 131, rows 104 apart from y 27.
platform::TPoint EscortGridPlace(int cell);
// The escort entry a click names at scroll row, 0 outside the five visible rows of the grid.
int EscortEntryAt(int x, int y, int scrollRow);
// Whether "Down" can scroll once more with count escort units.
bool EscortCanScrollDown(int scrollRow, int count);
