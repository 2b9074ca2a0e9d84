/*
 * Checks that DelayMs passes the shortened wait to the current ModelView, or sleeps on the
 * platform clock when no view is set.
 */
#include "model/delay.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/model_view.h"
#include "platform_base/clock.h"

namespace {
class WaitRecorder : public ModelView {
public:
    void WaitPause(uint32_t ms) override { Waits.push_back(ms); }
    std::vector<uint32_t> Waits;
};
}  // namespace

TEST(DelayMs, WaitsFifteenMillisecondsLessThanAsked) {
    WaitRecorder view;
    SetModelView(&view);
    // The first four values cause no WaitPause call, since 15 or less leaves nothing to wait; 16
    // leaves 1.
    for (int32_t n : {-5, 0, 2, 15, 16, 40, 1000}) DelayMs(n);
    SetModelView(nullptr);
    EXPECT_EQ(view.Waits, (std::vector<uint32_t>{1, 25, 985}));
}

TEST(DelayMs, DefaultSleepsOnTheCurrentClock) {
    platform::VirtualClock clock(1000);
    platform::SetClock(&clock);
    SetModelView(nullptr);
    DelayMs(15);
    EXPECT_EQ(clock.MonotonicMs(), 1000u);
    DelayMs(40);
    EXPECT_GE(clock.Now(), 1025u);
    EXPECT_LT(clock.Now(), 1030u);
    platform::SetClock(nullptr);
}
