// How the hunt strengthens the agency before it meets its target, each a move from the world map
// through the game's own screens: the damaged units of the target's combat kind repaired on the
// escort screen, and units of that kind hired at the current country's market on the trade
// screen. What the screen lists is read once the screen is up; the clicks follow from it.
#include "hunt_outfit.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "battle_player.h"
#include "combat/combat_common.h"
#include "game_fixture.h"
#include "hunt_room.h"
#include "mission_flow/journey.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "platform/script.h"
#include "player.h"
#include "quick_profit.h"
#include "screens/forms.h"
#include "screens/stations/escort.h"
#include "screens/stations/station_layout.h"
#include "trade/cargo_trading.h"
#include "trade/escort_rules.h"
#include "trade/market.h"
#include "trade/prices.h"
#include "trade/unit_lists.h"
#include "ui/unit_card.h"

namespace autoplay {
namespace {

constexpr int FieldsPerBlock = 9;
constexpr int VisibleEscortCells = 10;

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

// The strengths in a kind of the travelling units, strongest first.
std::vector<int> StrengthsInKind(uint8_t kind) {
    std::vector<int> strengths;
    for (uint16_t s = 1; s <= AgencyUnitSlotCount; ++s) {
        const TAgencyUnit& u = AgencyUnits[s];
        if (u.UnitId != 0 && u.StationCountry == 0 && StrengthInKind(u.Strengths, kind) > 0)
            strengths.push_back(StrengthInKind(u.Strengths, kind));
    }
    std::sort(strengths.begin(), strengths.end(), std::greater<>());
    return strengths;
}

// Whether a travelling unit fights in the kind below its catalogue strength there.
bool DamagedInKind(uint16_t slot, uint8_t kind) {
    const TAgencyUnit& u = AgencyUnits[slot];
    if (u.UnitId == 0 || u.StationCountry != 0) return false;
    const uint8_t full = StrengthInKind(CatalogueUnit(u.UnitId).Strengths, kind);
    return full > 0 && StrengthInKind(u.Strengths, kind) < full;
}

// The strength in the kind a hire must beat: that of the ninth strongest unit, 0 with fewer.
int StrengthToBeat(uint8_t kind) {
    const std::vector<int> own = StrengthsInKind(kind);
    return own.size() >= FieldsPerBlock ? own[FieldsPerBlock - 1] : 0;
}

// Whether the unit is one the hunt hires to fight: army, aircraft other than cargo planes, hard units.
bool FightingUnit(const TUnitRecord& r) {
    if (r.Id == 0 || (r.Class != ArmyClass && r.Class != AirForceClass && r.Class != HardHumanClass)) return false;
    return !IsCargoPlane(r.Class, r.SubType);
}

// Whether the agency may hire the unit for the kind at a market, carry it and pay the price.
bool Hireable(const TUnitRecord& r, int64_t budget) {
    return FightingUnit(r) && r.Price <= budget && FitsInCargo(r.Id, r.Weight);
}

// A market's unit as the hunt weighs it: its strength in the kind, price, weight and pieces.
struct Offer {
    int Strength = 0;
    int64_t Price = 0;
    int32_t Weight = 0;
    uint16_t UnitId = 0;
    int Pieces = 0;
};

// What Country's market offers for the kind: the current country's market as it stands, another's
// as it would be on arrival (a few pieces of each unit, one of a unique unit).
std::vector<Offer> OffersIn(uint8_t kind, uint8_t country) {
    std::vector<Offer> offers;
    ForEachMarketOffer(country, [&](const TUnitRecord& r, int64_t price, int pieces, bool asItStands) {
        if (!FightingUnit(r) || (asItStands && !ButtonsForMarketRow(r).Hire)) return;
        const int strength = StrengthInKind(CatalogueUnit(r.Id).Strengths, kind);
        if (strength > 0 && pieces > 0 && price > 0) offers.push_back({strength, price, r.Weight, r.Id, pieces});
    });
    std::sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) {
        return a.Strength != b.Strength ? a.Strength > b.Strength : a.Price < b.Price;
    });
    return offers;
}

// The cargo planes a market offers while the hunt buys room for heavy units, else none.
std::vector<RoomOffer> RoomOffersFor(uint8_t country) {
    return RoomBuying() ? RoomOffersIn(country) : std::vector<RoomOffer>{};
}

