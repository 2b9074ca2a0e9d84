// Quick Profit on the world map: trade where the plan finds something to sell or buy, then fly to the
// country the plan's cargo fetches the most in per hour of flight.
#include "quick_profit.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "model/game_state.h"
#include "player.h"

namespace autoplay {

namespace {

using StayKey = std::tuple<const Player*, int, uint16_t, uint8_t, uint8_t, uint8_t>;

StayKey StayOf(Player& player) {
    return {&player, player.Tally().Mission, GameState.Day, GameState.Hour, GameState.Minute, GameState.CurrentCountry};
}

// The stay the player is in, or was in last.
struct StayRecord {
    StayKey Key{};
    TradeStay Stay;
};
StayRecord current;

class QuickProfitStrategy : public MapStrategy {
public:
    void OnMap(Player& player) override {
        SetTradeBuying(true);
        QueueTradeMove(player);
    }
};

}  // namespace

TradeStay& CurrentStay(Player& player) {
    const StayKey key = StayOf(player);
    if (current.Key != key) {
        const bool sameGame = std::get<0>(current.Key) == &player && std::get<1>(current.Key) == player.Tally().Mission;
        const bool arrived = sameGame && current.Stay.Destination == GameState.CurrentCountry;
        current = {key, {}};
        current.Stay.SellEveryGain = arrived;
    }
    return current.Stay;
}

bool QueueTradeVisitIfWorthIt(Player& player, uint8_t destination) {
    TradeStay& stay = CurrentStay(player);
    if (GameState.ActionsAllowed != 1 || GameState.MissionResult != 0 || stay.Traded) return false;
    if (destination == GameState.CurrentCountry) destination = 0;
    if (destination != 0) stay.Destination = destination;
    if (!PlanTrade(PlanPlace::Map, destination, stay.SellEveryGain).SomethingToDoHere()) return false;
    stay.Traded = true;
    player.Move().Click("f_mapa", "sbtBUY");
    return true;
}

void QueueTradeMove(Player& player) {
    if (QueueTradeVisitIfWorthIt(player)) return;
    TradeStay& stay = CurrentStay(player);
    if (GameState.CountryCount < 2) return;
    uint8_t to = uint8_t(std::max(stay.Destination, 0));
    if (to == 0) to = PlanTrade(stay.Traded ? PlanPlace::Leaving : PlanPlace::Map, 0, stay.SellEveryGain).Destination;
    if (to == 0 || to == GameState.CurrentCountry) to = ScoutDestination();
    // Nothing sells dearer anywhere: another market may have what this one lacks.
    while (to == 0 || to == GameState.CurrentCountry) to = uint8_t(1 + player.Random()() % GameState.CountryCount);
    stay.Destination = to;
    player.QueueTravelTo(to);
}

std::unique_ptr<MapStrategy> MakeQuickProfitStrategy() { return std::make_unique<QuickProfitStrategy>(); }

}  // namespace autoplay
