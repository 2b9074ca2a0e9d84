/*
 * Sets up the computer's force for a battle and rearranges it between turns. DeployEnemyForce must
 * run its three steps in order: the patterns are filled, EnemyList is built from CombatSetup with
 * an experience for each unit, and the placement reads both to fill block 2. EnemyRepositionTurn
 * works later on the fields alone: it ranks the lanes by the player's threat and the computer's
 * units by value, then sends the strongest units to the most threatened lanes. EnemyList,
 * PlacementPatterns and BattleFields are the shared state.
 */
#include "combat/computer_side.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/combat_common.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/random.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/clock.h"

// Entry 0 holds the number of units in its UnitId, and the units follow from entry 1, hence the
// extra element.
std::array<TEnemyListEntry, EnemyListCapacity + 1> EnemyList{};
std::array<TPlacementPattern, PlacementPatternCount> PlacementPatterns{};

namespace {

struct PatternRow {
    uint8_t count;
    std::array<std::array<uint16_t, 3>, 3> variants;
};

// Each number is one row of the block, for depth 0, 1 and 2 in turn, and its decimal digits are
// lanes 1 to 3. {10, 101, 0} places three units: depth 0 lane 2, then depth 1 lanes 1 and 3.
// Filled variants must come first and start with a nonzero number, because PlaceEnemyUnits counts
// them by that number and draws an index below the count.
constexpr PatternRow PatternTable[] = {
    {1, {{{10, 0, 0}}}},
    {2, {{{101, 0, 0}, {110, 0, 0}}}},
    {3, {{{111, 0, 0}, {10, 101, 0}}}},
    {4, {{{111, 10, 0}, {10, 111, 0}, {111, 0, 10}}}},
    {5, {{{111, 101, 0}, {101, 111, 0}, {111, 0, 101}}}},
    {6, {{{111, 111, 0}, {111, 10, 101}, {10, 101, 111}}}},
    {7, {{{111, 101, 101}, {10, 111, 111}, {111, 101, 101}}}},
    {8, {{{111, 101, 111}, {111, 111, 101}}}},
    {9, {{{111, 111, 111}}}},
};

struct BaseLevelRule {
    uint16_t code;
    uint8_t rule;  // 1 first, 2 second, 3 (third + first) div 2, 4 (second + first) div 2, 5 6 - first
};

// Group encounters met on the way use the levels of those met at a station; negotiations those
// of customs, the coup those of the army, espionage and elimination those of the police.
constexpr BaseLevelRule BaseLevelRules[] = {
    {11, 1}, {45, 1},  {101, 1}, {201, 1}, {301, 1},                                          //
    {31, 2}, {103, 2}, {203, 2}, {303, 2}, {37, 2},                                           //
    {21, 3}, {42, 3},  {102, 3}, {202, 3}, {302, 3}, {27, 3},                                 //
    {46, 4}, {51, 4},  {52, 4},  {53, 4},  {54, 4},  {104, 4}, {204, 4}, {205, 4}, {304, 4},  //
    {47, 4}, {48, 4},                                                                         //
    {43, 5}, {206, 5},                                                                        //
};

// What the reposition turn knows of one lane. The coordinates 9, 9, 9 mean that no field was
// found, which Unset tests for.
struct LaneEntry {
    uint8_t lane = 0;
    FieldPos player{9, 9, 9};
    uint16_t unitId = 0;
    int value = 0;  // strength + level of the player's foremost unit
    FieldPos computer{9, 9, 9};
};

struct ComputerUnit {
    uint16_t unitId;
    FieldPos pos;
    int value;
};

bool Unset(FieldPos p) { return p.block == 9 || p.depth == 9 || p.lane == 9; }

bool AtBreakthrough(const LaneEntry& e) { return e.player.block == 2 && e.player.depth == 1; }

int FieldValue(const TBattleField& f) { return f.Strength + f.Level; }

}  // namespace

void InitPlacementPatterns() {
    PlacementPatterns = {};
    for (size_t i = 0; i < std::size(PatternTable); ++i)
        PlacementPatterns[i] = PlacementPatternFor(PatternTable[i].count);
}

TPlacementPattern PlacementPatternFor(int units) {
    TPlacementPattern pattern;
    for (const PatternRow& row : PatternTable) {
        if (row.count != units) continue;
        pattern.Count = row.count;
        for (size_t v = 0; v < row.variants.size(); ++v) pattern.Variants[v] = row.variants[v];
    }
    return pattern;
}

