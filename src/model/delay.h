// The pause that paces every animation: DelayMs (N) waits N - 15 milliseconds, so N of 15 or
// less returns at once.
#pragma once

#include <cstdint>

// Waits through the model's view (model_view.h): by default a sleep on the platform clock; the
// game's view presents the screen first, so busy animations are seen.
void DelayMs(int32_t n);
