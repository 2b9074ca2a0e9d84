/*
 * Supplies time and random numbers through two replaceable pointers, falling back to default
 * objects built on first use. PlatformRandom ties the two together, seeding the current generator
 * from the current clock before each draw. PunctualSleep works on whichever clock it is handed,
 * sleeping most of a wait and spinning through the rest.
 */
#include "platform_base/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

namespace {
uint64_t SteadyMs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

SystemClock& DefaultClock() {
    static SystemClock clock;
    return clock;
}

LcgRandom& DefaultRandom() {
    static LcgRandom random;
    return random;
}

Clock* activeClock = nullptr;
RandomSource* activeRandom = nullptr;
}  // namespace

SystemClock::SystemClock() : start_(SteadyMs()) {}

uint32_t SystemClock::TickCount() { return static_cast<uint32_t>(SteadyMs() - start_); }

uint32_t SystemClock::TimeOfDayMs() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
}

uint64_t SystemClock::MonotonicMs() { return SteadyMs(); }

void SystemClock::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

uint64_t SystemClock::MonotonicUs() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

void SystemClock::SleepUs(uint64_t us) { std::this_thread::sleep_for(std::chrono::microseconds(us)); }

// With fourteen sleeps 60 late, one 70 and one 5000, the second latest is 70 and the lead 90; a
// second 5000 would make it 5020, over MaxSpinUs, so 0. The sort works on a copy because lateUs_
// is a ring whose order matters.
uint64_t PunctualSleep::LeadUs() const {
    if (learnt_ < Window) return 0;
    std::array<uint64_t, Window> late = lateUs_;
    std::nth_element(late.begin(), late.end() - 2, late.end());
    const uint64_t lead = late[Window - 2] + MarginUs;
    return lead <= MaxSpinUs ? lead : 0;
}

void PunctualSleep::Until(Clock& clock, uint64_t untilUs) {
    const uint64_t lead = LeadUs();
    uint64_t now = clock.MonotonicUs();
    // A sleep that ends early (a clock may end one at a signal) is followed by another, so what is left
    // for the spin is at most the lead.
    while (untilUs > now && untilUs - now > lead) {
        const uint64_t wakeAt = untilUs - lead;
        clock.SleepUs(wakeAt - now);
        now = clock.MonotonicUs();
        // Lateness is counted from wakeAt, not untilUs, so the lead itself does not distort it.
        // The min records an early wake-up as 0 instead of wrapping below zero.
        lateUs_[learnt_++ % Window] = now - std::min(now, wakeAt);
    }
    while (now < untilUs) now = clock.MonotonicUs();
}

VirtualClock::VirtualClock(uint64_t startMs, uint32_t timeOfDayAtStartMs)
    : now_(startMs), timeOfDayAtStart_(timeOfDayAtStartMs) {}

uint32_t VirtualClock::TickCount() {
    const uint32_t tick = static_cast<uint32_t>(now_);
    now_ += ReadStep;
    return tick;
}

uint32_t VirtualClock::TimeOfDayMs() {
    // The sum is 64-bit, so it passes midnight cleanly: 86,399,999 plus 1 reads 0.
    const uint32_t time = static_cast<uint32_t>((timeOfDayAtStart_ + now_) % 86'400'000ULL);
    now_ += ReadStep;
    return time;
}

// Does not advance the counter, so a loop on this reading alone would not end.
uint64_t VirtualClock::MonotonicMs() { return now_; }

void VirtualClock::Sleep(uint32_t ms) {
    now_ += ms;
    slept_ += ms;
}

int32_t LcgRandom::Next(int32_t n) {
    state_ = state_ * 134775813u + 1u;
    if (n <= 0) return 0;
    // Scales the 32-bit state to 0 .. n-1 by its high bits: state 0x80000000 with n = 10 gives 5.
    return static_cast<int32_t>((static_cast<uint64_t>(state_) * static_cast<uint32_t>(n)) >> 32);
}

Clock& CurrentClock() { return activeClock ? *activeClock : DefaultClock(); }
// The pointer is not owned: the clock must outlive its use here or be replaced first.
void SetClock(Clock* clock) { activeClock = clock; }
RandomSource& CurrentRandom() { return activeRandom ? *activeRandom : DefaultRandom(); }
void SetRandom(RandomSource* random) { activeRandom = random; }

int32_t PlatformRandom(int32_t n) {
    RandomSource& random = CurrentRandom();
    random.Seed(CurrentClock().TimeOfDayMs());
    return random.Next(n);
}

}  // namespace platform