// The sum of the nine strongest travelling units in the kind after the offers are hired strongest
// first within the budget and the free cargo, each only while it beats the ninth strongest; a unit
// too heavy for the room left brings the market's cargo planes it needs first, when the budget
// pays for both.
std::vector<int> ProjectedStrengths(uint8_t kind, const std::vector<Offer>& offers, int64_t budget, int64_t room,
                                    std::vector<RoomOffer> planes = {}, std::vector<RoomOffer>* hired = nullptr) {
    int planesLeft = MaxCargoPlanes - CargoPlaneCount();
    std::vector<int> own = StrengthsInKind(kind);
    const auto ninth = [&] {
        std::sort(own.begin(), own.end(), std::greater<>());
        return own.size() >= FieldsPerBlock ? own[FieldsPerBlock - 1] : 0;
    };
    for (const Offer& o : offers) {
        // A unit that fits in no room travels in the cargo; an aircraft other than a helicopter flies itself.
        const bool carried = !FitsInCargo(o.UnitId, std::numeric_limits<int32_t>::max());
        for (int n = 0; n < o.Pieces && o.Strength > ninth() && o.Price <= budget; ++n) {
            if (carried && o.Weight > room) {
                std::vector<RoomOffer> left = planes;
                const RoomPurchase more = TakeRoom(left, o.Weight - room, planesLeft);
                if (more.Planes.empty() || more.Cost + o.Price > budget) break;
                planes = std::move(left);
                budget -= more.Cost;
                room += more.Kilograms;
                planesLeft -= int(more.Planes.size());
                if (hired) hired->insert(hired->end(), more.Planes.begin(), more.Planes.end());
            }
            if (carried) room -= o.Weight;
            budget -= o.Price;
            own.push_back(o.Strength);
        }
    }
    ninth();
    if (own.size() > FieldsPerBlock) own.resize(FieldsPerBlock);
    return own;
}

double ProjectedForce(uint8_t kind, uint8_t country, int64_t budget, const ForceMeasure& measure) {
    return measure(
        ProjectedStrengths(kind, OffersIn(kind, country), budget, GameState.FreeCargo, RoomOffersFor(country)));
}

}  // namespace

void RunNext(HeadlessGame& game, platform::Script& steps) {
    std::vector<platform::ScriptStep> list;
    while (!steps.Empty()) list.push_back(steps.TakeFront());
    for (auto it = list.rbegin(); it != list.rend(); ++it) game.Steps().PushFront(*it);
}

int64_t HuntBudget(int64_t cash) {
    constexpr int64_t Reserve = 50'000;
    return std::max<int64_t>(0, cash - std::max(Reserve, cash / 5));
}

int64_t HuntBudget() { return HuntBudget(GameState.Cash); }

bool WorthRepairing(uint8_t kind) {
    const std::vector<uint16_t> escort = CollectEscortUnits();
    return std::any_of(escort.begin(), escort.end(),
                       [&](uint16_t s) { return DamagedInKind(s, kind) && RepairCost(s) <= HuntBudget(); });
}

namespace {

// From the world map: the escort screen, each travelling unit that `take` accepts selected and
// `button` pressed on it, its question answered YES, and the screen closed. The screen lists the
// travelling units from entry 1, two to a row, five rows in view.
void QueueEscortButton(Player& player, std::function<bool(uint16_t)> take, const char* button) {
    HeadlessGame* game = &player.Game();
    player.Move().Click("f_mapa", "sbtPRATNJA").Do([game, take = std::move(take), button] {
        platform::Script steps;
        int scroll = F_pratnja->ScrollRow();
        for (int entry = 1; entry <= F_pratnja->EscortCount(); ++entry) {
            if (!take(F_pratnja->EntrySlot(entry))) continue;
            while (entry > 2 * scroll + VisibleEscortCells && EscortCanScrollDown(scroll, F_pratnja->EscortCount())) {
                steps.Click("F_pratnja", "btDOLE");
                ++scroll;
            }
            const platform::TPoint cell = EscortGridPlace(entry - 2 * scroll);
            steps.ClickAt("F_pratnja", cell.X + CardSize / 2, cell.Y + CardSize / 2)
                .Click("F_pratnja", button)
                .Click("F_PORraz", "BT1");
        }
        steps.Click("F_pratnja", "Button1");
        RunNext(*game, steps);
    });
}

}  // namespace

void QueueRepairs(Player& player, uint8_t kind) {
    auto budget = std::make_shared<int64_t>(HuntBudget());
    QueueEscortButton(
        player,
        [kind, budget](uint16_t slot) {
            if (!DamagedInKind(slot, kind) || RepairCost(slot) > *budget) return false;
            *budget -= RepairCost(slot);
            return true;
        },
        "sbtREPAIR");
}

