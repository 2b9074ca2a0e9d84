#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/application.h"
#include "platform_base/clock.h"
#include "quiet_backend.h"

using namespace platform;

namespace {

// A machine's clock in microseconds: each reading takes a microsecond, and each sleep ends as late as the
// next of the given lateness says (cycled; a negative one ends the sleep early, as a signal may).
class MachineClock final : public Clock {
public:
    explicit MachineClock(std::vector<int64_t> lateUs) : late_(std::move(lateUs)) {}
    uint32_t TickCount() override { return uint32_t(MonotonicUs() / 1000); }
    uint32_t TimeOfDayMs() override { return TickCount(); }
    uint64_t MonotonicMs() override { return MonotonicUs() / 1000; }
    void Sleep(uint32_t ms) override { SleepUs(uint64_t(ms) * 1000); }
    uint64_t MonotonicUs() override {
        ++readings_;
        lastReading_ = Now;
        return Now++;
    }
    // A sleep is asked at the last reading of the clock.
    void SleepUs(uint64_t us) override {
        ++sleeps_;
        // The reading that follows a sleep sees the wake-up; those after it are a spin's.
        readingsAtWake_ = readings_ + 1;
        Asked.push_back(us);
        const int64_t late = late_.empty() ? 0 : late_[next_++ % late_.size()];
        Now = uint64_t(int64_t(lastReading_ + us) + late);
    }
    // Where the machine's late wake-ups are made up for, as the system clock does.
    void SleepUntilUs(uint64_t untilUs) override { Punctual.Until(*this, untilUs); }

    // A wait until `us` from now: how long after its time it ended (negative: before), the clock's
    // readings it took after its last sleep (its spin, a microsecond each) and its sleeps.
    struct Wait {
        int64_t EndUs = 0;
        int SpinReadings = 0;
        int Sleeps = 0;
    };
    Wait WaitFor(uint64_t us) {
        const uint64_t until = Now + us;
        const int sleeps = sleeps_;
        readingsAtWake_ = readings_;
        Punctual.Until(*this, until);
        return {int64_t(Now) - int64_t(until), readings_ - readingsAtWake_, sleeps_ - sleeps};
    }
    void SetLateness(std::vector<int64_t> lateUs) {
        late_ = std::move(lateUs);
        next_ = 0;
    }

    uint64_t Now = 1'000'000;
    std::vector<uint64_t> Asked;
    PunctualSleep Punctual;

private:
    std::vector<int64_t> late_;
    size_t next_ = 0;
    uint64_t lastReading_ = 0;
    int readings_ = 0, sleeps_ = 0, readingsAtWake_ = 0;
};

// The lateness of a window of sleeps: all of them `lateUs` late but `strays` of them, `strayUs`.
std::vector<int64_t> Lateness(int64_t lateUs, size_t strays = 0, int64_t strayUs = 0) {
    std::vector<int64_t> late(PunctualSleep::Window, lateUs);
    for (size_t i = 0; i < strays; ++i) late[3 + 5 * i] = strayUs;
    return late;
}

// A window of waits of 2 ms, each ending in one sleep while the lead is 0.
void Learn(MachineClock& clock) {
    for (size_t i = 0; i < PunctualSleep::Window; ++i) clock.WaitFor(2000);
}

// The latest the sleeps of a window may end for a spin within its bound to make up for them.
constexpr int64_t LatestCovered = int64_t(PunctualSleep::MaxSpinUs - PunctualSleep::MarginUs);

}  // namespace

// Until a window of sleeps is learnt, a wait sleeps to its time as a plain sleep does, and ends as late as
// the machine wakes.
TEST(PunctualSleep, SleepsToTheTimeUntilItHasLearntAWindowOfSleeps) {
    MachineClock clock(Lateness(30));
    for (size_t i = 0; i < PunctualSleep::Window; ++i) {
        EXPECT_EQ(clock.Punctual.LeadUs(), 0u) << "after " << i << " sleeps";
        const MachineClock::Wait wait = clock.WaitFor(2000);
        EXPECT_EQ(wait.Sleeps, 1);
        EXPECT_EQ(clock.Asked.back(), 2000u) << "the whole wait";
        EXPECT_GE(wait.EndUs, 30);
    }
    EXPECT_EQ(clock.Punctual.LeadUs(), 30 + PunctualSleep::MarginUs);
}

// Machines by how late their sleeps end, and the lead a window of them gives: the second latest and the
// margin, within the bound of a spin; no lead where that is beyond it.
struct Machine {
    const char* name;
    std::vector<int64_t> late;
    uint64_t lead;
};
const std::vector<Machine> Machines = {
    {"prompt", Lateness(0), PunctualSleep::MarginUs},
    {"idle, 30 us", Lateness(30), 30 + PunctualSleep::MarginUs},
    {"idle, varying", {10, 40, 25, 70, 15, 30, 55, 20, 35, 65, 45, 10, 50, 60, 5, 40}, 65 + PunctualSleep::MarginUs},
    {"one stray late wake-up", Lateness(30, 1, 3000), 30 + PunctualSleep::MarginUs},
    {"two of them", Lateness(30, 2, 3000), 0},
    {"one a little later", Lateness(30, 1, 60), 30 + PunctualSleep::MarginUs},
    {"two a little later", Lateness(30, 2, 60), 60 + PunctualSleep::MarginUs},
    {"at the bound", Lateness(LatestCovered), PunctualSleep::MaxSpinUs},
    {"past the bound", Lateness(LatestCovered + 1), 0},
    {"busy", Lateness(2000), 0},
    {"erratic", {30, 30, 3000, 30, 30, 30, 5000, 30}, 0},
};

