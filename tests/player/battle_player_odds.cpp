// The odds of a battle: how long each side would hold out against the damage the other does.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "battle_player.h"
#include "combat/battle_flow.h"
#include "combat/combat_common.h"
#include "combat/computer_side.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/game_state.h"
#include "model/missions.h"

namespace autoplay {
namespace {

constexpr int FieldsPerBlock = 9;
constexpr int OwnRatingPerPoint = 10;
constexpr int ExperiencePerLevelOfCountry = 12;
constexpr int EvenOdds = 100;
constexpr int SafeOdds = 200;

int targetOdds = EvenOdds;

// One side as the odds see it: the strengths of the (at most nine) units it fields, the rating
// each of their points has in the damage rolls, and its headquarters strength.
struct Force {
    std::vector<int> Strengths;
    int RatingPerPoint = OwnRatingPerPoint;
    int Headquarters = 0;
};

// Keeps the nine strongest, strongest first.
void KeepStrongestNine(std::vector<int>& strengths) {
    std::sort(strengths.begin(), strengths.end(), std::greater<>());
    if (strengths.size() > FieldsPerBlock) strengths.resize(FieldsPerBlock);
}

// A computer unit's rating per strength point at the experience its country gives it on average.
int EnemyRatingPerPoint(int baseLevel) {
    const int experience =
        std::clamp(baseLevel * ExperiencePerLevelOfCountry + GameState.Difficulty * 10 + GameState.Day / 2, 1, 121);
    return OwnRatingPerPoint + experience / 10;
}

// The damage one attack does on average, by the bands of the damage roll: a weaker attacker hits
// for one point now and then, a stronger one for one to five points and sometimes one more, one
// less when it is one and a half to three times as strong.
double ExpectedDamage(int attackerRating, int defenderRating) {
    const int d = attackerRating - defenderRating;
    if (d <= 0) return d >= -9 ? 0.51 : d >= -19 ? 0.41 : d >= -29 ? 0.31 : d >= -39 ? 0.16 : 0.06;
    const int base = std::min(5, (d + 14) / 15);
    const int q = d / 10;
    const double extra = q == 0 ? 0.0 : (q % 2 == 0 && q <= 8) ? 0.34 : 0.21;
    const int less =
        defenderRating > 0 && attackerRating * 2 >= defenderRating * 3 && attackerRating <= defenderRating * 3;
    return (1.0 - extra) * std::max(0, base - less) + extra * std::max(0, base + 1 - less);
}

int Sum(const std::vector<int>& values) {
    int sum = 0;
    for (const int v : values) sum += v;
    return sum;
}

// The mean rating of the units that lead a side's three lanes: its strongest, which both sides
// keep at the front (the computer in its reposition turn); a side without units is rated by its
// headquarters.
int MeanRating(const Force& f) {
    if (f.Strengths.empty()) return 11 * f.Headquarters;
    const size_t heads = std::min<size_t>(f.Strengths.size(), 3);
    int points = 0;
    for (size_t i = 0; i < heads; ++i) points += f.Strengths[i];
    return f.RatingPerPoint * points / int(heads);
}

// Who outlasts whom: each side's strength (its units and its headquarters) times the damage its
// attacks do per turn, one attack for each lane it fills.
BattleOdds Weigh(const Force& ours, const Force& theirs) {
    BattleOdds odds;
    odds.OurUnits = int(ours.Strengths.size());
    odds.TheirUnits = int(theirs.Strengths.size());
    const int ourRating = MeanRating(ours), theirRating = MeanRating(theirs);
    const auto score = [](const Force& f, double damage) {
        const int lanes = std::clamp(int(f.Strengths.size()), 1, 3);
        return int(100.0 * (Sum(f.Strengths) + f.Headquarters) * damage * lanes);
    };
    odds.Ours = score(ours, ExpectedDamage(ourRating, theirRating));
    odds.Theirs = score(theirs, ExpectedDamage(theirRating, ourRating));
    return odds;
}

// Whether a unit of the catalogue fights in a combat kind, as the deployment tray offers it.
bool FightsInKind(const TUnitRecord& c, uint8_t kind) {
    switch (kind) {
        case CombatKindLegal:
        case CombatKindUrban:
            return c.Strengths[kind] > 0 || c.Strengths[CombatKindWomen] > 0;
        case CombatKindArmy:
            return c.Strengths[kind] > 0;
        case CombatKindAir:
            return c.Class == 3 && c.Strengths[kind] > 0 && !IsCargoPlane(c.Class, c.SubType);
        default:
            return false;
    }
}

uint8_t StrengthFor(const TAgencyUnit& u, uint8_t kind) {
    const uint8_t code = CatalogueTypeCode(u.UnitId);
    if (code == SecretaryTypeCode) return 0;  // she captures and never damages
    if (code == EscortTypeCode) return u.Strengths[CombatKindWomen];
    return StrengthInKind(u.Strengths, kind);
}

// The travelling party in a combat kind, led by the boss.
Force Party(uint8_t kind) {
    Force f;
    for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s) {
        const TAgencyUnit& u = AgencyUnits[s];
        if (u.UnitId == 0 || u.StationCountry != 0) continue;
        if (const uint8_t strength = PartyStrength(u, kind)) f.Strengths.push_back(strength);
    }
    KeepStrongestNine(f.Strengths);
    f.Headquarters = StrengthInKind(AgencyUnits[0].Strengths, kind);
    return f;
}

}  // namespace

