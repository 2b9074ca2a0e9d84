/*
 * Turns type, cell and row numbers into pixels and mouse points back into numbers, keeping no
 * state of its own. The hit tests for types and station cells go through the same place functions
 * that give the rectangles, so a changed step or margin moves the click area too.
 */
#include "screens/stations/station_layout.h"

#include "ui/unit_card.h"

using platform::TPoint;
using platform::TRect;

namespace {
constexpr int TypeRowLeft = 36, TypeRowTop = 30, TypePictureSide = 50, TypeStep = 70;
constexpr int CellStep = 84, CellMargin = 5;
constexpr int GridLeft = 17, GridTop = 17, GridRight = 209, GridInset = 10, CardStep = 104, VisibleRows = 5;
}  // namespace

TRect StationTypePictureRect(StationTypeCode type) {
    const int left = TypeRowLeft + (type - 1) * TypeStep;
    return {left, TypeRowTop, left + TypePictureSide, TypeRowTop + TypePictureSide};
}

StationTypeCode StationTypeAt(int x, int y) {
    for (StationTypeCode k = 1; k <= StationTypeCount; ++k) {
        const TRect r = StationTypePictureRect(k);
        if (x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom) return k;
    }
    return 0;
}

std::string StationCapacityText(StationTypeCode type) {
    switch (type) {
        case 1:
        case 2:
            return "(human units only)";
        case 3:
            return "(except aircraft/helicopter units)";
        case 4:
            return "(except aircraft units)";
        default:
            return "(all units)";
    }
}

TPoint StationCellPlace(int k) { return {CellStep * (k % 2) + CellMargin, CellStep * (k / 2) + CellMargin}; }

int StationCellAt(int x, int y, int count) {
    for (int c = 1; c <= count; ++c) {
        // Places count from 0 but the result counts from 1, which leaves 0 free for a miss.
        const TPoint p = StationCellPlace(c - 1);
        if (x >= p.X && x <= p.X + CardSize && y >= p.Y && y <= p.Y + CardSize) return c;
    }
    return 0;
}

TPoint EscortGridPlace(int cell) {
    const int column = (cell - 1) % 2;
    // Cell 4 gives row 5 / 2 - 1 = 1 and column 1, so the point (131, 131).
    const int row = (cell + 1) / 2 - 1;
    return {GridLeft + GridInset + CardStep * column, GridTop + row * CardStep + GridInset};
}

int EscortEntryAt(int x, int y, int scrollRow) {
    // Clicks above or below the five rows in view select nothing.
    if (x < GridLeft || x > GridRight || y < GridTop || y > GridTop + VisibleRows * CardStep - 1) return 0;
    // At (150, 130) with scroll row 1, row and column are both 2, giving entry 2 + 2 + 2 = 6. The
    // unit count is not known here, so the entry can lie past the last unit.
    const int row = (y - GridTop) / CardStep + 1;
    const int column = x < 113 ? 1 : 2;
    return column + 2 * scrollRow + 2 * (row - 1);
}

// Nine units give 5 < 5 and cannot scroll; ten give 5 < 6 and can scroll once.
bool EscortCanScrollDown(int scrollRow, int count) { return scrollRow + VisibleRows < count / 2 + 1; }
