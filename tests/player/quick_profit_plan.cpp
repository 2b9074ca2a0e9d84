// The trade plan: for each country the agency could fly to, the cargo it would sell here or keep,
// and the goods of this market that sell dearer there, packed into the cash and the free cargo room;
// the country that brings the most profit per hour of flight wins.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "combat/encounter_rolls.h"
#include "mission_flow/journey.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "quick_profit.h"
#include "trade/cargo_trading.h"
#include "trade/market.h"
#include "trade/prices.h"
#include "trade/unit_lists.h"

namespace autoplay {

namespace {

// A margin below this share of the price is not worth the flight: tomorrow's trend may take it.
constexpr double MinimumMarginShare = 0.04;
// Every journey costs this much beyond its flight in the weighing: the day's events, the screens.
constexpr int32_t JourneyOverheadMinutes = 90;
// An encounter on the way or on arrival is weighed as this much lost time: its battle, its risk.
constexpr int32_t EncounterMinutes = 1200;
// Goods of mass destruction in the cargo draw the anti-drug checks on arrival: never carried.
constexpr uint8_t MassDestructionClass = 6;
// Customs on arrival ask a tenth of the cargo's price as tax, and a station attacked at the end of
// a day up to four days of its profit and 700 $ an hour: the cash kept back pays both, and a little
// more for the smaller demands.
constexpr double CustomsShare = 0.1;
constexpr int64_t SpareCash = 20'000;
constexpr int64_t StationTaxDays = 4, StationTaxPerHour = 700, LastHour = 23;
// A cargo plane is hired when the plan with its room brings this much more profit per hour.
constexpr double PlaneWorthFactor = 1.1;

bool tradeBuying = true;

// One kind of goods the market here offers, weighed for one destination.
struct Candidate {
    uint16_t UnitId = 0;
    int32_t Price = 0, Weight = 0, Margin = 0;
    int Pieces = 0;
};

int32_t FlightMinutes(uint8_t from, uint8_t to, uint16_t speed) {
    const int32_t miles = CountryDistance(from, to);
    const TTravelTime t = SplitTravelTime(uint16_t(std::clamp(miles, 0, 65'535)), std::max<uint16_t>(speed, 1));
    return t.Days * 1440 + t.Hours * 60 + t.Minutes;
}

// The chance in percent that a journey to the country meets an encounter in flight or on arrival,
// and a mission group standing there makes it certain.
int EncounterChance(uint8_t country) {
    for (int g = 1; g <= MissionGroupCount; ++g)
        if (MissionGroups[size_t(g)].Leader != 0 && MissionGroups[size_t(g)].Location == country) return 100;
    int flight = 0, arrival = 0;
    for (int r = 1; r <= 100; ++r) {
        flight += ArrivalEncounterFor(CheckInFlight, country, r) != 0;
        arrival += ArrivalEncounterFor(CheckOnArrival, country, r) != 0;
    }
    return std::min(100, flight + arrival - flight * arrival / 100);
}

// The journeys' weights in minutes: the flight, the overhead and the encounters to be expected,
// each country's chance of an encounter worked out once.
class Journeys {
public:
    explicit Journeys(uint16_t speed) : speed_(speed) {
        for (uint8_t c = 1; c <= std::min<int>(GameState.CountryCount, CountryCapacity); ++c)
            chance_[c] = EncounterChance(c);
    }
    int32_t Minutes(uint8_t from, uint8_t to) const {
        return FlightMinutes(from, to, speed_) + JourneyOverheadMinutes + EncounterMinutes * chance_[to] / 100;
    }

private:
    uint16_t speed_;
    std::array<int, CountryCapacity + 1> chance_{};
};

// The most a station attack's tax can ask of the agency's stations.
int64_t StationTaxReserve() {
    int64_t most = 0;
    for (int slot = 1; slot <= StationSlotCount; ++slot) {
        const TStation& station = Stations[size_t(slot)];
        if (station.Type == 0) continue;
        most = std::max(most, int64_t(StationPrice(station.Country, station.Type, 1)) * StationTaxDays +
                                  StationTaxPerHour * LastHour);
    }
    return most;
}

// The cash the purchases may take: what stays pays the customs' tax of the whole cargo and a
// station's tax. Kept is the price of the cargo that stays aboard.
int64_t SpendableCash(int64_t cash, int64_t kept) {
    const double free = double(cash - SpareCash - StationTaxReserve()) - CustomsShare * double(kept);
    return std::max<int64_t>(0, int64_t(free / (1 + CustomsShare)));
}

// How much profit the plan may still count: a Quick Profit mission needs no more than its goal.
int64_t ProfitStillWanted() {
    if (GameState.MissionType != MissionQuickProfit) return std::numeric_limits<int64_t>::max() / 4;
    return std::max<int64_t>(0, int64_t(GameState.GoalAmount) * 1000 - AgencyProfit());
}

// The pieces of market row Row a purchase may take by the buy buttons' rules.
int BuyablePieces(const TUnitRecord& row) {
    if (row.Id == 0 || row.Id > UnitCatalogueCapacity || row.Price <= 0 || row.Quantity == 0) return 0;
    const TradeButtons buttons = ButtonsForMarketRow(row);
    if (buttons.Buy) return row.Quantity;
    return 0;
}

// Fills cash and room from the candidates in the order given; returns the purchases and their gain.
int64_t Pack(const std::vector<const Candidate*>& order, int64_t cash, int64_t room, int lotsFree,
             std::vector<TradePurchase>& buys) {
    int64_t gain = 0;
    for (const Candidate* c : order) {
        if (lotsFree <= 0) break;
        int64_t n = c->Pieces;
        n = std::min<int64_t>(n, cash / c->Price);
        if (c->Weight > 0) n = std::min<int64_t>(n, room / c->Weight);
        if (n <= 0) continue;
        cash -= n * c->Price;
        room -= n * c->Weight;
        gain += n * c->Margin;
        --lotsFree;
        buys.push_back({c->UnitId, int(n), c->Price, c->Margin});
    }
    return gain;
}

// The best of three greedy packings: by margin per kilogram, per dollar, and per share of both.
int64_t BestPacking(const std::vector<Candidate>& candidates, int64_t cash, int64_t room, int lotsFree,
                    std::vector<TradePurchase>& best) {
    best.clear();
    if (candidates.empty() || cash <= 0) return 0;
    std::vector<const Candidate*> order;
    for (const Candidate& c : candidates) order.push_back(&c);
    const double cashShare = 1.0 / double(std::max<int64_t>(cash, 1));
    const double roomShare = 1.0 / double(std::max<int64_t>(room, 1));
    using Key = double (*)(const Candidate&, double, double);
    const std::array<Key, 3> keys = {
        [](const Candidate& c, double, double) { return double(c.Margin) / double(std::max(c.Weight, 1)); },
        [](const Candidate& c, double, double) { return double(c.Margin) / double(c.Price); },
        [](const Candidate& c, double cs, double rs) {
            return double(c.Margin) / (double(c.Price) * cs + double(c.Weight) * rs);
        },
    };
    int64_t bestGain = 0;
    for (const Key key : keys) {
        std::stable_sort(order.begin(), order.end(), [&](const Candidate* a, const Candidate* b) {
            return key(*a, cashShare, roomShare) > key(*b, cashShare, roomShare);
        });
        std::vector<TradePurchase> buys;
        const int64_t gain = Pack(order, cash, room, lotsFree, buys);
        if (gain > bestGain) bestGain = gain, best = std::move(buys);
    }
    return bestGain;
}

// The goods of a market that the destination is expected to pay enough more for.
std::vector<Candidate> CandidatesFor(const std::vector<TUnitRecord>& market, uint8_t destination) {
    std::vector<Candidate> candidates;
    for (const TUnitRecord& entry : market) {
        const int pieces = BuyablePieces(entry);
        if (pieces == 0 || entry.Class == MassDestructionClass) continue;
        const int32_t offer = ExpectedOffer(entry, destination, false);
        const int32_t margin = offer - entry.Price;
        if (margin <= 0 || double(margin) < MinimumMarginShare * entry.Price) continue;
        candidates.push_back({entry.Id, entry.Price, std::max(entry.Weight, 0), margin, pieces});
    }
    return candidates;
}

// How a plan is made: where, whether the agency trades here, whether it sells every gain here, and
// the money, room and speed it has (a cargo plane hired first changes all three).
struct PlanMode {
    bool InScreen = false;
    bool TradeHere = false;
    bool SellEveryGain = false;
    int64_t Wanted = 0;  // the profit still counted
    int64_t Cash = GameState.Cash;
    int64_t Room = GameState.FreeCargo;
    uint16_t Speed = GameState.TravelSpeed != 0 ? GameState.TravelSpeed : NoCargoPlaneSpeed;
    const TUnitRecord* Plane = nullptr;  // the market's cargo plane hired after the sales here
};

TradePlan PlanFor(const Journeys& journeys, uint8_t destination, const PlanMode& mode) {
    TradePlan plan;
    plan.Destination = destination;
    plan.Minutes = journeys.Minutes(GameState.CurrentCountry, destination);
    const uint8_t here = GameState.CurrentCountry;

    int64_t cash = mode.Cash;
    int64_t room = mode.Room;
    int lots = ListCount(CargoLoad);
    int64_t keptValue = 0;
    for (uint16_t row = 1; row <= ListCount(CargoLoad); ++row) {
        const TUnitRecord& lot = CargoLoad[row];
        if (lot.Id == 0 || lot.Id > UnitCatalogueCapacity || lot.Quantity == 0) continue;
        const int64_t offerHere = mode.TradeHere ? ExpectedOffer(lot, here, mode.InScreen) : 0;
        const int64_t offerThere = ExpectedOffer(lot, destination, false);
        const bool sell =
            tradeBuying ? offerHere > lot.Price && (mode.SellEveryGain || offerHere >= offerThere) : offerHere > 0;
        if (sell) {
            plan.SellHere.push_back(row);
            plan.GainHere += (offerHere - lot.Price) * lot.Quantity;
            cash += offerHere * lot.Quantity;
            room += int64_t(lot.Weight) * lot.Quantity;
            --lots;
        } else {
            keptValue += int64_t(lot.Price) * lot.Quantity;
            if (offerThere > lot.Price) plan.GainThere += (offerThere - lot.Price) * lot.Quantity;
        }
    }
    plan.WinsHere = GameState.MissionType == MissionQuickProfit && plan.GainHere >= mode.Wanted && mode.Wanted > 0;
    if (!mode.TradeHere || plan.WinsHere || !tradeBuying) return plan;
    if (mode.Plane != nullptr) {
        cash -= mode.Plane->Price;
        if (SpendableCash(cash, keptValue) == 0) return {};
        room += int64_t(mode.Plane->CargoCapacity) * 1000;
        plan.CargoPlane = mode.Plane->Id;
    }

    std::vector<TUnitRecord> market;
    for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row) market.push_back(CountryMarket[row]);
    const int lotsFree = int(CargoLotCapacity) - lots;
    plan.GainThere += BestPacking(CandidatesFor(market, destination), SpendableCash(cash, keptValue),
                                  std::max<int64_t>(room, 0), lotsFree, plan.Buys);
    return plan;
}

// Profit per hour of the plan, counting no more than the goal lacks after the sales here.
double Rate(const TradePlan& plan, int64_t wanted) {
    const int64_t still = std::max<int64_t>(0, wanted - plan.GainHere);
    const int64_t counted = std::min(plan.GainThere, still);
    return double(counted) / double(std::max(plan.Minutes, 1));
}

// The market a country would show on arrival, with a few pieces of each goods (the real count is
// drawn on arrival).
std::vector<TUnitRecord> ExpectedMarket(uint8_t country) {
    constexpr int GuessedPieces = 5;
    std::vector<TUnitRecord> market;
    const int last = std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity);
    for (int id = 1; id <= last; ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0 || !IsOfferedIn(unit.Id, country)) continue;
        TUnitRecord entry = unit;
        entry.Price = ExpectedOffer(unit, country, false);
        entry.Quantity = uint8_t(unit.Unique != 0 ? 1 : GuessedPieces);
        if (entry.Price > 0) market.push_back(entry);
    }
    return market;
}

// The plan for Destination, or for the country with the best rate when Destination is 0.
TradePlan BestPlan(const PlanMode& mode, uint8_t destination, double& bestRate) {
    const Journeys journeys(mode.Speed);
    if (destination != 0) {
        TradePlan plan = PlanFor(journeys, destination, mode);
        bestRate = Rate(plan, mode.Wanted);
        return plan;
    }
    TradePlan best;
    bestRate = -1;
    for (uint8_t country = 1; country <= GameState.CountryCount; ++country) {
        if (country == GameState.CurrentCountry) continue;
        TradePlan plan = PlanFor(journeys, country, mode);
        const double rate = Rate(plan, mode.Wanted);
        if (rate > bestRate) bestRate = rate, best = std::move(plan);
        if (best.WinsHere) break;
    }
    // No country pays more for anything: the sales here still stand, the journey has no aim.
    if (bestRate <= 0 && !best.WinsHere) best.Destination = 0;
    bestRate = std::max(bestRate, 0.0);
    return best;
}

}  // namespace

void SetTradeBuying(bool buying) { tradeBuying = buying; }

int32_t AgencyFlightMinutes(uint8_t from, uint8_t to) {
    return FlightMinutes(from, to, GameState.TravelSpeed != 0 ? GameState.TravelSpeed : NoCargoPlaneSpeed);
}

uint8_t ScoutDestination() {
    const uint8_t here = GameState.CurrentCountry;
    const int64_t wanted = ProfitStillWanted();
    const int64_t cash = SpendableCash(GameState.Cash, 0);
    const int64_t room = std::max<int32_t>(GameState.FreeCargo, 0);
    const int lotsFree = int(CargoLotCapacity) - ListCount(CargoLoad);
    const Journeys journeys(GameState.TravelSpeed != 0 ? GameState.TravelSpeed : NoCargoPlaneSpeed);
    uint8_t best = 0;
    double bestRate = 0;
    std::vector<TradePurchase> buys;
    for (uint8_t via = 1; via <= GameState.CountryCount; ++via) {
        if (via == here) continue;
        const std::vector<TUnitRecord> market = ExpectedMarket(via);
        const int32_t toVia = journeys.Minutes(here, via);
        for (uint8_t to = 1; to <= GameState.CountryCount; ++to) {
            if (to == via) continue;
            const int64_t gain = std::min(wanted, BestPacking(CandidatesFor(market, to), cash, room, lotsFree, buys));
            const double rate = double(gain) / double(toVia + journeys.Minutes(via, to));
            if (rate > bestRate) bestRate = rate, best = via;
        }
    }
    return best;
}

int32_t ExpectedOffer(const TUnitRecord& lot, uint8_t country, bool inScreen) {
    if (lot.Id == 0 || lot.Id > UnitCatalogueCapacity || country == 0 || country > GameState.CountryCount) return 0;
    if (inScreen && country == GameState.CurrentCountry) return lot.OfferedPrice;
    return PriceOnArrival(lot.Id, country);
}

TradePlan PlanTrade(PlanPlace place, uint8_t destination, bool sellEveryGain) {
    PlanMode mode;
    mode.TradeHere = GameState.ActionsAllowed == 1 && place != PlanPlace::Leaving;
    mode.InScreen = place == PlanPlace::TradeScreen;
    mode.SellEveryGain = sellEveryGain;
    mode.Wanted = ProfitStillWanted();
    if (destination == GameState.CurrentCountry || destination > GameState.CountryCount) destination = 0;
    double rate = 0;
    TradePlan best = BestPlan(mode, destination, rate);
    if (!mode.TradeHere || best.WinsHere || !tradeBuying || !CanBuyCargoPlane()) return best;

    // A cargo plane of this market is hired first when the room it brings makes the journeys pay
    // enough more than the goods its price would have bought.
    for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row) {
        const TUnitRecord& plane = CountryMarket[row];
        // The slowest plane sets the speed of every journey after: none slower is hired.
        if (!IsCargoPlane(plane.Class, plane.SubType) || plane.Quantity == 0 || plane.Price <= 0 ||
            plane.Speed < mode.Speed)
            continue;
        PlanMode hired = mode;
        hired.Plane = &plane;
        double hiredRate = 0;
        TradePlan withPlane = BestPlan(hired, destination, hiredRate);
        if (withPlane.CargoPlane != 0 && hiredRate > rate * PlaneWorthFactor) {
            rate = hiredRate;
            best = std::move(withPlane);
        }
    }
    return best;
}

}  // namespace autoplay
