// The force each side brings to a battle, in the rating points of its damage rolls.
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
constexpr int HeadquartersRatingPerPoint = 11;
constexpr int ExperiencePerLevelOfCountry = 12;
constexpr int EvenOdds = 100;
constexpr int SafeOdds = 200;

// The sum of the largest nine values.
int StrongestNine(std::vector<int> values, int* counted) {
    std::sort(values.begin(), values.end(), std::greater<>());
    if (values.size() > FieldsPerBlock) values.resize(FieldsPerBlock);
    if (counted) *counted = int(values.size());
    int sum = 0;
    for (const int v : values) sum += v;
    return sum;
}

// A computer unit's rating per strength point at the experience its country gives it on average.
int EnemyRatingPerPoint(int baseLevel) {
    const int experience =
        std::clamp(baseLevel * ExperiencePerLevelOfCountry + GameState.Difficulty * 10 + GameState.Day / 2, 1, 121);
    return OwnRatingPerPoint + experience / 10;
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

int BossHeadquarters(uint8_t kind) { return StrengthInKind(AgencyUnits[0].Strengths, kind); }

}  // namespace

int AgencyForce(uint8_t combatKind, uint8_t place) {
    std::vector<int> ratings;
    for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s) {
        const TAgencyUnit& u = AgencyUnits[s];
        if (u.UnitId == 0 || u.StationCountry != place || !FightsInKind(CatalogueUnit(u.UnitId), combatKind)) continue;
        ratings.push_back(OwnRatingPerPoint * StrengthFor(u, combatKind));
    }
    return StrongestNine(ratings, nullptr) + HeadquartersRatingPerPoint * BossHeadquarters(combatKind);
}

uint8_t GroupCombatKind(uint8_t group) {
    if (group < 1 || group > MissionGroupCount) return 0;
    return uint8_t(MissionGroups[group].Kind / 10);
}

int GroupForce(uint8_t group, uint8_t country) {
    const uint8_t kind = GroupCombatKind(group);
    if (kind == 0) return 0;
    const TMissionGroup& g = MissionGroups[group];
    // A group met on the way takes its experience from the country's levels as a group at a station.
    const int perPoint = EnemyRatingPerPoint(EnemyBaseLevel(uint16_t(AttackGroupAtStation + kind - 1), country));
    std::vector<int> ratings;
    for (uint8_t k = 1; k <= GroupForceSlots; ++k)
        for (int n = 0; n < g.Forces[k].Count; ++n)
            ratings.push_back(perPoint * StrengthInKind(CatalogueUnit(g.Forces[k].UnitId).Strengths, kind));
    return StrongestNine(ratings, nullptr) +
           HeadquartersRatingPerPoint * StrengthInKind(CatalogueUnit(g.Leader).Strengths, kind);
}

BattleOdds OddsOfCurrentEncounter() {
    const TCombatSetup& cs = CombatSetup;
    BattleOdds odds;
    std::vector<int> ours;
    for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s)
        if (CanDeploy(s)) ours.push_back(OwnRatingPerPoint * DeployStrength(s));
    odds.Ours = StrongestNine(ours, &odds.OurUnits) + HeadquartersRatingPerPoint * cs.Sides[1].HQStrength;

    const int perPoint = EnemyRatingPerPoint(EnemyBaseLevel(cs.AttackCode, cs.BattleCountry));
    std::vector<int> theirs;
    for (int k = 1; k <= 3; ++k) {
        const TEnemyEntry& e = cs.EnemyForce[size_t(k)];
        if (e.UnitId == 0) continue;
        const int rating = perPoint * StrengthInKind(CatalogueUnit(e.UnitId).Strengths, cs.CombatKind);
        for (int n = 0; n < e.Count; ++n) theirs.push_back(rating);
    }
    odds.Theirs = StrongestNine(theirs, &odds.TheirUnits) + HeadquartersRatingPerPoint * cs.Sides[2].HQStrength;
    return odds;
}

int FightThreshold() {
    const TCombatSetup& cs = CombatSetup;
    const bool target =
        GameState.MissionType == MissionFindAndDestroy && cs.GroupIndex != 0 && cs.GroupIndex == GameState.GoalAmount;
    if (target || cs.StationBattle) return EvenOdds;
    return SafeOdds;
}

bool WorthFighting() {
    const BattleOdds odds = OddsOfCurrentEncounter();
    const bool fight = odds.AtLeast(FightThreshold());
    const TCombatSetup& cs = CombatSetup;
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
