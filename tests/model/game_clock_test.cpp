#include "model/game_clock.h"

#include <gtest/gtest.h>

#include "model/game_state.h"

namespace {
struct ClockCase {
    uint16_t day;
    uint8_t h, m;
    uint16_t addD, addH, addM;
    uint16_t wantDay;
    uint8_t wantH, wantM, wantDays;
};
}  // namespace

TEST(AdvanceClock, CarriesMinutesHoursAndDays) {
    const ClockCase cases[] = {
        {3, 23, 50, 0, 0, 1500, 5, 0, 50, 2},    // minutes past a whole day carry twice
        {1, 10, 30, 0, 18, 40, 2, 5, 10, 1},     // hours and minutes both carry
        {1, 0, 0, 0, 0, 0, 1, 0, 0, 0},          // nothing added
        {7, 12, 0, 2, 0, 5, 9, 12, 5, 2},        // whole days only
        {1, 23, 59, 0, 0, 1, 2, 0, 0, 1},        // one minute across midnight
        {1, 0, 0, 0, 0, 65535, 46, 12, 15, 45},  // the longest journey
        {1, 22, 0, 0, 23, 0, 2, 21, 0, 1},       // hours that carry once
        {1, 23, 59, 0, 23, 59, 2, 23, 58, 1},    // the largest valid hours and minutes on a late clock
        {1, 20, 0, 0, 100, 0, 6, 0, 0, 5},       // hours above 23 still leave a valid hour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " " << int(c.h) << ":" << int(c.m) << " + " << c.addD
                                        << "d " << c.addH << "h " << c.addM << "m");
        ResetGameState();
        GameState.Day = c.day;
        GameState.Hour = c.h;
        GameState.Minute = c.m;
        AdvanceClock(c.addD, c.addH, c.addM);
        EXPECT_EQ(GameState.Day, c.wantDay);
        EXPECT_EQ(GameState.Hour, c.wantH);
        EXPECT_EQ(GameState.Minute, c.wantM);
        EXPECT_EQ(GameState.DaysAdvanced, c.wantDays);
    }
}

TEST(AdvanceClock, BattleHalfTurnsKeepTheClockValid) {
    ResetGameState();
    GameState.Hour = 23;
    GameState.Minute = 40;
    for (int i = 0; i < 600; ++i) {
        AdvanceClock(0, 0, 5);
        ASSERT_LT(GameState.Hour, 24);
        ASSERT_LT(GameState.Minute, 60);
    }
    // 23:40 plus 3000 minutes (two days and two hours) is 01:40 on day 4.
    EXPECT_EQ(GameState.Day, 4);
    EXPECT_EQ(GameState.Hour, 1);
    EXPECT_EQ(GameState.Minute, 40);
}

TEST(ClockText, TwoDigitHoursAndMinutes) {
    const struct {
        uint8_t h, m;
        const char* want;
    } cases[] = {{7, 5, "07:05"}, {0, 0, "00:00"}, {23, 59, "23:59"}, {12, 30, "12:30"}};
    for (const auto& c : cases) {
        GameState.Hour = c.h;
        GameState.Minute = c.m;
        EXPECT_EQ(ClockText().str(), c.want);
    }
}

TEST(SplitTravelTime, SplitsMinutesAndStopsAtTheLongestTrip) {
    const struct {
        uint16_t distance, speed;
        uint8_t days, hours, minutes;
    } cases[] = {
        {3200, 400, 0, 8, 0},
        {26000, 300, 3, 14, 40},
        {0, 400, 0, 0, 0},
        {59, 3000, 0, 0, 1},  // 3540 / 3000 = 1 minute
        // 65,535 miles at 1 mph would wrap a 16-bit minute count; it stops at 65,535 minutes.
        {65535, 1, 45, 12, 15},
        {1093, 1, 45, 12, 15},  // 65,580 minutes, also past the limit
        {1092, 1, 45, 12, 0},   // 65,520 minutes, just inside
        {100, 0, 45, 12, 15},   // no speed: the longest trip instead of a division by zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " miles at " << c.speed << " mph");
        const TTravelTime t = SplitTravelTime(c.distance, c.speed);
        EXPECT_EQ(t.Days, c.days);
        EXPECT_EQ(t.Hours, c.hours);
        EXPECT_EQ(t.Minutes, c.minutes);
    }
}
