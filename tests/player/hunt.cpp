// Find and Destroy: the target is the leader of mission group GoalAmount. In a mission long enough
// the agency first trades with the Quick Profit plan, while more cash would hire a stronger force and
// the hunt keeps its share of the time. Then it sells its cargo, repairs the units that fight in the
// group's combat kind and hires the strongest at the market that gives it the best odds against the
// group, within its cash, room and time; told to leave the country of that market, it hops to the
// nearest country and comes back. Where no force that fits the agency's cargo room would give it good
// odds at any price, it buys room: the cargo planes of the market with the cheapest room first, and
// at the market of its heaviest units the planes they still need. It meets the group once the odds
// are good, waiting near it while they are not (the group's units are weaker where a country's forces
// are), and on the last day at any odds: a group in the arrival country meets the agency there, and
// the battle handler fights it. When the group stands where the agency already is, the agency hops to
// the nearest country and comes back, since only an arrival (or the group's own move into the
// country) brings the two together. The figures of a hunt not won go to the tally's finding.
//
// Against an army group the odds are the share of simulated battles the force wins (battle_sim.h),
// weighed where the group's units would have the least experience: there the agency waits for it.
// A party that wins almost none of them sells its dearest unit, and those kept at its stations,
// early in the trade, which multiplies that capital, and once ready the agency goes on hiring where
// it stands while it does not win nearly every battle.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "battle_player.h"
#include "battle_sim.h"
#include "combat/computer_side.h"
#include "combat/unit_picks.h"
#include "hunt_capital.h"
#include "hunt_outfit.h"
#include "hunt_room.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "player.h"
#include "quick_profit.h"
#include "screens/forms.h"
#include "screens/map/world_map.h"
#include "trade/cargo_trading.h"
#include "trade/unit_lists.h"

