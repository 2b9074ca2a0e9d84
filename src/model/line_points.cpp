/*
 * Steps along the longer axis of a line and scales the shorter one to match, returning the points
 * in a fixed array with the count in entry 0.
 */
#include "model/line_points.h"

#include <cstdlib>

TLinePoints LinePoints(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t step) {
    TLinePoints points;
    if (step == 0) return points;
    const int32_t dx = std::abs(int32_t(x2) - x1), dy = std::abs(int32_t(y2) - y1);
    const bool alongX = dx >= dy;
    const int32_t major = alongX ? dx : dy;
    int32_t n = major / step;
    if (n == 0 || major <= step) return points;
    // A last point closer than 3 pixels to the end is left to the caller, which draws the end.
    if (major % step < 3) --n;
    if (n == 0) return points;
    if (n > LinePointCapacity) n = LinePointCapacity;
    const int32_t sx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0;
    const int32_t sy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
    // From (0, 0) to (100, 50) with step 10, stepY is 50 * 10 / 100 = 5 and nine points result,
    // the last at (90, 45).
    const uint8_t stepX = alongX ? step : uint8_t(dx * step / dy);
    const uint8_t stepY = alongX ? uint8_t(dx == 0 ? 0 : dy * step / dx) : step;
    for (int32_t i = 1; i <= n; ++i) points.Point[i] = {x1 + sx * stepX * i, y1 + sy * stepY * i};
    points.Point[0].X = n;
    return points;
}