// Index 1 is the hundreds digit, so lane 1 is the leftmost digit: 10 reads as 0, 1, 0.
uint8_t SplitDigits(uint16_t number, uint8_t index) {
    switch (index) {
        case 1:
            return uint8_t(number / 100 % 10);
        case 2:
            return uint8_t(number / 10 % 10);
        case 3:
            return uint8_t(number % 10);
        default:
            return 0;
    }
}

// Force levels are halved in whole numbers: first 4 and second 3 give 7 / 2 = 3 under rule 4. Rule
// 5 turns the scale round, so a first force of 4 gives 2. An attack code without a rule uses the
// first force level.
int EnemyBaseLevel(uint16_t attackCode, uint8_t country) {
    const int f1 = ForceLevel(country, 1), f2 = ForceLevel(country, 2), f3 = ForceLevel(country, 3);
    for (const auto& r : BaseLevelRules) {
        if (r.code != attackCode) continue;
        switch (r.rule) {
            case 1:
                return f1;
            case 2:
                return f2;
            case 3:
                return (f3 + f1) / 2;
            case 4:
                return (f2 + f1) / 2;
            default:
                return 6 - f1;
        }
    }
    return f1;
}

uint8_t EnemyExperience(uint16_t unitId, uint8_t country, uint16_t index) {
    const int base = EnemyBaseLevel(CombatSetup.AttackCode, country);
    // The index and the unit id go into the seed because many units are built within one tick and
    // would otherwise all draw the same number.
    RandomSeed(TickSeed(uint32_t(index) * 101u + uint32_t(unitId) * 2u));
    const int r = RandomRange(1, 51);
    // With base 3, difficulty 1, a draw of 30 and day 10 this is 36 + 10 + 5 + 5 = 56. A negative
    // sum becomes 1 and a sum above 120 becomes 121, so the value always fits the uint8_t.
    const int e = base * 12 + GameState.Difficulty * 10 + (r - 25) + GameState.Day / 2;
    if (e < 0) return 1;
    if (e > 120) return 121;
    return uint8_t(e);
}

void BuildEnemyList() {
    EnemyList = {};
    int n = 0;
    for (int k = 1; k <= 3; ++k) {
        const TEnemyEntry& entry = CombatSetup.EnemyForce[k];
        if (entry.UnitId == 0 || entry.Count == 0) continue;
        // The red block has nine fields: a larger force is cut there.
        for (int copy = 1; copy <= entry.Count && n < EnemyListCapacity; ++copy) {
            ++n;
            EnemyList[n] = {entry.UnitId, EnemyExperience(entry.UnitId, CombatSetup.BattleCountry, uint16_t(k * copy)),
                            0};
        }
    }
    EnemyList[0].UnitId = uint16_t(n);
}

void PlaceEnemyUnit(uint16_t unitId, uint8_t experience, uint8_t block, uint8_t depth, uint8_t lane) {
    const TUnitRecord& unit = CatalogueUnit(unitId);
    int s = StrengthInKind(unit.Strengths, CombatSetup.CombatKind);
    // A unit with a women's strength fights with it in every combat kind, replacing the strength
    // just read.
    if (unit.Strengths[CombatKindWomen] > 0) s = unit.Strengths[CombatKindWomen];
    if (unit.Class == DocumentClass) {
        // A document's strength is drawn between its weight's share of the strength and the strength.
        const int t = int(std::nearbyint(double(s) * (100 - unit.Weight) / 100.0));
        // With strength 50 and weight 20 the share t is 40, and the draw of 0..9 gives 41..50.
        s = t + 1 + platform::PlatformRandom(s - t);
    }
    TBattleField& f = BattleFields[block][depth][lane];
    f.Strength = uint8_t(std::clamp(s, 0, 255));
    f.Experience = experience;
    f.Level = int8_t(experience / ExperiencePerLevel);
    // Places the slot above the hired slots 1..239, so IsAgencySlot rejects it and no agency unit
    // is touched when this unit is destroyed or earns experience.
    f.AgencySlot = uint16_t(240 + f.Level);
    f.UnitId = unitId;
    f.Owner = ComputerSide;
}

