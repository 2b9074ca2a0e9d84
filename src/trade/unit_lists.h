// Small helpers on the three unit lists (market, view, cargo): record 0 holds the row count in its
// id field and the rows stand packed from record 1.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/units.h"

using TUnitList = std::array<TUnitRecord, UnitListCapacity + 1>;

// The number of rows, never more than the list can hold, whatever record 0 says.
inline uint16_t ListCount(const TUnitList& list) {
    return static_cast<uint16_t>(std::min<int>(list[0].Id, UnitListCapacity));
}

// The first row 1..count holding the unit; 0 when none does.
inline uint16_t FindListRow(const TUnitList& list, uint16_t unitId) {
    const uint16_t count = ListCount(list);
    for (uint16_t row = 1; row <= count; ++row) {
        if (list[row].Id == unitId) return row;
    }
    return 0;
}

// Appends a row while the list has fewer than Limit rows; returns the new row, or 0 when full.
inline uint16_t AppendListRow(TUnitList& list, const TUnitRecord& record, uint16_t limit = UnitListCapacity) {
    const uint16_t count = ListCount(list);
    if (count >= std::min<int>(limit, UnitListCapacity)) return 0;
    const uint16_t row = static_cast<uint16_t>(count + 1);
    list[row] = record;
    list[0].Id = row;
    return row;
}
