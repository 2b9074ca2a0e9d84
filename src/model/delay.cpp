#include "model/delay.h"

#include "platform_base/clock.h"

namespace {
void SleepOnClock(uint32_t ms) { platform::CurrentClock().Sleep(ms); }

DelayWaitHook waitHook = SleepOnClock;
}  // namespace

void SetDelayWaitHook(DelayWaitHook hook) { waitHook = hook ? hook : SleepOnClock; }

void DelayMs(int32_t n) {
    // The pause was always 15 ms short of its argument; short pauses do not wait at all.
    if (n <= 15) return;
    waitHook(uint32_t(n) - 15);
}
