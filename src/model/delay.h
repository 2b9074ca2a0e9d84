// The pause that paces every animation: DelayMs (N) waits N - 15 milliseconds, so N of 15 or
// less returns at once.
#pragma once

#include <cstdint>

// Waits the given milliseconds. The default sleeps on the platform clock; start-up installs one
// that presents the screen first, so busy animations are seen.
using DelayWaitHook = void (*)(uint32_t ms);
void SetDelayWaitHook(DelayWaitHook hook);  // nullptr restores the default

void DelayMs(int32_t n);
