// A started game ready for battles: a boss, an escort of army units travelling with the agency, a
// clock whose tick counts and time of day stand still (so the seeds of the battle's draws do not
// depend on how long the animations paused) and a platform generator that runs one sequence
// whatever it is seeded with. The script helpers drive the battle screen as a player does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle_points.h"
#include "combat/battle_view.h"
#include "game_fixture.h"
#include "platform/script.h"
#include "platform_base/clock.h"

// Tick counts and the time of day stand still; the monotonic time and the pauses are the back end's.
class StillTicks final : public platform::Clock {
public:
    explicit StillTicks(platform::Clock& base) : base_(base) {}
    uint32_t TickCount() override { return 7000; }
    uint32_t TimeOfDayMs() override { return 43'200'000; }
    uint64_t MonotonicMs() override { return base_.MonotonicMs(); }
    void Sleep(uint32_t ms) override { base_.Sleep(ms); }

private:
    platform::Clock& base_;
};

// One sequence of draws, whatever the seed.
class OneSequence final : public platform::RandomSource {
public:
    OneSequence() { lcg_.Seed(12345); }
    void Seed(uint32_t) override {}
    int32_t Next(int32_t n) override { return lcg_.Next(n); }

private:
    platform::LcgRandom lcg_;
};

class BattleScreenTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The boss in slot 0 and the given units travelling with the agency, in slots 1, 2, ...
    void HireEscort(const std::vector<uint16_t>& unitIds);
    // The battle screen opened from the top-level loop, its timer run, the encounter dialog up.
    void OpenBattle();
    // Drags a tray card of a visible slot onto a field.
    void DragTrayTo(int k, FieldPos field);
    // FIGHT until the battle screen closes; coded dialogs and message boxes on the way are closed.
    void FightToTheEnd();

    StillTicks* stillTicks = nullptr;
    OneSequence* sequence = nullptr;
    int fightPresses = 0;

private:
    std::function<void()> fightStep_;
};