namespace autoplay {
namespace {

// The chances it decides on against an army group are battle_sim.h's. A hopeless party is sold
// for trade capital while the trade has between three and eight days left to multiply the cash: a
// longer trade makes the cash without it.
constexpr int LeastCapitalHours = 72;
constexpr int MostCapitalHours = 8 * 24;
// The agency sets out against another group once it brings this much more than the group (in
// hundredths), and fights a meeting on the way at these odds.
constexpr int ReadyPercent = 130;
// A budget no cash reaches, for the force the markets offer at any price.
constexpr int64_t UnboundedBudget = int64_t(1) << 40;
constexpr int EvenOdds = 100;
// Trips to a market elsewhere, and the time the hunt keeps after one.
constexpr int MaxShoppingTrips = 4;
constexpr int32_t HuntMinutesAfterShopping = 24 * 60;
// Journeys for cargo room whose market, as it stood on arrival, hired no plane.
constexpr int MaxRoomTrips = 2;
// The trade that builds the cash comes first; the hunt keeps this share of the mission's time, at
// least a day and a half, and the trade stops after a fortnight (the enemy's experience grows by
// the day).
constexpr double HuntShare = 0.35;
constexpr int MinimumHuntHours = 36;
constexpr int MostTradeHours = 15 * 24;
// A mission shorter than this many days leaves no time to trade: the hunt starts at once.
constexpr int ShortestTradingMission = 6;

int HoursPassed() { return (GameState.Day - 1) * 24 + GameState.Hour; }

// The minutes left before the time limit runs out.
int32_t MinutesLeft() {
    return (GameState.TimeLimit - GameState.Day + 1) * 24 * 60 - GameState.Hour * 60 - GameState.Minute;
}

// The hours of trade left before the hunt's share of the time begins.
int TradeHoursLeft() {
    if (GameState.TimeLimit < ShortestTradingMission) return 0;
    const int total = GameState.TimeLimit * 24;
    const int hunt = std::max(MinimumHuntHours, int(HuntShare * total));
    return std::min(total - hunt, MostTradeHours) - HoursPassed();
}

bool TradeTime() { return TradeHoursLeft() > 0; }

// Whether the hunt weighs its force against the group by simulated battles: against an army group,
// whose battles the simulation was checked on; another group by the odds of attrition alone.
bool Simulated(uint8_t group) { return GroupCombatKind(group) == CombatKindArmy; }

// A force weighed by its odds of attrition against the target group in a country, and against an
// army group first by the share of battles it wins there, the odds telling apart forces that win
// equally often (never, say).
ForceMeasure Measure(uint8_t group, uint8_t where) {
    const bool simulated = Simulated(group);
    return [group, where, simulated](const std::vector<int>& strengths) {
        const BattleOdds odds = OddsOfForceAgainstGroup(strengths, group, where);
        const double ratio = double(odds.Ours) / double(std::max(odds.Theirs, 1));
        if (!simulated) return ratio;
        return 1000.0 * ForceWinChance(strengths, group, where) + std::min(ratio, 10.0) / 10.0;
    };
}

// The country of the group's region where the group's units have the least experience, since the
// agency waits for the group to stand in such a country (the group's own country among equals).
uint8_t EasiestMeeting(uint8_t group) {
    const TMissionGroup& g = MissionGroups[group];
    const uint8_t kind = GroupCombatKind(group);
    const uint16_t code = uint16_t(AttackGroupMeetsAgency + kind - 1);
    uint8_t best = g.Location;
    for (uint8_t c = 1; c <= GameState.CountryCount; ++c) {
        if (Countries[c].Region != Countries[g.Location].Region) continue;
        if (g.Area != 0 && !CountryInGroup(c, g.Area)) continue;
        if (EnemyBaseLevel(code, c) < EnemyBaseLevel(code, best)) best = c;
    }
    return best;
}

// Where the hunt weighs the force it hires: where it waits for an army group to stand, where
// another group stands now.
uint8_t WeighedAt(uint8_t group) { return Simulated(group) ? EasiestMeeting(group) : MissionGroups[group].Location; }

// The share of battles the travelling party wins against the group in a country.
double PartyWinChance(uint8_t group, uint8_t country) {
    std::vector<int> strengths;
    for (const SimUnit& u : PartyInKind(GroupCombatKind(group))) strengths.push_back(u.Strength);
    return ForceWinChance(strengths, group, country);
}

bool IsCountry(uint8_t location) { return location >= 1 && location <= GameState.CountryCount; }

class HuntStrategy final : public MapStrategy {
public:
    HuntStrategy() {
        SetTargetOdds(EvenOdds);
        SetRoomBuying(false);
    }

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
        // Ready at good odds with every lane the group can fill manned.
        // Ready once the party wins most battles against an army group where it stands; against
        // another group at good odds of attrition with every lane the group can fill manned.
        const double chance = PartyWinChance(group, target.Location);
        const bool ready = Simulated(group)
                               ? chance >= ReadyChance
                               : odds.AtLeast(ReadyPercent) && odds.OurUnits >= std::min(odds.TheirUnits, 3);
        Note(player, group, target.Location, odds);
        Trace("day %d %02d:%02d in %d: target in %d, %d against %d (wins %.2f), cash %d", GameState.Day, GameState.Hour,
              GameState.Minute, here, target.Location, odds.Ours, odds.Theirs, chance, GameState.Cash);
        // Trade first: the cash it makes buys the strongest units the markets offer. A meeting on
        // the way is fought only at good odds.
        if (!ready && TradeTime() && MoreCashBuysMore(GroupCombatKind(group), Measure(group, WeighedAt(group)))) {
            if (RaiseCapital(player, group) || RaiseStationCapital(player, group)) return;
            SetTradeBuying(true);
            SetTargetOdds(ReadyPercent);
            QueueTradeMove(player);
            return;
        }
        // The hunt: the cargo sold, the units repaired and the strongest hired.
        huntBegun_ = true;
        SetTradeBuying(false);
        if (!ready && QueueTradeVisitIfWorthIt(player)) return;
        if (!ready && Outfit(player, GroupCombatKind(group))) return;
        // Ready to set out against an army group, the agency still hires at this market while it
        // does not win nearly every battle: the cash is worth nothing once the target is met.
        if (ready && Simulated(group) && chance < SureChance && Strengthen(player, GroupCombatKind(group))) return;
        const bool lastDay = GameState.Day >= GameState.TimeLimit;
        // Stronger the agency will not grow, and the odds where the group stands are not good: the
        // group moves every day, and where a country's forces are weaker its units have less
        // experience, so the agency waits near it for better odds while the time allows.
        if (!ready && !lastDay) {
            SetTargetOdds(ReadyPercent);
            Trace("waiting near %d for better odds", target.Location);
            player.QueueTravelTo(NearestCountry(target.Location, [here](uint8_t c) { return c != here; }));
            return;
        }
        // Ready, or on the mission's last day at any odds.
        SetTargetOdds(lastDay ? 0 : EvenOdds);
        player.QueueTravelTo(target.Location == here ? NearestCountry(here, [](uint8_t) { return true; })
                                                     : target.Location);
    }

private:
    // A party that wins almost no battle against the group as it stands, early in a trade of a
    // few days that comes before any of the hunt, trades with the price of its dearest unit
    // instead: the trade multiplies the cash, and the cash buys a force that wins at the end of it.
    // What the hunt hired, or fought with, is not sold.
    bool RaiseCapital(Player& player, uint8_t group) {
        const int hours = TradeHoursLeft();
        if (!Simulated(group) || huntBegun_ || !f_mapa->sbtPRATNJA.Enabled || hours < LeastCapitalHours ||
            hours > MostCapitalHours)
            return false;
        if (PartyWinChance(group, EasiestMeeting(group)) >= HopelessChance) return false;
        const std::optional<uint16_t> slot = CapitalToRaise(GroupCombatKind(group));
        if (!slot) return false;
        Trace("selling unit %d of slot %d for trade capital", AgencyUnits[*slot].UnitId, *slot);
        QueueSale(player, *slot);
        return true;
    }

