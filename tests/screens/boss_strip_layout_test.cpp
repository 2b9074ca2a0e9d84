#include "screens/start/boss_strip_layout.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(BossStrip, APressChoosesThePortraitOfItsColumnWithinTheStrip) {
    struct Case {
        int x, y, want;
    };
    const Case cases[] = {
        {67, 80, 1},                                  // the strip's corner, edges included
        {76, 150, 1},                                 // the ten pixels left of the first portrait choose it
        {176, 100, 1},                                // the gap right of a portrait belongs to it
        {177, 100, 2}, {656, 190, 5}, {657, 100, 0},  // 590 pixels past the strip's left edge: no sixth portrait
        {667, 100, 0}, {66, 100, 0},  {668, 100, 0}, {300, 79, 0}, {300, 191, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(StripPositionAt(c.x, c.y), c.want) << c.x << "," << c.y;
    for (int p = 1; p <= StripPositions; ++p) {
        const platform::TPoint at = PortraitPlace(p);
        EXPECT_EQ(at.Y, 85);
        EXPECT_EQ(StripPositionAt(at.X, at.Y), p) << "portrait " << p << " at " << at.X;
        EXPECT_EQ(StripPositionAt(at.X + PortraitSize - 1, at.Y), p);
    }
    EXPECT_EQ(PortraitPlace(1).X, 77);
    EXPECT_EQ(PortraitPlace(5).X, 557);
}

TEST(BossStrip, PicturesCentreTowardZeroAndTheSlideStepsThroughItsOffsets) {
    const std::pair<int, int> centred[] = {{100, 0}, {80, 10}, {81, 9}, {101, 0}, {103, -1}, {120, -10}};
    for (const auto& [size, offset] : centred) EXPECT_EQ(CentredOffset(size), offset) << size;
    EXPECT_EQ((std::array{SlideSourceLeft(1, 3), SlideSourceLeft(1, 2), SlideSourceLeft(1, 1)}),
              (std::array{80, 60, 0}));
    EXPECT_EQ((std::array{SlideSourceLeft(2, 3), SlideSourceLeft(2, 2), SlideSourceLeft(2, 1)}),
              (std::array{40, 60, 120}));
}

}  // namespace