uint8_t PartyStrength(const TAgencyUnit& u, uint8_t kind) {
    return FightsInKind(CatalogueUnit(u.UnitId), kind) ? StrengthFor(u, kind) : 0;
}

uint8_t GroupCombatKind(uint8_t group) {
    if (group < 1 || group > MissionGroupCount) return 0;
    return uint8_t(MissionGroups[group].Kind / 10);
}

GroupForce GroupForceIn(uint8_t group, uint8_t country) {
    GroupForce f;
    const uint8_t kind = GroupCombatKind(group);
    if (kind == 0) return f;
    const TMissionGroup& g = MissionGroups[group];
    // A group met on the way takes its experience from the country's levels as a group at a station.
    f.RatingPerPoint = EnemyRatingPerPoint(EnemyBaseLevel(uint16_t(AttackGroupAtStation + kind - 1), country));
    for (uint8_t k = 1; k <= GroupForceSlots; ++k)
        for (int n = 0; n < g.Forces[k].Count; ++n)
            f.Strengths.push_back(StrengthInKind(CatalogueUnit(g.Forces[k].UnitId).Strengths, kind));
    KeepStrongestNine(f.Strengths);
    f.Headquarters = StrengthInKind(CatalogueUnit(g.Leader).Strengths, kind);
    return f;
}

BattleOdds OddsOfForceAgainstGroup(const std::vector<int>& strengths, uint8_t group, uint8_t country) {
    const uint8_t kind = GroupCombatKind(group);
    if (kind == 0) return {};
    Force ours;
    ours.Strengths = strengths;
    KeepStrongestNine(ours.Strengths);
    ours.Headquarters = StrengthInKind(AgencyUnits[0].Strengths, kind);
    const GroupForce g = GroupForceIn(group, country);
    Force theirs;
    theirs.Strengths = g.Strengths;
    theirs.RatingPerPoint = g.RatingPerPoint;
    theirs.Headquarters = g.Headquarters;
    return Weigh(ours, theirs);
}

BattleOdds OddsAgainstGroup(uint8_t group, uint8_t country) {
    const uint8_t kind = GroupCombatKind(group);
    if (kind == 0) return {};
    return OddsOfForceAgainstGroup(Party(kind).Strengths, group, country);
}

BattleOdds OddsOfCurrentEncounter() {
    const TCombatSetup& cs = CombatSetup;
    Force ours;
    for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s)
        if (CanDeploy(s) && CatalogueTypeCode(AgencyUnits[s].UnitId) != SecretaryTypeCode)
            ours.Strengths.push_back(DeployStrength(s));
    KeepStrongestNine(ours.Strengths);
    ours.Headquarters = cs.Sides[1].HQStrength;

    Force theirs;
    theirs.RatingPerPoint = EnemyRatingPerPoint(EnemyBaseLevel(cs.AttackCode, cs.BattleCountry));
    for (int k = 1; k <= 3; ++k) {
        const TEnemyEntry& e = cs.EnemyForce[size_t(k)];
        if (e.UnitId == 0) continue;
        const uint8_t strength = StrengthInKind(CatalogueUnit(e.UnitId).Strengths, cs.CombatKind);
        for (int n = 0; n < e.Count && strength > 0; ++n) theirs.Strengths.push_back(strength);
    }
    KeepStrongestNine(theirs.Strengths);
    theirs.Headquarters = cs.Sides[2].HQStrength;
    return Weigh(ours, theirs);
}

void SetTargetOdds(int percent) { targetOdds = percent; }

int FightThreshold() {
    const TCombatSetup& cs = CombatSetup;
    const bool target =
        GameState.MissionType == MissionFindAndDestroy && cs.GroupIndex != 0 && cs.GroupIndex == GameState.GoalAmount;
    // At a station the target costs no more than the station to meet: it is always met there.
    if (target) return cs.StationBattle ? 0 : targetOdds;
    if (cs.StationBattle) return EvenOdds;
    return SafeOdds;
}

bool WorthFighting() {
    const BattleOdds odds = OddsOfCurrentEncounter();
    const TCombatSetup& cs = CombatSetup;
    // Away from a station the boss's headquarters is the stake: a lane the agency leaves empty lets an
    // enemy unit walk up to it, so every lane the enemy can fill must be manned. With no unit to
    // deploy only the headquarters stands on the field, and it strikes no one.
    const int threshold = FightThreshold();
    const bool lanesManned = odds.OurUnits >= std::min(odds.TheirUnits, 3) && odds.OurUnits > 0;
    const bool fight = (cs.StationBattle || threshold == 0 || lanesManned) && odds.AtLeast(threshold);
    Trace("day %d %02d:%02d encounter %d kind %d in %d: %d (%d units, hq %d) against %d (%d units, hq %d): %s",
          GameState.Day, GameState.Hour, GameState.Minute, cs.AttackCode, cs.CombatKind, cs.BattleCountry, odds.Ours,
          odds.OurUnits, cs.Sides[1].HQStrength, odds.Theirs, odds.TheirUnits, cs.Sides[2].HQStrength,
          fight ? "fight" : "decline");
    return fight;
}

void Trace(const char* format, ...) {
    static const bool on = [] {
        const char* v = std::getenv("KVRN_PLAYER_TRACE");
        return v && std::string(v) == "1";
    }();
    if (!on) return;
    va_list args;
    va_start(args, format);
    std::fputs("[player] ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

}  // namespace autoplay