    // The same for the units kept at the stations, which a lost meeting would not save either: the
    // agency flies to the station of the dearest worth selling, takes it into the escort and sells
    // it. Each unit is tried once.
    bool RaiseStationCapital(Player& player, uint8_t group) {
        const int hours = TradeHoursLeft();
        if (!Simulated(group) || huntBegun_ || hours < LeastCapitalHours || hours > MostCapitalHours) return false;
        const std::optional<uint16_t> slot = StationCapitalToRaise();
        if (!slot || soldFromStation_.count(*slot) != 0) return false;
        if (PartyWinChance(group, EasiestMeeting(group)) >= HopelessChance) return false;
        const uint8_t station = AgencyUnits[*slot].StationCountry;
        if (station != GameState.CurrentCountry) {
            Trace("flying to the station in %d to sell unit %d for trade capital", station, AgencyUnits[*slot].UnitId);
            player.QueueTravelTo(station);
            return true;
        }
        if (!f_mapa->sbtBAZA.Enabled || !f_mapa->sbtPRATNJA.Enabled) return false;
        soldFromStation_.insert(*slot);
        Trace("selling unit %d of the station in %d for trade capital", AgencyUnits[*slot].UnitId, station);
        QueueStationSale(player, *slot);
        return true;
    }

    // One move that makes the agency stronger in the kind: repairs first, then a hire. False when
    // neither is possible here.
    bool Strengthen(Player& player, uint8_t kind) {
        if (!f_mapa->sbtBUY.Enabled) return false;  // the agency must leave the country
        const uint8_t here = GameState.CurrentCountry;
        if (Repair(player, kind)) return true;
        if (here == exhausted_) return false;
        const std::optional<uint16_t> unit = PickHire(kind);
        if (!unit) {
            exhausted_ = here;
            return false;
        }
        QueueHire(player, *unit, [this, here] { exhausted_ = here; });
        return true;
    }

    // The damaged units of the kind repaired once in a stay.
    bool Repair(Player& player, uint8_t kind) {
        const uint8_t here = GameState.CurrentCountry;
        if (repairedAt_ == here || !WorthRepairing(kind)) return false;
        repairedAt_ = here;
        QueueRepairs(player, kind);
        return true;
    }