TEST(PunctualSleep, LeadsByTheSecondLatestWakeUpAndTheMarginWithinTheBound) {
    for (const Machine& m : Machines) {
        MachineClock clock(m.late);
        Learn(clock);
        EXPECT_EQ(clock.Punctual.LeadUs(), m.lead) << m.name;
    }
}

// Where the machine wakes promptly, each wait ends on its time, spinning no longer than the lead; where it
// wakes later than a spin may cover, the waits sleep to their time, spin nothing and end as late as it
// wakes. No wait ends before its time.
TEST(PunctualSleep, EndsOnTimeWithABoundedSpinWhereTheMachineWakesPromptly) {
    for (const Machine& m : Machines) {
        MachineClock clock(m.late);
        Learn(clock);
        const bool spins = m.lead > 0;
        int onTime = 0;
        const std::vector<uint64_t> waits = {2000, 5000, 15000, 300, 2000, 2000, 5000, 2000};
        for (uint64_t us : waits) {
            const MachineClock::Wait wait = clock.WaitFor(us);
            EXPECT_GE(wait.EndUs, 0) << m.name << ": never before the time";
            EXPECT_LE(wait.SpinReadings, int(m.lead) + 1) << m.name;
            EXPECT_LE(wait.SpinReadings, int(PunctualSleep::MaxSpinUs) + 1) << m.name;
            if (wait.EndUs <= 1) ++onTime;
            if (!spins) {
                EXPECT_GE(wait.EndUs, 30) << m.name << ": as late as the machine wakes";
            }
        }
        // Only a stray wake-up later than the lead ends a wait late (once in 16 sleeps).
        if (spins) {
            EXPECT_GE(onTime, int(waits.size()) - 1) << m.name;
        }
    }
}

// A wait shorter than the lead is all spin; a time already passed returns at once; a sleep that ends
// early is followed by another, so the spin still lasts at most the lead.
TEST(PunctualSleep, ShortWaitsSpinAndASleepEndedEarlySleepsAgain) {
    MachineClock clock(Lateness(30));
    Learn(clock);
    ASSERT_EQ(clock.Punctual.LeadUs(), 50u);

    MachineClock::Wait wait = clock.WaitFor(40);
    EXPECT_EQ(wait.Sleeps, 0);
    EXPECT_EQ(wait.EndUs, 1);

    wait = clock.WaitFor(0);
    EXPECT_EQ(wait.Sleeps, 0);
    EXPECT_LE(wait.EndUs, 1);

    clock.SetLateness({-1500, 30});
    wait = clock.WaitFor(5000);
    EXPECT_EQ(wait.Sleeps, 2);
    EXPECT_EQ(wait.EndUs, 1);
    EXPECT_LE(wait.SpinReadings, 50);
    EXPECT_EQ(clock.Punctual.LeadUs(), 50u) << "a sleep ended early counts as on time";
}

// A machine that was busy and wakes promptly again spins again once the window holds one late
// wake-up at most.
TEST(PunctualSleep, SpinsAgainOnceTheMachineWakesPromptlyAgain) {
    MachineClock clock(Lateness(2000));
    Learn(clock);
    ASSERT_EQ(clock.Punctual.LeadUs(), 0u);
    clock.SetLateness(Lateness(30));
    for (size_t prompt = 1; prompt < PunctualSleep::Window; ++prompt) {
        clock.WaitFor(2000);
        EXPECT_EQ(clock.Punctual.LeadUs() > 0, prompt >= PunctualSleep::Window - 1) << prompt << " prompt sleeps";
    }
}

// The pause's last wait is the clock's sleep to its time: on a machine that wakes its sleeps 30 us late,
// once a window of pauses is learnt, a pause ends within the few microseconds its own readings of the
// clock take, where a plain sleep would end 30 us late.
TEST(PunctualSleep, APauseEndsOnTimeOnAMachineThatWakesLate) {
    MachineClock clock(Lateness(30));
    SetClock(&clock);
    {
        Application app(std::make_unique<QuietBackend>());
        uint64_t start = clock.Now;
        app.PresentAndWait(5);
        EXPECT_GE(clock.Now - start, 5030u) << "learning: as late as the machine wakes";
        for (size_t i = 1; i < PunctualSleep::Window; ++i) app.PresentAndWait(5);
        start = clock.Now;
        app.PresentAndWait(5);
        EXPECT_GE(clock.Now - start, 5000u);
        EXPECT_LE(clock.Now - start, 5010u);
    }
    SetClock(nullptr);
}
