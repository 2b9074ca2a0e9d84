// The enemy units an encounter brings: a mission group's own force, or a formation of the
// encounter's category at a level that grows with the country's forces and the difficulty.
#pragma once

#include <cstdint>

// Fills EnemyForce of CombatSetup (reads its GroupIndex and BattleCountry).
void BuildEnemyForce(uint16_t attackCode);
// The formation level 1..9 of an attack code in the battle country.
uint8_t EnemyUnitCount(uint16_t attackCode);
// The level from the base, the difficulty and the random step -1, 0 or +1, within 1..9.
uint8_t FormationLevel(uint16_t attackCode, int base, int step);
// The level before the random step and the limits; 4 for a code without a rule.
int EnemyBaseCount(uint16_t attackCode, uint8_t country);