    // Repairs and hires here, or a journey to the market that would make the agency strongest while
    // the time allows (a few times at most); false when the agency grows no stronger.
    bool Outfit(Player& player, uint8_t kind) {
        const uint8_t here = GameState.CurrentCountry;
        // A journey there and on to the target leaves a day for the hunt.
        const int32_t maxMinutes = (MinutesLeft() - HuntMinutesAfterShopping) / 2;
        const uint8_t group = uint8_t(GameState.GoalAmount);
        const uint8_t market = BestMarketFor(kind, maxMinutes, Measure(group, WeighedAt(group)));
        if (roomBuying_ && RoomTripFirst(player, kind, maxMinutes)) return true;
        // Told to leave the country whose market is the best: a hop to the nearest country and back
        // opens that market again.
        if (market == here && !f_mapa->sbtBUY.Enabled && shoppingTrips_ < MaxShoppingTrips) {
            ++shoppingTrips_;
            Trace("leaving %d to come back for its market", here);
            player.QueueTravelTo(NearestCountry(here, [](uint8_t) { return true; }));
            return true;
        }
        if (market != 0 && market != here && shoppingTrips_ < MaxShoppingTrips) {
            if (f_mapa->sbtBUY.Enabled && Repair(player, kind)) return true;
            ++shoppingTrips_;
            Trace("shopping for units in %d", market);
            player.QueueTravelTo(market);
            return true;
        }
        return Strengthen(player, kind);
    }

    // Cargo room for heavy units, bought before the units: a journey to the market whose cargo
    // planes, with the units of another market, make the agency strongest, and there its planes
    // hired one by one while the plan made with that market as it stands still hires some. False
    // when there is nothing more to do for the room.
    bool RoomTripFirst(Player& player, uint8_t kind, int32_t maxMinutes) {
        if (roomTripDone_ || shoppingTrips_ >= MaxShoppingTrips) return false;
        const uint8_t here = GameState.CurrentCountry;
        const uint8_t group = uint8_t(GameState.GoalAmount);
        const ForceMeasure measure = Measure(group, WeighedAt(group));
        if (planeMarket_ == 0) {
            const RoomTrip trip = BestRoomTrip(kind, maxMinutes, measure);
            if (trip.PlaneMarket == 0) {
                roomTripDone_ = true;
                return false;
            }
            planeMarket_ = trip.PlaneMarket;
            Trace("cargo room in %d for the units of %d", planeMarket_, trip.UnitMarket);
        }
        if (here == planeMarket_ && f_mapa->sbtBUY.Enabled) {
            const RoomTrip trip = BestRoomTrip(kind, maxMinutes, measure, here);
            if (trip.PlaneMarket != here || planesHired_ >= MaxCargoPlanes) {
                // The market as it stands hires no more planes for the plan: another journey for
                // room is weighed, from here.
                planeMarket_ = 0;
                if (planesHired_ > 0 || ++roomTrips_ >= MaxRoomTrips) roomTripDone_ = true;
                return roomTripDone_ ? false : RoomTripFirst(player, kind, maxMinutes);
            }
            ++planesHired_;
            QueueHire(player, trip.Planes.front(), [this] { roomTripDone_ = true; });
            return true;
        }
        // On the way there, or told to leave it: a hop to the nearest country and back opens its market.
        ++shoppingTrips_;
        player.QueueTravelTo(here == planeMarket_ ? NearestCountry(here, [](uint8_t) { return true; }) : planeMarket_);
        return true;
    }

