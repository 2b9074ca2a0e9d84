#include "model/line_points.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<std::pair<int32_t, int32_t>> Points(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t step) {
    const TLinePoints points = LinePoints(x1, y1, x2, y2, step);
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 1; i <= points.Count(); ++i) out.emplace_back(points.Point[i].X, points.Point[i].Y);
    return out;
}
using P = std::vector<std::pair<int32_t, int32_t>>;
}  // namespace

TEST(LinePoints, EvenStepsTowardsTheEndWithoutIt) {
    EXPECT_EQ(Points(0, 0, 100, 0, 25), (P{{25, 0}, {50, 0}, {75, 0}}));
    EXPECT_EQ(Points(0, 0, 101, 0, 25), (P{{25, 0}, {50, 0}, {75, 0}}));
    EXPECT_EQ(Points(0, 0, 103, 0, 25), (P{{25, 0}, {50, 0}, {75, 0}, {100, 0}}));
    // Backwards and along y, with the minor axis stepped in proportion.
    EXPECT_EQ(Points(200, 100, 100, 50, 25), (P{{175, 88}, {150, 76}, {125, 64}}));
    EXPECT_EQ(Points(10, 10, 20, 110, 40), (P{{14, 50}, {18, 90}}));
    // Equal distances take x as the major axis.
    EXPECT_EQ(Points(0, 0, 60, 60, 25), (P{{25, 25}, {50, 50}}));
}

TEST(LinePoints, NoPointsForShortLinesOrStepZero) {
    EXPECT_TRUE(Points(0, 0, 0, 0, 25).empty());
    EXPECT_TRUE(Points(0, 0, 25, 0, 25).empty());  // m <= Step
    EXPECT_TRUE(Points(0, 0, 26, 0, 25).empty());  // the one point would lie 1 pixel from the end
    EXPECT_EQ(Points(0, 0, 51, 0, 25), (P{{25, 0}}));
    EXPECT_TRUE(Points(0, 0, 500, 0, 0).empty());
}

TEST(LinePoints, NeverMoreThanFiftyPoints) {
    const TLinePoints points = LinePoints(0, 0, 800, 0, 1);
    EXPECT_EQ(points.Count(), 50);
    EXPECT_EQ(points.Point[50].X, 50);
}
