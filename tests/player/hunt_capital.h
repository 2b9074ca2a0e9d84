// Trade capital from the units the agency keeps at its stations: a unit worth selling is brought
// into the escort on the station screen of its country and sold on the escort screen, as a player
// who needs cash for the trade would sell a unit that wins him nothing.
#pragma once

#include <cstdint>
#include <optional>

namespace autoplay {

class Player;

// The unit kept at a station the agency sells next for capital: the dearest whose sale brings at
// least 500,000 $ and a fifth of the cash, that is no cargo plane, that the cargo has room for once
// it is taken into the escort and that the station screen shows in its first places; none when no
// unit is worth it.
std::optional<uint16_t> StationCapitalToRaise();
// From the world map in the country of the unit's station: the station screen, the unit taken into
// the escort, the screen closed, then the escort screen and the unit sold there.
void QueueStationSale(Player& player, uint16_t slot);

}  // namespace autoplay
