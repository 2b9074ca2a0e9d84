// The automated player's trade plan: what to sell in the current country, what to buy here and where
// to carry it. The plan reads the model only (prices, markets, cargo, cash, the planes' speed); the
// trade screen's handler carries it out through the screen's own controls, and the map strategies
// decide from it whether a visit to the trade screen is worth it and where to fly next.
#pragma once

#include <cstdint>
#include <vector>

#include "model/units.h"

namespace autoplay {

class Player;

// Pieces of one market unit to buy.
struct TradePurchase {
    uint16_t UnitId = 0;
    int Count = 0;
    int32_t Price = 0;   // per piece, here
    int32_t Margin = 0;  // per piece, what the destination is expected to pay more
};

struct TradePlan {
    uint8_t Destination = 0;          // where the cargo goes next; 0 when no country pays more
    int32_t Minutes = 0;              // the journey's weight: the flight, its overhead, its encounters
    std::vector<uint16_t> SellHere;   // cargo lots (CargoLoad rows) to sell in this country
    uint16_t CargoPlane = 0;          // a cargo plane of this market to hire after the sales, before the buys
    std::vector<TradePurchase> Buys;  // market units to buy here, best first
    int64_t GainHere = 0;             // profit the sales here make
    int64_t GainThere = 0;            // profit expected at the destination
    bool WinsHere = false;            // the sales here reach a Quick Profit goal

    bool SomethingToDoHere() const { return !SellHere.empty() || CargoPlane != 0 || !Buys.empty(); }
};

// What one piece of a cargo lot would fetch in Country: the trade screen's offer while the agency
// stands there (InScreen: the offer the screen shows), else the price the country's market would
// pay on arrival at today's trend.
int32_t ExpectedOffer(const TUnitRecord& lot, uint8_t country, bool inScreen);

// Where the plan is made: on the trade screen (its offers stand in the cargo lots), on the map before
// this stay's trade (offers by today's prices), or on the map after it (nothing more is traded here).
enum class PlanPlace : uint8_t { TradeScreen, Map, Leaving };

// The plan from the current country. With Destination set the plan is made for that country only
// (a trade visit keeps the destination it started with); else every other country is weighed by the
// profit it brings per hour of flight, a Quick Profit mission counting no more than its goal lacks.
// A cargo lot is kept for the destination when it fetches more there, unless SellEveryGain: the
// agency has come where the cargo was bought for, and sells whatever brings a profit.
TradePlan PlanTrade(PlanPlace place, uint8_t destination = 0, bool sellEveryGain = false);

// Where to fly when nothing here is worth carrying anywhere: the country whose market, as it would
// be on arrival, gives the best profit per hour over both flights; 0 when none does.
uint8_t ScoutDestination();

// What the player decided in one stay: one mission, one country, the clock not moved since.
struct TradeStay {
    bool Traded = false;         // the trade screen was opened in this stay
    int Destination = -1;        // the destination planned in this stay; -1 before a plan
    bool SellEveryGain = false;  // the stay is in the country the last stay planned to fly to
    int Moves = 0;               // the trade screen's moves in this stay
};
// The record of the current stay; a new stay starts a fresh one.
TradeStay& CurrentStay(Player& player);

// For a map strategy: queues a click on the map's trade button when the trade screen has something
// to do in this country and this stay has not been traded yet; true when it did. A strategy that
// chooses its journeys itself passes its next destination: the purchases are made for it, and
// there the cargo is sold.
bool QueueTradeVisitIfWorthIt(Player& player, uint8_t destination = 0);

// The minutes of the flight between two countries at the agency's speed.
int32_t AgencyFlightMinutes(uint8_t from, uint8_t to);

// One move of the Quick Profit trade from the world map: a visit to the trade screen when it has
// something to do, else the journey to the country the plan's cargo fetches the most in.
void QueueTradeMove(Player& player);

// Whether the plan buys goods and hires cargo planes (the default) or only sells: a strategy that
// needs its cash and its cargo room for something else turns the buying off, and the cargo aboard
// is sold at the first market that buys it.
void SetTradeBuying(bool buying);

}  // namespace autoplay
