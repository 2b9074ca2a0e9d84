#include "model/delay.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform_base/clock.h"

namespace {
std::vector<uint32_t> waits;
void RecordWait(uint32_t ms) { waits.push_back(ms); }
}  // namespace

TEST(DelayMs, WaitsFifteenMillisecondsLessThanAsked) {
    waits.clear();
    SetDelayWaitHook(RecordWait);
    for (int32_t n : {-5, 0, 2, 15, 16, 40, 1000}) DelayMs(n);
    SetDelayWaitHook(nullptr);
    EXPECT_EQ(waits, (std::vector<uint32_t>{1, 25, 985}));
}

TEST(DelayMs, DefaultSleepsOnTheCurrentClock) {
    platform::VirtualClock clock(1000);
    platform::SetClock(&clock);
    SetDelayWaitHook(nullptr);
    DelayMs(15);
    EXPECT_EQ(clock.MonotonicMs(), 1000u);
    DelayMs(40);
    EXPECT_GE(clock.Now(), 1025u);
    EXPECT_LT(clock.Now(), 1030u);
    platform::SetClock(nullptr);
}
