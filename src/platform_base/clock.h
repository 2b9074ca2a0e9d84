// The one source of time and of the platform's random numbers. The game reads the system clock
// only through here, so a test can fix the clock and replay every draw exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since start-up, wrapping at 2^32 like the system's tick counter.
    virtual uint32_t TickCount() = 0;
    // Milliseconds since local midnight, 0 .. 86,399,999.
    virtual uint32_t TimeOfDayMs() = 0;
    // A monotonic millisecond clock for pauses and timers; never goes back.
    virtual uint64_t MonotonicMs() = 0;
    // Waits the given milliseconds on the monotonic clock.
    virtual void Sleep(uint32_t ms) = 0;
    // The monotonic clock in microseconds, for pauses that must end on time; a clock that counts
    // whole milliseconds gives those.
    virtual uint64_t MonotonicUs() { return MonotonicMs() * 1000; }
    // Waits the given microseconds; a clock of whole milliseconds waits the milliseconds they begin.
    virtual void SleepUs(uint64_t us) { Sleep(uint32_t((us + 999) / 1000)); }
    // Waits until the monotonic clock reads untilUs, for a pause whose end must come on time; this clock
    // sleeps what is left.
    virtual void SleepUntilUs(uint64_t untilUs) {
        const uint64_t now = MonotonicUs();
        if (untilUs > now) SleepUs(untilUs - now);
    }
};

// A wait to a time that ends within a few microseconds of it where the machine wakes a sleeping thread
// promptly. A sleep ends some tens of microseconds late on an idle processor (its wake-up), which is
// more than a pause of 2 ms may overrun; so the wait learns how late the last sleeps ended, sleeps until
// that long (and a margin) before the time, and reads the clock in a loop for the rest, never more than
// MaxSpinUs. Where the sleeps end later than a spin may cover (a busy machine, whose scheduler wakes the
// thread milliseconds late; a spin there only uses up the thread's time slice before the time) it sleeps
// to the time itself, as a plain sleep does, and goes on learning.
class PunctualSleep {
public:
    // The sleeps it learns from: the last ones, of which the one ending second latest after its time
    // counts, so a single stray late wake-up among them does not stop the spins and a second one does.
    static constexpr size_t Window = 16;
    // The longest a spin lasts, microseconds.
    static constexpr uint64_t MaxSpinUs = 150;
    // Added to how late the sleeps end, for the ones a little later than the last ones.
    static constexpr uint64_t MarginUs = 20;

    void Until(Clock& clock, uint64_t untilUs);
    // How long before the time the next sleep ends, microseconds: 0 when it sleeps to the time (before
    // a window of sleeps is learnt, and where they end too late for a spin).
    uint64_t LeadUs() const;

private:
    std::array<uint64_t, Window> lateUs_{};
    size_t learnt_ = 0;
};

// The real clock of the machine.
class SystemClock final : public Clock {
public:
    SystemClock();
    uint32_t TickCount() override;
    uint32_t TimeOfDayMs() override;
    uint64_t MonotonicMs() override;
    void Sleep(uint32_t ms) override;
    uint64_t MonotonicUs() override;
    void SleepUs(uint64_t us) override;
    // Ends within a few microseconds of the time where the machine wakes the thread promptly
    // (PunctualSleep).
    void SleepUntilUs(uint64_t untilUs) override { punctual_.Until(*this, untilUs); }

private:
    uint64_t start_;
    PunctualSleep punctual_;
};

// A clock for tests: one millisecond counter feeds all three readings. Each reading of the tick
// count advances it (by ReadStep, 1 ms unless set), so loops that redraw until the tick moves end;
// Sleep advances it at once, and SleptMs counts what every Sleep let pass (the program's pauses,
// its waits for timers and a script's waits).
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(uint64_t startMs = 0, uint32_t timeOfDayAtStartMs = 0);
    uint32_t TickCount() override;
    uint32_t TimeOfDayMs() override;
    uint64_t MonotonicMs() override;
    void Sleep(uint32_t ms) override;

    void Advance(uint64_t ms) { now_ += ms; }
    uint64_t Now() const { return now_; }
    uint64_t SleptMs() const { return slept_; }
    uint32_t ReadStep = 1;

private:
    uint64_t now_;
    uint64_t slept_ = 0;
    uint32_t timeOfDayAtStart_;
};

// The platform's own random generator ("the run-time library's generator"): reseeded from the
// time of day before each use and asked for an integer 0 .. n-1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed(uint32_t seed) = 0;
    // 0 .. n-1; 0 when n <= 0.
    virtual int32_t Next(int32_t n) = 0;
};

// A linear congruential generator (multiplier 134775813, increment 1), range taken from the high bits.
class LcgRandom final : public RandomSource {
public:
    void Seed(uint32_t seed) override { state_ = seed; }
    int32_t Next(int32_t n) override;

private:
    uint32_t state_ = 0;
};

// The sources in use. Both default to the real clock and an LcgRandom; tests install their own.
Clock& CurrentClock();
void SetClock(Clock* clock);  // nullptr restores the system clock
RandomSource& CurrentRandom();
void SetRandom(RandomSource* random);  // nullptr restores the default generator

// Seeds the platform generator from the time of day and draws 0 .. n-1.
int32_t PlatformRandom(int32_t n);

}  // namespace platform
