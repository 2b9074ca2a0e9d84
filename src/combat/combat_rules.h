// The arithmetic of a battle: ratings, the damage and capture rolls, the experience a unit earns,
// one attack of a field unit on the field ahead of it, and the losses of a retreat.
#pragma once

#include <cstdint>

#include "combat/battle_fields.h"

// TAttackOutcome::Result: what one attack did to the defender.
inline constexpr int32_t DefenderDestroyed = 0;
inline constexpr int32_t DefenderBeatenBack = 1;  // with strength 1, to the field behind it
inline constexpr int32_t DefenderHolds = 2;       // damaged, on its field

// The result of one attack (DefenderDestroyed, DefenderBeatenBack, DefenderHolds) and the
// points the defender took, 0..6.
struct TAttackOutcome {
    int32_t Result = 0;
    int32_t Damage = 0;
};

// A unit's rating: S x E div 10 + 10 x S, E the low 8 bits of its experience.
int32_t UnitRating(uint32_t strength, uint32_t experience);

// The parts of an attack's damage by the rating difference (attacker's - defender's): the threshold of
// the draw 0..99 at or under which a weaker attacker does one point; the points a stronger one does
// before the extra point; the threshold of the extra point's draw, -1 where there is none to draw.
int WeakAttackThreshold(int32_t difference);
int BaseDamage(int32_t difference);
int ExtraDamageThreshold(int32_t difference);

// The damage of an attack rated ra on a defender rated rd, 0..6. draw(100) gives each draw the rule takes,
// 0..99, in the order it takes them: the game's random numbers, or a simulation's own.
template <typename Draw>
int AttackDamage(int32_t ra, int32_t rd, Draw&& draw) {
    const int32_t d = ra - rd;
    int damage = 0;
    if (d <= 0) {
        if (draw(100) <= WeakAttackThreshold(d)) damage = 1;
    } else {
        damage = BaseDamage(d);
        const int extra = ExtraDamageThreshold(d);
        if (extra >= 0 && draw(100) <= extra) ++damage;
    }
    // A defender rated 0 has no ratio; the rule is skipped rather than divided by zero.
    if (rd > 0) {
        const double p = 100.0 * ra / rd;
        if (p >= 150.0 && p <= 300.0) --damage;
    }
    return damage < 0 ? 0 : damage;
}

// The damage of one attack as a negative number 0, -1 .. -6 (AttackDamage by the game's random numbers);
// the levels and the spare argument take no part.
int8_t RollDamage(uint8_t attStrength, uint8_t attLevel, uint8_t attExperience, uint8_t defStrength, uint8_t defLevel,
                  uint8_t defExperience, uint8_t spare);

// The chance in percent of a capture for a rating difference.
int CaptureChance(int32_t ratingDifference);
// 1 when the target changes sides, else 0; aircraft are never captured.
uint8_t RollCapture(uint16_t attStrength, uint16_t attLevel, uint16_t attExperience, uint16_t defStrength,
                    uint16_t defLevel, uint16_t defExperience, uint16_t targetUnitId);

// Experience for one attack's outcome, given to the unit on the field (a player's unit in its
// agency slot, a computer unit on the field).
void AddCombatExperience(FieldPos field, TAttackOutcome outcome);

// The blast picture row of an attacker, for attacks and captures or for headquarters strikes.
uint8_t AttackBlastKind(uint16_t unitId);
uint8_t HQStrikeBlastKind(uint16_t unitId);

// Removes the unit of a field as a destroyed unit: logged, passed to the mission goal test, taken
// out of the agency when it is the player's, the field emptied.
void DestroyFieldUnit(BattleView& view, FieldPos field);

// One attack of the unit on the first field on the unit on the second.
TAttackOutcome ResolveAttack(BattleView& view, FieldPos attacker, FieldPos defender);

// Sum of strength + level over every field unit of a side.
uint16_t SideStrengthSum(uint8_t side);

// Strength points a light (10) or heavy (20) retreat loss removes from a unit.
uint8_t RetreatStrengthCut(uint8_t strength, uint8_t grade);
// The loss row 1..10 of a retreat from the ratio of the two sides and the deepest computer unit
// inside the player's block (-1 for none).
int RetreatLossRow(uint16_t ownSum, uint16_t computerSum, int deepestIntruderDepth);
// The losses of a retreat from a battle in progress, applied to the player's units.
void ApplyRetreatLosses();

// The handler of a start button the battle screen never shows calls this; it does nothing.
void StartBattleStub();
