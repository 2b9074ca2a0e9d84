/*
 * Turns strengths and experience into ratings, and rating differences into damage, captures and
 * experience. ResolveAttack runs one attack: it shows the blast, rolls the damage, then writes the
 * defender's new strength or empties its field through DestroyFieldUnit. It does not award
 * experience or move a unit; the outcome it returns carries what those steps need. The retreat
 * part works on whole sides: ApplyRetreatLosses compares their strength sums, picks a row of the
 * loss table and cuts or removes agency units. Battle fields, agency units and CombatSetup are
 * shared global state.
 */
#include "combat/combat_rules.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "combat/combat_common.h"
#include "combat/combat_log.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/random.h"
#include "model/units.h"
#include "platform_base/clock.h"

namespace {

// When the attacker is not stronger (rating difference 0 or below): one point of damage when the
// draw 0..99 is at most the band's threshold.
struct WeakAttackBand {
    int32_t lowest;  // lowest rating difference of the band
    int threshold;
};
// Searched from the top, so the bands must run downward. A difference of -12 fails -9 and meets
// -19, giving threshold 40: draws 0..40 hit, 41 in 100.
constexpr WeakAttackBand WeakAttackBands[] = {{-9, 50}, {-19, 40}, {-29, 30}, {-39, 15}};
constexpr int WeakestAttackThreshold = 5;  // -40 and below

// When the attacker is stronger: the damage before the extra point and the ratio rule.
struct DamageBand {
    int32_t highest;  // highest rating difference of the band
    int damage;
};
// Searched from the top with inclusive upper ends: a difference of 30 does 2 points, 31 does 3.
constexpr DamageBand DamageBands[] = {{15, 1}, {30, 2}, {45, 3}, {60, 4}};
constexpr int TopBaseDamage = 5;  // 61 and more

struct CaptureBand {
    int32_t upTo;  // highest rating difference of the band
    int chance;
};

// Ordered by rising difference, because CaptureChance takes the first band that reaches it. Equal
// ratings fall in the {5, 23} band, and a difference above 50 gets TopCaptureChance.
constexpr CaptureBand CaptureBands[] = {
    {-50, 8}, {-40, 11}, {-30, 14}, {-20, 16}, {-10, 18}, {-5, 20},
    {5, 23},  {10, 26},  {20, 29},  {30, 32},  {40, 35},  {50, 39},
};
constexpr int TopCaptureChance = 43;

struct BlastKinds {
    uint8_t typeCode;
    uint8_t attack;
    uint8_t headquarters;
};

// A type code without a row gets blast kind 0 for both uses, since FindBlast then returns null.
constexpr BlastKinds BlastTable[] = {
    {SecretaryTypeCode, 2, 2}, {EscortTypeCode, 2, 2},        {LawyerTypeCode, 1, 1},  {AttackHelicopterTypeCode, 0, 3},
    {PoliceTypeCode, 0, 3},    {SpecialPoliceTypeCode, 3, 3}, {SoldierTypeCode, 3, 3}, {SpecialSoldierTypeCode, 3, 3},
};

const BlastKinds* FindBlast(uint16_t unitId) {
    const uint8_t code = CatalogueTypeCode(unitId);
    for (const auto& b : BlastTable)
        if (b.typeCode == code) return &b;
    return nullptr;
}

int8_t LevelFromExperience(uint32_t experience) {
    // The cap keeps the level within int8_t; without it a high experience would wrap to a negative
    // level.
    return int8_t(std::min<uint32_t>(experience / ExperiencePerLevel, 127));
}

// Losses of one retreat: how many units are hit and the grade for each pick in turn. Grades run
// from heavy to light, so when fewer units are present than count, the lighter grades at the end
// are the ones dropped.
struct RetreatRow {
    uint8_t count;
    std::array<uint8_t, 4> grades;
};

constexpr RetreatRow RetreatLossTable[] = {
    {1, {10}},         {2, {10, 10}},     {3, {20, 10, 10}},     {3, {20, 20, 10}}, {2, {30, 20}},
    {3, {30, 20, 20}}, {3, {30, 30, 10}}, {4, {30, 30, 10, 10}}, {3, {30, 30, 20}}, {4, {30, 30, 20, 20}},
};

constexpr uint8_t DestroyedGrade = 30;

}  // namespace

int32_t UnitRating(uint32_t strength, uint32_t experience) {
    // The product is divided, not the experience, so small experience still counts: strength 5
    // with experience 5 gives 25 / 10 = 2, plus 50, a rating of 52.
    return int32_t(strength * experience / 10 + 10 * strength);
}

int WeakAttackThreshold(int32_t difference) {
    for (const auto& band : WeakAttackBands)
        if (difference >= band.lowest) return band.threshold;
    return WeakestAttackThreshold;
}

int BaseDamage(int32_t difference) {
    for (const auto& band : DamageBands)
        if (difference <= band.highest) return band.damage;
    return TopBaseDamage;
}