// Needs a pattern whose Count equals the size of the list; without one, as for an empty list,
// nothing is placed. One variant is drawn, and the units fill its marked fields in list order,
// depth 0 first and lanes 1 to 3 within a depth.
void PlaceEnemyUnits(BattleView& view) {
    const int n = EnemyList[0].UnitId;
    const TPlacementPattern* pattern = nullptr;
    for (const auto& p : PlacementPatterns)
        if (p.Count != 0 && p.Count == n) pattern = &p;
    if (!pattern) return;
    int variants = 0;
    for (const auto& v : pattern->Variants)
        if (v[0] != 0) ++variants;
    if (variants == 0) return;
    const auto& rows = pattern->Variants[size_t(platform::PlatformRandom(variants))];
    int next = 1;
    for (uint8_t d = 0; d <= 2; ++d)
        for (uint8_t l = 1; l <= LaneCount; ++l) {
            if (SplitDigits(rows[d], l) != 1 || next > n) continue;
            const TEnemyListEntry& e = EnemyList[size_t(next++)];
            PlaceEnemyUnit(e.UnitId, e.Experience, 2, d, l);
            const FieldPos pos{2, d, l};
            view.DrawFieldUnit(pos);
            const TUnitRecord& unit = CatalogueUnit(e.UnitId);
            view.DrawUnitCaption(pos, unit.Name.str(), UnitTypeOf(unit.Class, unit.SubType).Name.str());
        }
}

void DeployEnemyForce(BattleView& view) {
    InitPlacementPatterns();
    BuildEnemyList();
    PlaceEnemyUnits(view);
}

// Gathers the state of each lane, sorts lanes and units, then pairs the first unit with the first
// lane and so on, at most three pairs. The target in a lane is a field the computer holds, which
// may be empty or already occupied.
void EnemyRepositionTurn(BattleView& view) {
    std::array<LaneEntry, 3> lanes{};
    int playerUnits = 0;
    for (uint8_t l = 1; l <= LaneCount; ++l) {
        LaneEntry& e = lanes[l - 1];
        e.lane = l;
        // The player's direction of advance: block 1 depth 2, 1, 0, then block 2 depth 0, 1, 2.
        const FieldPos path[6] = {{1, 2, l}, {1, 1, l}, {1, 0, l}, {2, 0, l}, {2, 1, l}, {2, 2, l}};
        for (const FieldPos& p : path) {
            const TBattleField& f = FieldAt(p);
            if (f.UnitId != 0 && f.Owner == PlayerSide) {
                // Counts every player unit, while the lane entry is overwritten at each one, so it
                // ends up describing the unit that has advanced furthest.
                ++playerUnits;
                e.player = p;
                e.unitId = f.UnitId;
                e.value = FieldValue(f);
            }
        }
        // Walking the path backwards leaves the held field nearest the player's rear, the
        // computer's foremost position in the lane.
        for (int i = 5; i >= 0; --i)
            if (FieldAt(path[i]).Holder == ComputerSide) e.computer = path[i];
    }
    // Sorts lanes by urgency: those where the player's foremost unit stands in block 2 at depth 1
    // come first, whatever its value, and the others follow by falling value.
    for (int i = 0; i < 2; ++i)
        for (int j = i; j < 3; ++j) {
            if (AtBreakthrough(lanes[j])) {
                std::swap(lanes[i], lanes[j]);
            } else if (!AtBreakthrough(lanes[i]) && lanes[j].value > lanes[i].value) {
                std::swap(lanes[i], lanes[j]);
            }
        }

    std::vector<ComputerUnit> units;
    ForEachField([&](FieldPos p, const TBattleField& f) {
        if (f.UnitId != 0 && f.Owner == ComputerSide) units.push_back({f.UnitId, p, FieldValue(f)});
    });
    if (units.empty()) return;
    for (size_t i = 0; i + 1 < units.size(); ++i)
        for (size_t j = i; j < units.size(); ++j)
            if (units[j].value > units[i].value) std::swap(units[i], units[j]);

    // Clears the marks of the previous turn, since a mark left standing would block a swap below.
    ForEachField([](FieldPos, TBattleField& f) { f.Moved = 0; });

    for (int l = 1; l <= 3 && l <= int(units.size()) && l <= playerUnits; ++l) {
        const FieldPos target = lanes[size_t(l - 1)].computer;
        if (Unset(target)) break;
        // Positions were recorded before any move, so this field may by now hold the partner of an
        // earlier swap. The Moved test below keeps such a unit from being swapped again.
        const FieldPos from = units[size_t(l - 1)].pos;
        TBattleField& source = FieldAt(from);
        TBattleField& goal = FieldAt(target);
        if (source.UnitId == 0) continue;
        if (goal.UnitId == 0) {
            MoveFieldUnit(view, from, target, source.UnitId);
            goal.Moved = 1;
        } else if (!(from == target) && std::abs(FieldValue(source) - FieldValue(goal)) >= 2 && source.Moved == 0) {
            // A swap happens only when the values differ by 2 or more: 12 against 11 stays as it
            // is. Both fields are marked, because both units have changed places.
            source.Moved = 1;
            goal.Moved = 1;
            SwapFieldUnits(view, from, target);
        }
    }
}
