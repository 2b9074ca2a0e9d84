// A battle played out many times on a grid of its own, by the rules of the game's battles, to tell
// how often a force wins against a mission group before the agency meets it. The battle's own
// tables (the field grid, the combat set-up, the game's random numbers and clock) are not touched:
// the simulation keeps its own grid and draws from its own generator, so weighing a force changes
// nothing in the game.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace autoplay {

// A unit as the simulated battle fields it.
struct SimUnit {
    int Strength = 0;
    bool Captures = false;  // a secretary: she tries to capture and never damages
    bool Aircraft = false;  // never captured
};

struct SimBattle {
    // The agency's units that deploy, at most nine count (the strongest), led by the boss's
    // headquarters; a deployed unit of the agency fights at 10 a point.
    std::vector<SimUnit> Ours;
    int OurHeadquarters = 0;
    // The enemy's units in the order they are placed, and its headquarters.
    std::vector<SimUnit> Theirs;
    int TheirHeadquarters = 0;
    // The enemy's experience before its per-unit draw of -24..25: 12 a level of its country, 10 a
    // level of difficulty, half a point a day.
    int ExperienceBase = 0;
    bool TheyStrikeFirst = false;
};

// The shares of battles won that the hunt's decisions turn on. A party that wins fewer than the
// first is sold for trade capital early in a short trade; the agency sets out against an army
// group once its party wins the second, and once ready it goes on hiring where it stands while it
// wins less than the third.
inline constexpr double HopelessChance = 0.1;
inline constexpr double ReadyChance = 0.5;
inline constexpr double SureChance = 0.97;
inline constexpr std::array<double, 3> DecidingChances{HopelessChance, ReadyChance, SureChance};

// The share of `trials` battles the agency wins (the enemy's headquarters falls), 0..1; a force
// that wins none or all of the first forty is weighed on those. The draws come from a generator
// seeded with `seed`, so the same battle weighed again gives the same share.
double WinChance(const SimBattle& battle, int trials, uint32_t seed);

// A share won and the battles it was weighed on.
struct Weighing {
    double Chance = 0;
    int Battles = 0;
};
// WinChance that also stops at every tenth battle once the share is clearly on one side of each
// of the deciding chances (three standard errors off it): the weighing of a force far from all of
// them is cut short, that of one near a deciding chance runs its `trials`.
Weighing WinChanceUntilClear(const SimBattle& battle, int trials, uint32_t seed);

// The agency's travelling units that would deploy in a combat kind and strengths as a battle
// fields them, strongest first; secretaries and aircraft marked.
std::vector<SimUnit> PartyInKind(uint8_t kind);
// The enemy of a mission group met in Country: its units in placement order, its headquarters,
// the experience base there, whether it strikes first.
SimBattle GroupBattleIn(uint8_t group, uint8_t country);

// The share of battles a travelling force with these strengths (in the group's combat kind, the
// boss's headquarters leading it) wins against mission group `group` met in `country`, weighed by
// WinChanceUntilClear on a fixed seed; the same force against the same group there is weighed once.
double ForceWinChance(const std::vector<int>& strengths, uint8_t group, uint8_t country);

}  // namespace autoplay
