/*
 * Sorts the agency's units into boxes by unit type and finds the cell under a point.
 * EmptyStatsBoxes has to supply the boxes first, since sorting and the hit test both work on what
 * it returns. Boxes and cells count from 1, which leaves 0 to mean no box or no unit.
 */
#include "screens/developer/world_statistics_layout.h"

#include <algorithm>

#include "model/agency.h"

namespace {

struct BoxPlace {
    const char* Name;
    int16_t X, Y;
};

constexpr std::array<BoxPlace, StatsBoxCount> Places = {{
    {"Tanks", 15, 50},
    {"Armor Vehicles", 210, 50},
    {"Infantry", 405, 50},
    {"Artillery", 600, 50},
    {"Helicopters", 15, 220},
    {"Fighters", 210, 220},
    {"Attack/Bombers", 405, 220},
    {"Cargo", 600, 220},
    {"Urban", 15, 390},
    {"Lawyers", 210, 390},
    {"Convert", 405, 390},
}};

constexpr int CargoBox = 8;
constexpr int HighestHiredSlot = 239;

}  // namespace

StatsBoxes EmptyStatsBoxes() {
    StatsBoxes boxes{};
    for (int b = 1; b <= StatsBoxCount; ++b) {
        // Places counts from 0 and the boxes from 1: box 8 takes entry 7, the cargo place.
        const BoxPlace& place = Places[size_t(b - 1)];
        boxes[size_t(b)].X = place.X;
        boxes[size_t(b)].Y = place.Y;
        boxes[size_t(b)].Name = place.Name;
    }
    return boxes;
}

int StatsBoxOfType(uint8_t unitTypeCode) {
    switch (unitTypeCode) {
        case 26:
            return 1;
        case 24:
        case 25:
            return 2;
        case 55:
        case 56:
            return 3;
        case 21:
        case 22:
        case 23:
            return 4;
        case 34:
            return 5;
        case 35:
            return 6;
        case 36:
        case 37:
            return 7;
        case 51:
        case 52:
        case 53:
        case 54:
        case 57:
            return 9;
        case 43:
            return 10;
        case 41:
        case 42:
            return 11;
        default:
            return CargoBox;
    }
}

void SortUnitsIntoBoxes(StatsBoxes& boxes) {
    for (int slot = 1; slot <= HighestHiredSlot; ++slot) {
        const TAgencyUnit& unit = AgencyUnits[size_t(slot)];
        if (unit.UnitId == 0) continue;
        // The type code is the class times ten plus the subtype, so class 2 with subtype 6 gives
        // 26 and box 1.
        TStatsBox& box = boxes[size_t(StatsBoxOfType(uint8_t(unit.Class * 10 + unit.SubType)))];
        // Skips this unit only, as later slots may belong in boxes that still have room.
        if (box.Count >= StatsBoxCapacity) continue;
        // Count rises before it is used, so the first unit lands in Slots[1] and the last in
        // Slots[24].
        box.Slots[++box.Count] = uint16_t(slot);
    }
}

StatsBoxHit HitStatsBox(const StatsBoxes& boxes, int x, int y) {
    for (int b = 1; b <= StatsBoxCount; ++b) {
        const TStatsBox& box = boxes[size_t(b)];
        const int dx = x - box.X, dy = y - box.Y;
        if (dx < 0 || dy < 0 || dx >= box.Columns * StatsCellSize || dy >= box.Rows * StatsCellSize) continue;
        // With dx 65, dy 40 and six columns the position is 2 + 1 + 6 * 1 = 9.
        return {b, dx / StatsCellSize + 1 + box.Columns * (dy / StatsCellSize)};
    }
    return {};
}

std::string StatsStateWord(uint8_t politicalState) {
    static constexpr std::array<const char*, 6> Words = {
        "", "political N", "sanctions Z", "cold war Ze", "civil war Z", "war R "};
    return politicalState < Words.size() ? Words[politicalState] : "";
}
