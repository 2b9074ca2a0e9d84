// The travel dialog's texts and the flight's pictures and path.
#include "screens/travel.h"

#include <gtest/gtest.h>

#include <string>

#include "model/game_state.h"
#include "screens/flight.h"

namespace {

TEST(FlightTimeText, LeavesOutZeroPiecesAndCountsOneAsSingular) {
    struct Case {
        TTravelTime time;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0, 0}, ""},
        {{1, 0, 0}, "1 Day "},
        {{2, 1, 5}, "2 Days 1 Hour 5 Min."},
        {{0, 2, 1}, "2 Hours 1 Min."},
        {{0, 1, 0}, "1 Hour "},
        {{45, 0, 59}, "45 Days 59 Min."},
    };
    for (const Case& c : cases) EXPECT_EQ(FlightTimeText(c.time), c.text);
}

TEST(FlightPictures, NamesThePlanesByTheirCountsAndKeepsTheSpriteInsideTheWindow) {
    EXPECT_EQ(PlanePictureName(1, 5, 0), "AV50.BMP");
    EXPECT_EQ(PlanePictureName(3, 2, 3), "AV23.BMP");
    EXPECT_EQ(PlanePictureName(4, 1, 5), "RAV15.BMP");
    constexpr int windowWidth = 451, spriteWidth = 110;
    for (const int tag : {14, 22, 23, 32, 33, 42, 43}) {
        const int phase = tag / 10;
        const FlightPath path = FlightPathFor(phase, tag % 10);
        const int end = path.StartX + (phase == 4 ? -10 : 10) * path.Steps;
        for (const int x : {path.StartX, end}) {
            EXPECT_GE(x, 0) << tag;
            EXPECT_LE(x + spriteWidth, windowWidth - 3) << tag << ": the plane stays inside the window's frame";
        }
        if (phase == 3) {
            EXPECT_EQ(end, FlightPathFor(1, 4).StartX + 300) << tag << ": the rest lands where a whole flight does";
        }
        if (phase == 4) {
            EXPECT_EQ(end, 20) << tag << ": the return ends where the flight began";
        }
    }
}

}  // namespace
