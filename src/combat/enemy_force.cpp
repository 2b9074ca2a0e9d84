/*
 * Fills up to three EnemyForce slots of CombatSetup for an attack code. A mission group with a
 * leader supplies its own units; otherwise a level is worked out from the country's force levels,
 * the difficulty and a random step, a formation of that category and level is drawn, and each of
 * its unit types becomes a concrete catalogue unit. GroupIndex and BattleCountry must be set
 * before BuildEnemyForce runs, because both paths depend on them.
 */
#include "combat/enemy_force.h"

#include <cmath>
#include <vector>

#include "combat/combat_common.h"
#include "combat/formations.h"
#include "combat/unit_picks.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/random.h"

namespace {

// How an attack code's formation level starts from the battle country's force levels.
enum class BaseRule : uint8_t { FirstLessOne, HalfFirstPlusThird, Second, One, Bank, SevenLessFirst, First, Air };

struct BaseCountRow {
    uint16_t code;
    BaseRule rule;
};

// Searched from the top by code; a code that is absent gets DefaultBaseCount.
constexpr BaseCountRow BaseCountRows[] = {
    {AttackCustoms, BaseRule::FirstLessOne},
    {AttackStationTax, BaseRule::FirstLessOne},
    {AttackNegotiations, BaseRule::HalfFirstPlusThird},
    {AttackArmyCheck, BaseRule::Second},
    {AttackPoliceCheck, BaseRule::Second},
    {AttackEspionage, BaseRule::Second},
    {AttackElimination, BaseRule::Second},
    {AttackStationWomen, BaseRule::Second},
    {AttackStationArmy, BaseRule::Second},
    {AttackStationPolice, BaseRule::Second},
    {AttackMilitaryCoup, BaseRule::One},
    {AttackBankRobbery, BaseRule::Bank},
    {AttackCriminals, BaseRule::SevenLessFirst},
    {AttackStationCriminals, BaseRule::SevenLessFirst},
    {AttackAntiDrug, BaseRule::First},
    {AttackSanctionsZone, BaseRule::Air},
    {AttackWarZone, BaseRule::Air},
    {AttackAirspace, BaseRule::Air},
    {AttackStationAirForce, BaseRule::Air},
};

// Codes without a row start from this level.
constexpr int DefaultBaseCount = 4;

}  // namespace

// The result is a level, not a number of units, and may be zero or negative; FormationLevel brings
// it into range.
int EnemyBaseCount(uint16_t code, uint8_t country) {
    const int f1 = ForceLevel(country, 1), f2 = ForceLevel(country, 2), f3 = ForceLevel(country, 3);
    for (const BaseCountRow& row : BaseCountRows) {
        if (row.code != code) continue;
        switch (row.rule) {
            case BaseRule::FirstLessOne:
                return f1 - 1;
            case BaseRule::HalfFirstPlusThird:
                return f1 / 2 + f3;
            case BaseRule::Second:
                return f2;
            case BaseRule::One:
                return 1;
            case BaseRule::Bank:
                // An odd third level leaves a half, which nearbyint takes to the even neighbour in
                // the default rounding mode. Levels 3, 2, 1 give 6.5, then 6, then 3; levels 3, 2,
                // 3 give 9.5, then 10, then 5.
                return int(std::nearbyint(1.5 * f3 + f1 + f2)) / 2;
            case BaseRule::SevenLessFirst:
                // Runs against the first force level: a country at 5 meets criminals of level 2, a
                // country at 1 meets level 6.
                return 7 - f1;
            case BaseRule::First:
                return f1;
            case BaseRule::Air:
                return (f1 + f2 - 1) / 2;
        }
    }
    return DefaultBaseCount;
}

uint8_t FormationLevel(uint16_t code, int base, int step) {
    int level = base + GameState.Difficulty + step;
    // Only legal encounters may bring a level-1 formation.
    if (code != AttackCustoms && code != AttackStationTax && level == 1) level = 2;
    if (level <= 0) level = 1;
    // Base 6, difficulty 3 and step +1 make 10, which is cut to 9, the highest level in the
    // formation table.
    if (level > 9) level = 9;
    return uint8_t(level);
}

uint8_t EnemyUnitCount(uint16_t code) {
    const int base = EnemyBaseCount(code, CombatSetup.BattleCountry);
    RandomSeed(TickSeed(ClockSalt()));
    // The upper bound of RandomRange is exclusive, so the draw is 0..2 and the step -1..+1.
    return FormationLevel(code, base, RandomRange(0, 3) - 1);
}

void BuildEnemyForce(uint16_t code) {
    TCombatSetup& cs = CombatSetup;
    // The index is range-checked before MissionGroups is read. A group without a leader falls
    // through to the formation path.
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
    // The draw is 1-based with an exclusive end: three candidates give 1..3, hence indexes 0..2.
    // The list must not be empty here.
    const TFormationRow& row = *candidates[size_t(RandomRange(1, int32_t(candidates.size()) + 1) - 1)];
    int j = 0;
    // Packs the used columns into consecutive slots: counts 0, 2, 0, 1, 0, 3 fill slots 1, 2 and 3
    // from columns 2, 4 and 6. A fourth used column would be dropped, and slots not reached keep
    // what they held.
    for (int k = 1; k <= 6 && j < 3; ++k) {
        if (row.Counts[size_t(k - 1)] == 0) continue;
        ++j;
        const uint8_t type = FormationSlotType(category, k);
        cs.EnemyForce[j].Class = uint8_t(type / 10);
        cs.EnemyForce[j].Count = row.Counts[size_t(k - 1)];
        // Type 57 splits into class 5 and sub-type 7. The pick is 0 when the catalogue has no such
        // unit, while class and count stay set.
        cs.EnemyForce[j].UnitId = PickUnitForCountry(uint8_t(type / 10), uint8_t(type % 10), cs.BattleCountry);
    }
}
