// Find and Destroy: the target is the leader of mission group GoalAmount. While the agency is weaker
// than the group it repairs and hires units that fight in the group's combat kind, and flies to a
// market that has better ones while the time allows; then it flies to the country where the group
// stands: a group in the arrival country meets the agency there, and the battle handler fights it.
// When the group stands where the agency already is, the agency hops to the nearest country and
// comes back, since only an arrival (or the group's own move into the country) brings the two
// together.
#include <memory>
#include <optional>

#include "battle_player.h"
#include "hunt_outfit.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "player.h"
#include "screens/forms.h"
#include "screens/map/world_map.h"

namespace autoplay {
namespace {

// The agency sets out once it brings this much more than the group (in hundredths).
constexpr int ReadyPercent = 130;
constexpr int EvenOdds = 100;
// The odds the agency meets its target at when it cannot grow stronger.
constexpr int RiskOdds = 60;
// Trips to a market elsewhere, and the days they may take before the time limit.
constexpr int MaxShoppingTrips = 2;
constexpr int ShoppingDays = 3;

bool IsCountry(uint8_t location) { return location >= 1 && location <= GameState.CountryCount; }

class HuntStrategy final : public MapStrategy {
public:
    HuntStrategy() { SetTargetOdds(EvenOdds); }

    void OnMap(Player& player) override {
        const uint8_t group = uint8_t(GameState.GoalAmount);
        const TMissionGroup& target = MissionGroups[group <= MissionGroupCount ? group : 0];
        const uint8_t here = GameState.CurrentCountry;
        // A market is built afresh on every arrival.
        if (here != lastCountry_) exhausted_ = repairedAt_ = 0;
        lastCountry_ = here;
        if (target.Leader == 0 || !IsCountry(target.Location)) {
            // Nothing to chase: the days pass on the way to the nearest country.
            player.QueueTravelTo(NearestCountry(here, [](uint8_t) { return true; }));
            return;
        }
        const BattleOdds odds = OddsAgainstGroup(group, target.Location);
        Trace("day %d %02d:%02d in %d: target in %d, %d against %d, cash %d", GameState.Day, GameState.Hour,
              GameState.Minute, here, target.Location, odds.Ours, odds.Theirs, GameState.Cash);
        if (!odds.AtLeast(ReadyPercent) && Strengthen(player, GroupCombatKind(group))) return;
        if (!odds.AtLeast(ReadyPercent) && GoShopping(player, GroupCombatKind(group))) return;
        // Stronger the agency will not grow here: it meets the target at worse odds, and at any odds
        // on the mission's last day.
        SetTargetOdds(GameState.Day >= GameState.TimeLimit ? 0 : odds.AtLeast(ReadyPercent) ? EvenOdds : RiskOdds);
        player.QueueTravelTo(target.Location == here ? NearestCountry(here, [](uint8_t) { return true; })
                                                     : target.Location);
    }

private:
    // One move that makes the agency stronger in the kind: repairs first, then a hire. False when
    // neither is possible here.
    bool Strengthen(Player& player, uint8_t kind) {
        if (!f_mapa->sbtBUY.Enabled) return false;  // the agency must leave the country
        const uint8_t here = GameState.CurrentCountry;
        if (repairedAt_ != here && WorthRepairing(kind)) {
            repairedAt_ = here;
            QueueRepairs(player, kind);
            return true;
        }
        if (here == exhausted_) return false;
        const std::optional<uint16_t> unit = PickHire(kind);
        if (!unit) {
            exhausted_ = here;
            return false;
        }
        QueueHire(player, *unit, [this, here] { exhausted_ = here; });
        return true;
    }

    // While the time allows, the agency flies to the nearest market that hires out units it lacks,
    // at most twice.
    bool GoShopping(Player& player, uint8_t kind) {
        if (shoppingTrips_ >= MaxShoppingTrips || GameState.Day + ShoppingDays > GameState.TimeLimit) return false;
        const uint8_t market = NearestMarketFor(kind);
        if (market == 0) return false;
        ++shoppingTrips_;
        Trace("shopping for units in %d", market);
        player.QueueTravelTo(market);
        return true;
    }

    int shoppingTrips_ = 0;
    uint8_t exhausted_ = 0;    // the country whose market has nothing more to hire
    uint8_t repairedAt_ = 0;   // the country where the repairs were made on this stay
    uint8_t lastCountry_ = 0;  // where the agency stood at the last move
};

}  // namespace

std::unique_ptr<MapStrategy> MakeHuntStrategy() { return std::make_unique<HuntStrategy>(); }

}  // namespace autoplay