    // The figures of the hunt for the mission's report: the most cash the agency held, the strongest
    // force that cash would hire at one market, the group's force and the ratings its units had where
    // it stood, and the best odds the agency had against it.
    void Note(Player& player, uint8_t group, uint8_t where, const BattleOdds& odds) {
        const uint8_t kind = GroupCombatKind(group);
        const GroupForce g = GroupForceIn(group, where);
        lowestRating_ = std::min(lowestRating_, g.RatingPerPoint);
        highestRating_ = std::max(highestRating_, g.RatingPerPoint);
        if (int64_t(odds.Ours) * bestTheirs_ > int64_t(bestOurs_) * std::max(odds.Theirs, 1) || bestDay_ == 0) {
            bestOurs_ = odds.Ours;
            bestTheirs_ = std::max(odds.Theirs, 1);
            bestDay_ = GameState.Day;
        }
        // The strongest force is weighed again when the cash grew by a tenth.
        // with the room the cargo aboard would leave once sold.
        SetRoomBuying(roomBuying_);
        if (GameState.Cash > weighedAt_ * 11 / 10 || strongest_.Market == 0) {
            int64_t room = GameState.FreeCargo;
            for (uint16_t row = 1; row <= ListCount(CargoLoad); ++row)
                room += int64_t(CargoLoad[row].Weight) * CargoLoad[row].Quantity;
            // Cargo room is bought for heavy units only when no force the markets offer within the
            // room the agency has would give it good odds, whatever the cash: the room is missing.
            SetRoomBuying(false);
            const StrongestForce unbounded =
                StrongestForceFor(kind, UnboundedBudget, room, Measure(group, WeighedAt(group)));
            roomBuying_ = Simulated(group)
                              ? ForceWinChance(unbounded.Strengths, group, WeighedAt(group)) < ReadyChance
                              : !OddsOfForceAgainstGroup(unbounded.Strengths, group, where).AtLeast(ReadyPercent);
            SetRoomBuying(roomBuying_);
            strongest_ = StrongestForceFor(kind, HuntBudget(GameState.Cash), room, Measure(group, WeighedAt(group)));
            weighedAt_ = GameState.Cash;
            Trace("strongest force for %lld $ and %lld kg: market %d, %zu units, first %d",
                  static_cast<long long>(GameState.Cash), static_cast<long long>(room), strongest_.Market,
                  strongest_.Strengths.size(), strongest_.Strengths.empty() ? 0 : strongest_.Strengths.front());
        }
        peakCash_ = std::max<int64_t>(peakCash_, GameState.Cash);
        const auto list = [](const std::vector<int>& values) {
            std::string text;
            for (const int v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
            return text;
        };
        char line[400];
        std::snprintf(line, sizeof line,
                      "peak cash %lld $, whose best market (%d) fields %s against the group's %s, headquarters %d, "
                      "rated %d..%d a point where it stood (the agency's 10); best odds %d against %d on day %d",
                      static_cast<long long>(peakCash_), strongest_.Market, list(strongest_.Strengths).c_str(),
                      list(g.Strengths).c_str(), g.Headquarters, lowestRating_, highestRating_, bestOurs_, bestTheirs_,
                      bestDay_);
        player.Tally().Finding = line;
    }

    int64_t peakCash_ = 0;
    int64_t weighedAt_ = 0;  // the cash the strongest force was weighed for
    StrongestForce strongest_;
    int lowestRating_ = 1 << 20, highestRating_ = 0;
    int bestOurs_ = 0, bestTheirs_ = 1, bestDay_ = 0;
    int shoppingTrips_ = 0;
    bool huntBegun_ = false;              // the trade gave way to the hunt once
    std::set<uint16_t> soldFromStation_;  // the station units taken out for sale
    bool roomBuying_ = false;             // the hunt buys cargo room for its heaviest units
    bool roomTripDone_ = false;           // the planes of the room journey are hired, or none was worth it
    uint8_t planeMarket_ = 0;             // the market of the room journey's planes
    int planesHired_ = 0;
    int roomTrips_ = 0;        // room journeys whose market hired nothing
    uint8_t exhausted_ = 0;    // the country whose market has nothing more to hire
    uint8_t repairedAt_ = 0;   // the country where the repairs were made on this stay
    uint8_t lastCountry_ = 0;  // where the agency stood at the last move
};

}  // namespace

std::unique_ptr<MapStrategy> MakeHuntStrategy() { return std::make_unique<HuntStrategy>(); }

}  // namespace autoplay
