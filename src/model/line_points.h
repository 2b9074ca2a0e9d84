// Evenly spaced points on a straight line, for the card moves of the battle animations.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int LinePointCapacity = 50;

struct TLinePoint {
    int32_t X = 0;
    int32_t Y = 0;
};

// Point 0 is the header: its X holds the number of points; points 1..Count follow.
struct TLinePoints {
    std::array<TLinePoint, LinePointCapacity + 1> Point{};
    int32_t Count() const { return Point[0].X; }
};

// Points every Step pixels from (X1, Y1) towards (X2, Y2), leaving out the end point (and a last
// point closer than 3 pixels to it). Step 0 gives no points.
TLinePoints LinePoints(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t step);
