// The cargo room the hunt buys for its heaviest units, priced from the markets' cargo planes.
#include "hunt_room.h"

#include <algorithm>

#include "model/agency.h"
#include "model/game_state.h"
#include "trade/market.h"
#include "trade/prices.h"
#include "trade/unit_lists.h"

namespace autoplay {
namespace {

// The pieces of a unit another country's market is guessed to offer on arrival.
constexpr int GuessedPieces = 5;

// Starts off. The functions below don't consult it: a caller checks RoomBuying() before it asks
// for planes.
bool roomBuying = false;

// The slowest plane sets the speed of every journey: none is hired that would more than double them.
bool FastEnough(const TUnitRecord& r) {
    const int slowest = SlowestCargoPlaneSpeed();
    // With a slowest plane of 400, one of 200 still passes and one of 199 does not.
    return slowest == NoCargoPlaneSpeed || r.Speed * 2 >= slowest;
}

void Add(std::vector<RoomOffer>& offers, const TUnitRecord& r, int64_t price, int pieces, uint8_t country) {
    // A capacity above zero keeps Kilograms positive, so callers can divide a price by it.
    if (IsCargoPlane(r.Class, r.SubType) && r.CargoCapacity > 0 && price > 0 && pieces > 0 && FastEnough(r))
        offers.push_back({r.Id, price, int64_t(r.CargoCapacity) * 1000, pieces, country, r.Speed});
}

void CheapestKilogramFirst(std::vector<RoomOffer>& offers) {
    std::stable_sort(offers.begin(), offers.end(), [](const RoomOffer& a, const RoomOffer& b) {
        // Cross-multiplied to compare prices per kilogram without division: 300 for 20 kg goes
        // before 200 for 10 kg, as 3000 < 4000. Ties keep their order.
        return a.Price * b.Kilograms < b.Price * a.Kilograms;
    });
}

}  // namespace

void ForEachMarketOffer(
    uint8_t country, const std::function<void(const TUnitRecord&, int64_t price, int pieces, bool asItStands)>& add) {
    if (country == GameState.CurrentCountry) {
        // Sold-out rows are passed on too, with 0 pieces; the callback must drop them.
        for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row)
            add(CountryMarket[row], CountryMarket[row].Price, CountryMarket[row].Quantity, true);
        return;
    }
    for (uint16_t id = 1; id <= UnitCatalogueCapacity; ++id) {
        const TUnitRecord& r = UnitCatalogue[id];
        if (r.Id != 0 && IsOfferedIn(id, country))
            add(r, PriceOnArrival(id, country), r.Unique != 0 ? 1 : GuessedPieces, false);
    }
}

std::vector<RoomOffer> RoomOffersIn(uint8_t country) {
    std::vector<RoomOffer> offers;
    ForEachMarketOffer(country, [&](const TUnitRecord& r, int64_t price, int pieces, bool) {
        Add(offers, r, price, pieces, country);
    });
    CheapestKilogramFirst(offers);
    return offers;
}

std::vector<RoomOffer> MergeRoomOffers(std::vector<RoomOffer> a, const std::vector<RoomOffer>& b) {
    a.insert(a.end(), b.begin(), b.end());
    CheapestKilogramFirst(a);
    return a;
}

// Takes whole planes, cheapest kilogram first, until `needed` is covered: for 25 t from two planes
// of 10 t and then one of 20 t, it takes all three. A `needed` of 0 or less gives an empty
// purchase, as failure does.
RoomPurchase TakeRoom(std::vector<RoomOffer>& offers, int64_t needed, int planesLeft) {
    RoomPurchase purchase;
    std::vector<RoomOffer> left = offers;
    for (RoomOffer& o : left) {
        while (o.Pieces > 0 && purchase.Kilograms < needed && int(purchase.Planes.size()) < planesLeft) {
            --o.Pieces;
            // One entry per plane, so the size of Planes counts against planesLeft.
            RoomOffer one = o;
            one.Pieces = 1;
            purchase.Planes.push_back(one);
            purchase.Cost += o.Price;
            purchase.Kilograms += o.Kilograms;
        }
    }
    // All or nothing: on failure the caller's offers keep their pieces.
    if (purchase.Kilograms < needed) return {};
    offers = std::move(left);
    return purchase;
}

void SetRoomBuying(bool buying) { roomBuying = buying; }
bool RoomBuying() { return roomBuying; }

}  // namespace autoplay