std::optional<uint16_t> CapitalToRaise(uint8_t kind) {
    // A sale worth making brings at least this much, and a fifth of the cash.
    constexpr int64_t LeastSale = 500'000;
    std::optional<uint16_t> best;
    for (const uint16_t slot : CollectEscortUnits()) {
        const TAgencyUnit& u = AgencyUnits[slot];
        const TUnitRecord& c = CatalogueUnit(u.UnitId);
        if (IsCargoPlane(c.Class, c.SubType) || StrengthInKind(u.Strengths, kind) == 0) continue;
        const int64_t price = EscortSalePrice(slot);
        if (price < std::max<int64_t>(LeastSale, GameState.Cash / 5)) continue;
        if (!best || price > EscortSalePrice(*best)) best = slot;
    }
    return best;
}

void QueueSale(Player& player, uint16_t slot) {
    QueueEscortButton(
        player, [slot](uint16_t s) { return s == slot; }, "sbtProdaj");
}

std::optional<uint16_t> PickHire(uint8_t kind) {
    const int64_t budget = HuntBudget();
    std::optional<uint16_t> best;
    int bestStrength = StrengthToBeat(kind);
    for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row) {
        const TUnitRecord& r = CountryMarket[row];
        if (r.Quantity == 0 || !ButtonsForMarketRow(r).Hire || !Hireable(r, budget)) continue;
        const int strength = StrengthInKind(CatalogueUnit(r.Id).Strengths, kind);
        if (strength > bestStrength) {
            best = r.Id;
            bestStrength = strength;
        }
    }
    // A stronger unit too heavy for the room left: the first of the cargo planes that make room for it.
    if (!RoomBuying() || !CanBuyCargoPlane()) return best;
    std::optional<uint16_t> plane;
    for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row) {
        const TUnitRecord& r = CountryMarket[row];
        if (r.Quantity == 0 || !ButtonsForMarketRow(r).Hire || !FightingUnit(r) || FitsInCargo(r.Id, r.Weight))
            continue;
        const int strength = StrengthInKind(CatalogueUnit(r.Id).Strengths, kind);
        if (strength <= bestStrength) continue;
        std::vector<RoomOffer> planes = RoomOffersIn(GameState.CurrentCountry);
        const RoomPurchase more = TakeRoom(planes, int64_t(r.Weight) - std::max<int32_t>(GameState.FreeCargo, 0),
                                           MaxCargoPlanes - CargoPlaneCount());
        if (more.Planes.empty() || more.Cost + r.Price > budget) continue;
        plane = more.Planes.front().UnitId;
        bestStrength = strength;
    }
    return plane ? plane : best;
}

