// Find and Destroy: the target is the leader of mission group GoalAmount. The agency hires units
// that fight in the group's combat kind while it is weaker than the group and can pay, then flies to
// the country where the group stands: a group in the arrival country meets the agency there, and
// the battle handler fights it. When the group stands where the agency already is, the agency
// hops to the nearest country and comes back, since only an arrival (or the group's own move into
// the country) brings the two together.
#include <algorithm>
#include <optional>

#include "battle_player.h"
#include "combat/combat_common.h"
#include "game_fixture.h"
#include "mission_flow/journey.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "platform/script.h"
#include "player.h"
#include "screens/forms.h"
#include "screens/world_map.h"
#include "trade/cargo_trading.h"
#include "trade/market.h"
#include "trade/unit_lists.h"

namespace autoplay {
namespace {

using platform::ScriptStep;

// The agency sets out once it brings this much more than the group (in hundredths).
constexpr int ReadyPercent = 130;
// What the agency keeps of its cash for taxes and bribes on the way (in hundredths).
constexpr int ReservePercent = 25;
constexpr int FieldsPerBlock = 9;

// The button of the trade screen's category that lists a unit class.
const char* CategoryButtonFor(uint8_t unitClass) {
    switch (unitClass) {
        case 2:
            return "BTarmy2";
        case 3:
            return "btAIRFORCE3";
        default:
            return "btLJUDI";
    }
}

// The travelling units that fight in a kind.
int UnitsInKind(uint8_t kind) {
    int n = 0;
    for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s) {
        const TAgencyUnit& u = AgencyUnits[s];
        n += u.UnitId != 0 && u.StationCountry == 0 && StrengthInKind(u.Strengths, kind) > 0;
    }
    return n;
}

// The market unit the agency hires next for a kind: the strongest one it may hire, can pay out of
// what it spends and carry.
std::optional<uint16_t> PickHire(uint8_t kind, int64_t budget) {
    std::optional<uint16_t> best;
    int bestStrength = 0;
    for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row) {
        const TUnitRecord& r = CountryMarket[row];
        if (r.Id == 0 || r.Quantity == 0 || !ButtonsForMarketRow(r).Hire) continue;
        if (r.Class != 2 && r.Class != 3 && r.Class != 5) continue;
        if (IsCargoPlane(r.Class, r.SubType) || r.Price > budget || !FitsInCargo(r.Id, r.Weight)) continue;
        const int strength = StrengthInKind(CatalogueUnit(r.Id).Strengths, kind);
        if (strength > bestStrength) {
            best = r.Id;
            bestStrength = strength;
        }
    }
    return best;
}

// The country nearest to `from`, other than itself.
uint8_t NearestCountry(uint8_t from) {
    uint8_t best = 0;
    int32_t bestDistance = 0;
    for (uint8_t c = 1; c <= GameState.CountryCount; ++c) {
        if (c == from) continue;
        const int32_t d = CountryDistance(from, c);
        if (best == 0 || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

bool IsCountry(uint8_t location) { return location >= 1 && location <= GameState.CountryCount; }

class HuntStrategy final : public MapStrategy {
public:
    void OnMap(Player& player) override {
        const uint8_t group = uint8_t(GameState.GoalAmount);
        const TMissionGroup& target = MissionGroups[group <= MissionGroupCount ? group : 0];
        const uint8_t here = GameState.CurrentCountry;
        // A market is built afresh on every arrival.
        if (here != lastCountry_) exhausted_ = 0;
        lastCountry_ = here;
        if (target.Leader == 0 || !IsCountry(target.Location)) {
            // Nothing to chase: the days pass on the way to the nearest country.
            player.QueueTravelTo(NearestCountry(here));
            return;
        }
        Trace("day %d %02d:%02d in %d: target in %d, %d against %d, cash %d", GameState.Day, GameState.Hour,
              GameState.Minute, here, target.Location, AgencyForce(GroupCombatKind(group), 0),
              GroupForce(group, target.Location), GameState.Cash);
        if (!Ready(group, target.Location) && TryHire(player, GroupCombatKind(group))) return;
        player.QueueTravelTo(target.Location == here ? NearestCountry(here) : target.Location);
    }

private:
    static bool Ready(uint8_t group, uint8_t where) {
        return AgencyForce(GroupCombatKind(group), 0) * 100 >= GroupForce(group, where) * ReadyPercent;
    }

    // Queues one hire at the current country's market: the trade screen, the unit's category, its
    // row, "Buy for Agency Forces", "Buy", and the screen closed. False when nothing is worth it.
    bool TryHire(Player& player, uint8_t kind) {
        const uint8_t here = GameState.CurrentCountry;
        if (here == exhausted_ || !f_mapa->sbtBUY.Enabled || UnitsInKind(kind) >= FieldsPerBlock) return false;
        const int64_t budget = int64_t(GameState.Cash) * (100 - ReservePercent) / 100;
        const std::optional<uint16_t> unit = PickHire(kind, budget);
        if (!unit) {
            exhausted_ = here;
            return false;
        }
        const uint8_t unitClass = CatalogueUnit(*unit).Class;
        player.Move().Click("f_mapa", "sbtBUY").Click("F_BUY", CategoryButtonFor(unitClass));
        HeadlessGame* game = &player.Game();
        const uint16_t id = *unit;
        player.Move().Do([game, id, here, this] {
            // The category's rows are the market's units of its classes, as the screen now lists them.
            const uint16_t row = FindListRow(MarketView, id);
            std::vector<ScriptStep> steps;
            platform::Script hire;
            if (row == 0) {
                exhausted_ = here;
            } else {
                hire.SelectGridRow("F_BUY", "DG2", row).Click("F_BUY", "btKUPIsebi").Click("F_kupisebi", "btKUPI");
            }
            hire.Click("F_BUY", "btCLOSE");
            while (!hire.Empty()) steps.push_back(hire.TakeFront());
            for (auto it = steps.rbegin(); it != steps.rend(); ++it) game->Steps().PushFront(*it);
        });
        return true;
    }

    uint8_t exhausted_ = 0;    // the country whose market has nothing more to hire
    uint8_t lastCountry_ = 0;  // where the agency stood at the last move
};

}  // namespace

std::unique_ptr<MapStrategy> MakeHuntStrategy() { return std::make_unique<HuntStrategy>(); }

}  // namespace autoplay
