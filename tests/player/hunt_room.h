// Cargo room bought for the hunt: where the strongest units a market offers are too heavy for the
// room the agency's cargo planes leave, cargo planes are hired first, the cheapest room for its
// price first, so that those units can be carried to the target.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct TUnitRecord;

namespace autoplay {

// Each unit Country's market offers, with its price and pieces: the current country's market rows as
// they stand (asItStands), another's catalogue units as they would be on arrival, at the price then and
// a few pieces of each (one of a unique unit).
void ForEachMarketOffer(uint8_t country,
                        const std::function<void(const TUnitRecord&, int64_t price, int pieces, bool asItStands)>& add);

// Cargo planes of one kind a market offers: the price of one there, the room it brings in
// kilograms, the pieces on offer, the market's country and the plane's speed.
struct RoomOffer {
    uint16_t UnitId = 0;
    int64_t Price = 0;
    int64_t Kilograms = 0;
    int Pieces = 0;
    uint8_t Country = 0;
    uint16_t Speed = 0;
};

// The cargo planes Country's market offers for hire, the cheapest kilogram first: the current
// country's market as it stands, another's as it would be on arrival (a few pieces of each). A plane
// less than half as fast as the slowest that travels with the agency is left out: it would more than
// double every journey.
std::vector<RoomOffer> RoomOffersIn(uint8_t country);
// Two markets' offers together, the cheapest kilogram first.
std::vector<RoomOffer> MergeRoomOffers(std::vector<RoomOffer> a, const std::vector<RoomOffer>& b);

// The planes, one piece each, that bring at least `needed` kilograms more room.
struct RoomPurchase {
    std::vector<RoomOffer> Planes;
    int64_t Cost = 0;
    int64_t Kilograms = 0;
};
// Takes from the offers the cheapest kilograms first until they bring `needed`, at most
// `planesLeft` planes; takes nothing and answers an empty purchase when they cannot bring that much.
RoomPurchase TakeRoom(std::vector<RoomOffer>& offers, int64_t needed, int planesLeft);

// Whether the hunt buys cargo room for heavy units: only when no force the markets offer within the
// room the agency has would give it good odds against its target.
void SetRoomBuying(bool buying);
bool RoomBuying();

}  // namespace autoplay
