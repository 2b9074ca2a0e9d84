// The hunt's moves that strengthen the agency before it meets its target: repairs on the escort
// screen and hires on the trade screen, for the units of one combat kind.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class HeadlessGame;
namespace platform {
class Script;
}

namespace autoplay {

class Player;

// Queues the steps of a script in front of what the game's script holds, in their order: the moves
// a screen's handler decides once the screen is up.
void RunNext(HeadlessGame& game, platform::Script& steps);

// What the hunt may spend now: the cash less a reserve for the taxes and bribes of the way.
int64_t HuntBudget();
// What the hunt may spend of a given cash.
int64_t HuntBudget(int64_t cash);

// Whether a travelling unit of the kind is damaged and its repair fits the budget.
bool WorthRepairing(uint8_t kind);
// From the world map: the escort screen, each damaged unit of the kind selected and repaired (its
// question answered YES) while the budget lasts, and the screen closed.
void QueueRepairs(Player& player, uint8_t kind);

// The travelling unit of the kind whose sale brings the most, when that is much (half a million
// and a fifth of the cash at least): its escort slot. Cargo planes are not sold.
std::optional<uint16_t> CapitalToRaise(uint8_t kind);
// From the world map: the escort screen, the unit of the slot sold (its question answered YES) and
// the screen closed.
void QueueSale(Player& player, uint16_t slot);

// The unit of the current country's market the hunt hires next for the kind: the strongest in the
// kind it may hire, pay and carry, and stronger than the weakest of the nine strongest it has.
std::optional<uint16_t> PickHire(uint8_t kind);
// How the hunt weighs a force: the strengths of its nine strongest units, strongest first, to a
// number that grows with its worth.
using ForceMeasure = std::function<double(const std::vector<int>&)>;

// The country whose market would make the agency strongest in the kind, by the measure, hiring there strongest first
// within the budget and the free cargo, among the countries the agency reaches within maxMinutes:
// the current country when it does as well as any other (within a tenth), 0 when no market would
// make it stronger.
uint8_t BestMarketFor(uint8_t kind, int32_t maxMinutes, const ForceMeasure& measure);
// A journey for cargo room while the hunt buys it: cargo planes hired at PlaneMarket, then the
// units (and the planes they still need) at UnitMarket, when that makes the agency stronger by the
// measure than any one market's hires would, by a tenth; PlaneMarket 0 when no such journey does.
// Both markets lie within maxMinutes of flight from here, the planes' market first; with
// `planeMarket` set only that market is weighed for the planes (the current country's market as
// it stands).
struct RoomTrip {
    uint8_t PlaneMarket = 0;
    uint8_t UnitMarket = 0;
    std::vector<uint16_t> Planes;  // the planes to hire at PlaneMarket, in the order of hiring
};
RoomTrip BestRoomTrip(uint8_t kind, int32_t maxMinutes, const ForceMeasure& measure, uint8_t planeMarket = 0);
// The strongest travelling force in the kind, by the measure, that one market's hires would give the agency with the
// budget and the cargo room (in kilograms): the market and the nine strongest strengths, strongest
// first.
struct StrongestForce {
    uint8_t Market = 0;
    std::vector<int> Strengths;
};
StrongestForce StrongestForceFor(uint8_t kind, int64_t budget, int64_t room, const ForceMeasure& measure);
// Whether more cash would buy a stronger force in the kind at some market than the budget buys now.
bool MoreCashBuysMore(uint8_t kind, const ForceMeasure& measure);

// From the world map: the trade screen, the unit's category, its row, "Buy for Agency Forces",
// "Buy" and the screen closed; `notFound` is called when the category does not list the unit.
void QueueHire(Player& player, uint16_t unitId, std::function<void()> notFound);

// The country nearest to `from`, other than itself, that `accept` takes; 0 when it takes none.
uint8_t NearestCountry(uint8_t from, const std::function<bool(uint8_t)>& accept);

}  // namespace autoplay
