#include "combat/enemy_force.h"

#include <cmath>
#include <vector>

#include "combat/combat_common.h"
#include "combat/formations.h"
#include "combat/unit_picks.h"
#include "model/combat_setup.h"
#include "model/missions.h"
#include "model/random.h"

int EnemyBaseCount(uint16_t code, uint8_t country) {
    const int f1 = ForceLevel(country, 1), f2 = ForceLevel(country, 2), f3 = ForceLevel(country, 3);
    switch (code) {
        case 21:
        case 202:
            return f1 - 1;
        case 27:
            return f1 / 2 + f3;
        case 31:
        case 46:
        case 47:
        case 48:
        case 201:
        case 203:
        case 204:
            return f2;
        case 37:
            return 1;
        case 42:
            return int(std::nearbyint(1.5 * f3 + f1 + f2)) / 2;
        case 43:
        case 206:
            return 7 - f1;
        case 45:
            return f1;
        case 52:
        case 53:
        case 54:
        case 205:
            return (f1 + f2 - 1) / 2;
        default:
            return 4;
    }
}

uint8_t FormationLevel(uint16_t code, int base, int step) {
    int level = base + GameState.Difficulty + step;
    // Only legal encounters may bring a level-1 formation.
    if (code != 21 && code != 202 && level == 1) level = 2;
    if (level <= 0) level = 1;
    if (level > 9) level = 9;
    return uint8_t(level);
}

uint8_t EnemyUnitCount(uint16_t code) {
    const int base = EnemyBaseCount(code, CombatSetup.BattleCountry);
    RandomSeed(TickSeed(ClockSalt()));
    return FormationLevel(code, base, RandomRange(0, 3) - 1);
}

void BuildEnemyForce(uint16_t code) {
    TCombatSetup& cs = CombatSetup;
    if (cs.GroupIndex >= 1 && cs.GroupIndex <= MissionGroupCount && MissionGroups[cs.GroupIndex].Leader != 0) {
        const TMissionGroup& g = MissionGroups[cs.GroupIndex];
        for (int k = 1; k <= 3; ++k) {
            cs.EnemyForce[k].Count = g.Forces[k].Count;
            cs.EnemyForce[k].Class = g.Forces[k].UnitClass;
            cs.EnemyForce[k].UnitId = g.Forces[k].UnitId;
        }
        return;
    }
    const uint8_t level = EnemyUnitCount(code);
    const uint8_t category = FormationCategory(code);
    std::vector<const TFormationRow*> candidates;
    for (const TFormationRow& row : FormationRows())
        if (row.Category == category && row.Level == level) candidates.push_back(&row);
    // No formation for this category and level: the encounter brings nobody.
    if (candidates.empty()) return;
    RandomSeed(TickSeed(ClockSalt()));
    const TFormationRow& row = *candidates[size_t(RandomRange(1, int32_t(candidates.size()) + 1) - 1)];
    int j = 0;
    for (int k = 1; k <= 6 && j < 3; ++k) {
        if (row.Counts[size_t(k - 1)] == 0) continue;
        ++j;
        const uint8_t type = FormationSlotType(category, k);
        cs.EnemyForce[j].Class = uint8_t(type / 10);
        cs.EnemyForce[j].Count = row.Counts[size_t(k - 1)];
        cs.EnemyForce[j].UnitId = PickUnitForCountry(uint8_t(type / 10), uint8_t(type % 10), cs.BattleCountry);
    }
}
