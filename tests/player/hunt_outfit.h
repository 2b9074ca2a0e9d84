// The hunt's moves that strengthen the agency before it meets its target: repairs on the escort
// screen and hires on the trade screen, for the units of one combat kind.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace autoplay {

class Player;

// What the hunt may spend now: the cash less a reserve for the taxes and bribes of the way.
int64_t HuntBudget();

// Whether a travelling unit of the kind is damaged and its repair fits the budget.
bool WorthRepairing(uint8_t kind);
// From the world map: the escort screen, each damaged unit of the kind selected and repaired (its
// question answered YES) while the budget lasts, and the screen closed.
void QueueRepairs(Player& player, uint8_t kind);

// The unit of the current country's market the hunt hires next for the kind: the strongest in the
// kind it may hire, pay and carry, and stronger than the weakest of the nine strongest it has.
std::optional<uint16_t> PickHire(uint8_t kind);
// From the world map: the trade screen, the unit's category, its row, "Buy for Agency Forces",
// "Buy" and the screen closed; `notFound` is called when the category does not list the unit.
void QueueHire(Player& player, uint16_t unitId, std::function<void()> notFound);

// The country nearest to `from`, other than itself, that `accept` takes; 0 when it takes none.
uint8_t NearestCountry(uint8_t from, const std::function<bool(uint8_t)>& accept);

// The country nearest to the agency, other than where it stands, whose market would offer a unit
// PickHire would take there (at its catalogue price); 0 when no country would.
uint8_t NearestMarketFor(uint8_t kind);

}  // namespace autoplay