uint8_t NearestCountry(uint8_t from, const std::function<bool(uint8_t)>& accept) {
    uint8_t best = 0;
    int32_t bestDistance = 0;
    for (uint8_t c = 1; c <= GameState.CountryCount; ++c) {
        if (c == from || !accept(c)) continue;
        const int32_t d = CountryDistance(from, c);
        if (best == 0 || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

uint8_t BestMarketFor(uint8_t kind, int32_t maxMinutes, const ForceMeasure& measure) {
    const int64_t budget = HuntBudget();
    const uint8_t here = GameState.CurrentCountry;
    const double now = measure(ProjectedStrengths(kind, {}, 0, GameState.FreeCargo));
    // Here counts a tenth more than elsewhere: the journey costs time and risks encounters.
    const double atHome = ProjectedForce(kind, here, budget, measure);
    uint8_t best = here;
    double bestScore = atHome * 1.1;
    int32_t bestDistance = 0;
    for (uint8_t c = 1; c <= GameState.CountryCount; ++c) {
        if (c == here || AgencyFlightMinutes(here, c) > maxMinutes) continue;
        const double score = ProjectedForce(kind, c, budget, measure);
        const int32_t distance = CountryDistance(here, c);
        if (score > bestScore || (score == bestScore && best != here && distance < bestDistance)) {
            best = c;
            bestScore = score;
            bestDistance = distance;
        }
    }
    return bestScore > now ? best : 0;
}

bool MoreCashBuysMore(uint8_t kind, const ForceMeasure& measure) {
    const int64_t budget = HuntBudget();
    double withBudget = 0, unbounded = 0;
    for (uint8_t c = 1; c <= GameState.CountryCount; ++c) {
        const std::vector<Offer> offers = OffersIn(kind, c);
        const std::vector<RoomOffer> planes = RoomOffersFor(c);
        withBudget =
            std::max(withBudget, measure(ProjectedStrengths(kind, offers, budget, GameState.FreeCargo, planes)));
        unbounded =
            std::max(unbounded, measure(ProjectedStrengths(kind, offers, std::numeric_limits<int64_t>::max() / 4,
                                                           GameState.FreeCargo, planes)));
    }
    return unbounded > withBudget;
}

RoomTrip BestRoomTrip(uint8_t kind, int32_t maxMinutes, const ForceMeasure& measure, uint8_t planeMarket) {
    // The few markets with the cheapest room are weighed for the planes.
    constexpr size_t PlaneMarkets = 4;
    RoomTrip best;
    if (!RoomBuying()) return best;
    const int64_t budget = HuntBudget();
    const int64_t room = GameState.FreeCargo;
    const uint8_t here = GameState.CurrentCountry;
    const int count = GameState.CountryCount;
    std::vector<std::vector<Offer>> offers(size_t(count) + 1);
    std::vector<std::vector<RoomOffer>> planes(size_t(count) + 1);
    std::vector<uint8_t> markets;
    double single = measure(ProjectedStrengths(kind, {}, 0, room));
    for (uint8_t c = 1; c <= count; ++c) {
        if (c != here && AgencyFlightMinutes(here, c) > maxMinutes) continue;
        offers[c] = OffersIn(kind, c);
        planes[c] = RoomOffersIn(c);
        single = std::max(single, measure(ProjectedStrengths(kind, offers[c], budget, room, planes[c])));
        if (!planes[c].empty() && (planeMarket == 0 || c == planeMarket)) markets.push_back(c);
    }
    // The price of a kilogram of a market's cheapest room.
    const auto cheapest = [&](uint8_t m) {
        return double(planes[m].front().Price) / double(planes[m].front().Kilograms);
    };
    std::sort(markets.begin(), markets.end(), [&](uint8_t a, uint8_t b) { return cheapest(a) < cheapest(b); });
    if (markets.size() > PlaneMarkets) markets.resize(PlaneMarkets);
    double bestScore = single * 1.1;
    const int speed = GameState.TravelSpeed > 1 ? GameState.TravelSpeed : NoCargoPlaneSpeed;
    for (const uint8_t m : markets) {
        const int32_t toPlanes = m == here ? 0 : AgencyFlightMinutes(here, m);
        for (uint8_t c = 1; c <= count; ++c) {
            if (c == m || offers[c].empty() || toPlanes + AgencyFlightMinutes(m, c) > maxMinutes) continue;
            std::vector<RoomOffer> hired;
            const double score = measure(
                ProjectedStrengths(kind, offers[c], budget, room, MergeRoomOffers(planes[m], planes[c]), &hired));
            std::vector<uint16_t> there;
            int slowest = speed;
            for (const RoomOffer& p : hired) {
                if (p.Country == m) there.push_back(p.UnitId);
                slowest = std::min<int>(slowest, p.Speed);
            }
            // The planes hired at the first market slow the journey on to the second.
            const int64_t onward = int64_t(AgencyFlightMinutes(m, c)) * speed / std::max(slowest, 1);
            if (there.empty() || score <= bestScore || toPlanes + onward > maxMinutes) continue;
            bestScore = score;
            best = {m, c, std::move(there)};
        }
    }
    return best;
}

StrongestForce StrongestForceFor(uint8_t kind, int64_t budget, int64_t room, const ForceMeasure& measure) {
    StrongestForce best;
    double bestScore = -1;
    for (uint8_t c = 1; c <= GameState.CountryCount; ++c) {
        std::vector<int> strengths = ProjectedStrengths(kind, OffersIn(kind, c), budget, room, RoomOffersFor(c));
        const double score = measure(strengths);
        if (score > bestScore) {
            bestScore = score;
            best = {c, std::move(strengths)};
        }
    }
    return best;
}

void QueueHire(Player& player, uint16_t unitId, std::function<void()> notFound) {
    HeadlessGame* game = &player.Game();
    player.Move()
        .Click("f_mapa", "sbtBUY")
        .Click("F_BUY", CategoryButtonFor(CatalogueUnit(unitId).Class))
        .Do([game, unitId, notFound] {
            // The category's rows are the market's units of its classes, as the screen now lists them.
            platform::Script steps;
            if (const uint16_t row = FindListRow(MarketView, unitId)) {
                steps.SelectGridRow("F_BUY", "DG2", row).Click("F_BUY", "btKUPIsebi").Click("F_kupisebi", "btKUPI");
            } else {
                notFound();
            }
            steps.Click("F_BUY", "btCLOSE");
            RunNext(*game, steps);
        });
}

}  // namespace autoplay