// Chance 34 in 100 for even tens of the rating difference, 21 for odd ones.
int ExtraDamageThreshold(int32_t difference) {
    // Differences 1..9 give 0 here and take no extra draw at all. Only the tens 2, 4, 6 and 8 use
    // the higher threshold; from 90 upward it is 20 whatever the tens.
    const int32_t q = difference / 10;
    if (q == 0) return -1;
    return (q == 2 || q == 4 || q == 6 || q == 8) ? 33 : 20;
}

// For example, strength 8 with experience 20 rates 96, and strength 6 with experience 10 rates 66.
// The difference of 30 does 2 points, and a draw of 0..20 adds a third. The ratio of about 145
// percent is below 150, so no point is taken off and the result is -2 or -3.
int8_t RollDamage(uint8_t attStrength, uint8_t, uint8_t attExperience, uint8_t defStrength, uint8_t,
                  uint8_t defExperience, uint8_t) {
    const int32_t ra = UnitRating(attStrength, attExperience);
    const int32_t rd = UnitRating(defStrength, defExperience);
    return int8_t(-AttackDamage(ra, rd, [](int below) { return int(platform::PlatformRandom(below)); }));
}

int CaptureChance(int32_t d) {
    for (const auto& band : CaptureBands)
        if (d <= band.upTo) return band.chance;
    return TopCaptureChance;
}

uint8_t RollCapture(uint16_t attStrength, uint16_t, uint16_t attExperience, uint16_t defStrength, uint16_t,
                    uint16_t defExperience, uint16_t targetUnitId) {
    // Aircraft leave before the generator is reseeded, so a refused capture does not disturb the
    // game's random sequence.
    if (CatalogueUnit(targetUnitId).Class == AirForceClass) return 0;
    const int32_t d = UnitRating(attStrength, attExperience) - UnitRating(defStrength, defExperience);
    RandomSeed(TickSeed(GameState.Day + GameState.Hour + 7u * GameState.Minute));
    const int32_t r = RandomRange(1, 100);
    return r < CaptureChance(d) ? 1 : 0;
}

// A destroyed defender earns 3 points, damage of 2 or more earns 2, damage of 1 earns 1 and a miss
// nothing. Experience stops at 65535 instead of wrapping to 0. For the player the agency unit
// keeps the total and the field receives only the new level; a field whose slot is not a hired one
// earns nothing.
void AddCombatExperience(FieldPos pos, TAttackOutcome outcome) {
    int points = 3;
    if (outcome.Result != DefenderDestroyed) points = outcome.Damage <= 0 ? 0 : outcome.Damage == 1 ? 1 : 2;
    TBattleField& f = FieldAt(pos);
    if (f.Owner == PlayerSide) {
        if (!IsAgencySlot(f.AgencySlot)) return;
        TAgencyUnit& u = AgencyUnits[f.AgencySlot];
        u.Experience = uint16_t(std::min<uint32_t>(u.Experience + points, 0xFFFF));
        u.Level = uint8_t(u.Experience / ExperiencePerLevel);
        f.Level = LevelFromExperience(u.Experience);
        return;
    }
    f.Experience = uint16_t(std::min<uint32_t>(f.Experience + points, 0xFFFF));
    f.Level = LevelFromExperience(f.Experience);
}

uint8_t AttackBlastKind(uint16_t unitId) {
    const BlastKinds* b = FindBlast(unitId);
    return b ? b->attack : 0;
}

uint8_t HQStrikeBlastKind(uint16_t unitId) {
    const BlastKinds* b = FindBlast(unitId);
    return b ? b->headquarters : 0;
}

// The log, the goal test and the agency removal all read the field's id, owner and slot, so the
// field may be emptied only after them. The goal test also has to run while the agency still has
// the unit.
void DestroyFieldUnit(BattleView& view, FieldPos pos) {
    TBattleField& f = FieldAt(pos);
    LogCombatEvent(EventUnitDestroyed, f.UnitId, f.Owner);
    ReportDestroyedUnit(f.UnitId, f.Owner, f.AgencySlot);
    view.RestoreField(pos);
    if (f.Owner == PlayerSide && IsAgencySlot(f.AgencySlot)) RemoveAgencyUnit(f.AgencySlot);
    f.Strength = 0;
    f.AgencySlot = 0;
    f.UnitId = 0;
    f.Owner = NoOwner;
}

TAttackOutcome ResolveAttack(BattleView& view, FieldPos attacker, FieldPos defender) {
    TBattleField& a = FieldAt(attacker);
    TBattleField& d = FieldAt(defender);
    view.PlaySound(a.UnitId);
    view.AnimateBlast(attacker, defender, AttackBlastKind(a.UnitId), CatalogueTypeCode(a.UnitId) == LawyerTypeCode);

    TAttackOutcome outcome;
    // RollDamage returns the damage as a negative number; abs turns it into points to subtract.
    outcome.Damage = std::abs(RollDamage(a.Strength, uint8_t(a.Level), uint8_t(a.Experience), d.Strength,
                                         uint8_t(d.Level), uint8_t(d.Experience), 0));
    const int remaining = int(d.Strength) - outcome.Damage;
    if (remaining > 0) {
        outcome.Result = DefenderHolds;
        d.Strength = uint8_t(remaining);
    } else if (defender.depth == 0 || (defender.depth == 1 && d.Strength >= 2)) {
        // A defender at depth 0, or at depth 1 with strength 2 or more before the hit, survives a
        // deadly blow with strength 1. Strength 3 at depth 1 taking 4 points is beaten back;
        // strength 1 there is destroyed, as is a unit at depth 2. The unit stays on its field here
        // and the caller learns of the retreat from Result.
        outcome.Result = DefenderBeatenBack;
        d.Strength = 1;
    } else {
        outcome.Result = DefenderDestroyed;
    }
    if (outcome.Result == DefenderDestroyed) {
        DestroyFieldUnit(view, defender);
    } else {
        view.DrawFieldUnit(defender);
    }
    return outcome;
}

