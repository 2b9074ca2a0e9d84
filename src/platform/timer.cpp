/*
 * Keeps the list of live timers and each one's due time; construction adds a timer's address and
 * destruction removes it.
 */
#include "platform/timer.h"

#include <algorithm>

#include "platform_base/clock.h"

namespace platform {

namespace {
std::vector<TTimer*>& Registry() {
    // Built at the latest inside the first timer's constructor, so it outlives even static timers.
    static std::vector<TTimer*> timers;
    return timers;
}
}  // namespace

TTimer::TTimer() : TTimer(1000, true) {}

TTimer::TTimer(uint32_t intervalMs, bool enabled) : enabled_(enabled), interval_(intervalMs) {
    Registry().push_back(this);
    Restart();
}

TTimer::~TTimer() { std::erase(Registry(), this); }

const std::vector<TTimer*>& TTimer::All() { return Registry(); }

void TTimer::Restart() { due_ = CurrentClock().MonotonicMs() + interval_; }

void TTimer::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) Restart();
}

void TTimer::SetInterval(uint32_t ms) {
    if (ms == interval_) return;
    interval_ = ms;
    // Runs even while disabled; SetEnabled sets a fresh due time later anyway.
    Restart();
}

}  // namespace platform