uint16_t SideStrengthSum(uint8_t side) {
    int sum = 0;
    ForEachField([&](FieldPos, const TBattleField& f) {
        if (f.UnitId != 0 && f.Owner == side) sum += f.Strength + f.Level;
    });
    // Levels are signed, so the sum is held at 0 before the unsigned cast.
    return uint16_t(std::max(sum, 0));
}

uint8_t RetreatStrengthCut(uint8_t strength, uint8_t grade) {
    struct Cut {
        uint8_t upTo, heavy, light;
    };
    constexpr Cut cuts[] = {{1, 0, 0}, {3, 1, 1}, {5, 2, 1}, {7, 3, 2}, {9, 4, 2}};
    if (strength == 0) return 0;
    // The first bound that reaches the strength decides: strength 6 loses 3 points at grade 20 and
    // 2 at another grade. Strength 1 loses nothing.
    for (const auto& c : cuts)
        if (strength <= c.upTo) return grade == 20 ? c.heavy : c.light;
    return grade == 20 ? 5 : 3;
}

int RetreatLossRow(uint16_t ownSum, uint16_t computerSum, int deepestIntruderDepth) {
    // Bands of the ratio computer / own with the boundaries 0.76, 1.26, ... 3.26; a ratio exactly
    // on a boundary joins the higher band. Compared in whole numbers, so no rounding decides.
    constexpr int boundaries[] = {76, 126, 176, 226, 276, 326};
    const int64_t own = std::max<uint16_t>(ownSum, 1);
    int row = 1;
    for (int b : boundaries)
        if (int64_t(computerSum) * 100 >= int64_t(b) * own) ++row;
    // With sums of 100 for the player and 130 for the computer, two boundaries are reached and the
    // row is 3. An intruder at depth 1 adds 2 more, making it 5.
    if (deepestIntruderDepth >= 0) row += deepestIntruderDepth + 1;
    return std::clamp(row, 1, 10);
}

void ApplyRetreatLosses() {
    std::vector<uint16_t> ownSlots;
    int deepest = -1;
    ForEachField([&](FieldPos p, const TBattleField& f) {
        if (f.UnitId == 0) return;
        if (f.Owner == PlayerSide) ownSlots.push_back(f.AgencySlot);
        if (p.block == 1 && f.Owner == ComputerSide) deepest = std::max<int>(deepest, p.depth);
    });
    const uint16_t computer = SideStrengthSum(ComputerSide);
    // With no computer strength on the fields there is nothing to flee from, and the retreat costs
    // nothing.
    if (computer == 0) return;
    const RetreatRow& row = RetreatLossTable[RetreatLossRow(SideStrengthSum(PlayerSide), computer, deepest) - 1];
    const uint8_t kind = CombatSetup.CombatKind;

    if (ownSlots.empty()) {
        // With no units on the fields the headquarters pays: the main cargo plane in an air
        // battle, otherwise the boss in slot 0, drops to strength 1 in this combat kind.
        const uint16_t hq = kind == CombatKindAir ? CombatSetup.Sides[1].CargoPlaneSlot : 0;
        SetStrengthInKind(AgencyUnits[hq].Strengths, kind, 1);
        return;
    }
    // Distinct picks, each drawn among the units not yet taken.
    std::vector<uint16_t> remaining = ownSlots;
    const size_t n = std::min<size_t>(row.count, ownSlots.size());
    for (size_t k = 0; k < n; ++k) {
        const size_t i = size_t(platform::PlatformRandom(int32_t(remaining.size())));
        const uint16_t slot = remaining[std::min(i, remaining.size() - 1)];
        remaining.erase(remaining.begin() + std::ptrdiff_t(std::min(i, remaining.size() - 1)));
        if (!IsAgencySlot(slot) || AgencyUnits[slot].UnitId == 0) continue;
        TAgencyUnit& u = AgencyUnits[slot];
        const uint8_t s = StrengthInKind(u.Strengths, kind);
        const uint8_t grade = row.grades[k];
        // A unit at strength 1 or less has nothing left to cut, so any grade removes it.
        if (grade == DestroyedGrade || s <= 1) {
            RemoveAgencyUnit(slot);
        } else {
            SetStrengthInKind(u.Strengths, kind, uint8_t(std::max(1, s - RetreatStrengthCut(s, grade))));
        }
    }
}

void StartBattleStub() {}
