/*
 * Sets the attitudes, trends and political states of the countries and moves the states on day by
 * day. PlaceScenarioStates turns StateQuotas into states through AssignCountryState, so the quotas
 * must be filled before it runs. DailyWorldEvents works on the states that stand in Countries:
 * RollCountryState may end or escalate one, and AssignCountryState places a new one for a state
 * that ended. Cold war and war bind two countries that name each other in Partner, so a change to
 * one side has to reach the other.
 */
#include "model/politics.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include "model/countries.h"
#include "model/day_news.h"
#include "model/delay.h"
#include "model/game_state.h"
#include "model/random.h"
#include "model/state_quotas.h"
#include "platform_base/clock.h"

// Indexed by state, 1..5; entry 0 is not used for placing. Count is the number of placements,
// Param the region to draw from, 0 for the whole world.
std::array<TStateQuota, 6> StateQuotas;

namespace {
uint32_t Ticks() { return platform::CurrentClock().TickCount(); }

// Countries 1..CountryCount, never past the table.
int CountriesInPlay() { return std::min<int>(GameState.CountryCount, CountryCapacity); }

bool IsPairState(uint8_t state) { return state == StateColdWar || state == StateWar; }

bool IsSanctionExempt(uint8_t country) {
    return std::find(SanctionExemptCountries.begin(), SanctionExemptCountries.end(), country) !=
           SanctionExemptCountries.end();
}

bool IsGroupMember(uint8_t code, int country) {
    // Group codes run on from FirstGroupCode, which maps to record 1.
    const int record = code - (FirstGroupCode - 1);
    // Codes past the built groups name no members.
    if (record < 1 || record > CountryGroupCapacity) return false;
    return CountryGroups[record].Members.test(std::size_t(country));
}

// Daily roll bands of one state: a roll 1..End ends it, End+1..End+Escalate escalates it.
struct TStateBands {
    int End;
    int Escalate;
    uint8_t EscalatesTo;
};

// For disorder a roll of 1..5 ends it, 6..15 turns it into civil war and 16..100 leaves it. With
// Escalate 0 the second band is empty and EscalatesTo has no effect.
TStateBands BandsOf(uint8_t state) {
    switch (state) {
        case StateDisorder:
            return {5, 10, StateCivilWar};
        case StateSanctions:
            return {7, 0, StateSanctions};
        case StateColdWar:
            return {2, 4, StateWar};
        case StateCivilWar:
            return {7, 0, StateCivilWar};
        case StateWar:
            return {5, 2, StateColdWar};
        default:
            return {0, 0, state};
    }
}

// An active country at peace that a pair state may take as its second country.
bool IsFreeNeighbour(uint8_t n) {
    // 0 marks an empty neighbour slot. The range test has to come before Countries is indexed.
    return n != 0 && n <= CountryCapacity && Countries[n].Active != 0 && Countries[n].PoliticalState == StateNormal;
}

// The active neighbours of a country that are at peace, in their stored order.
std::vector<uint8_t> FreeNeighbours(uint8_t country) {
    std::vector<uint8_t> free;
    for (int k = 1; k <= NeighbourSlots; ++k) {
        const uint8_t n = Countries[country].Neighbours[k];
        if (IsFreeNeighbour(n)) free.push_back(n);
    }
    return free;
}

bool HasFreeNeighbour(uint8_t country) {
    for (int k = 1; k <= NeighbourSlots; ++k)
        if (IsFreeNeighbour(Countries[country].Neighbours[k])) return true;
    return false;
}

// The neighbour test is what lets AssignCountryState take a partner without checking for 0: a
// country with no free neighbour is no candidate for a pair state.
bool QualifiesFor(uint8_t state, uint8_t region, uint8_t n) {
    const TCountry& country = Countries[n];
    if (region != 0 && country.Region != region) return false;
    if (country.Active == 0 || country.PoliticalState != StateNormal) return false;
    if (state == StateSanctions && IsSanctionExempt(n)) return false;
    if (country.StateDay == GameState.Day) return false;  // placed or ended today already
    if (IsPairState(state) && !HasFreeNeighbour(n)) return false;
    return true;
}

std::vector<uint8_t> Candidates(uint8_t state, uint8_t region) {
    std::vector<uint8_t> list;
    for (int n = 1; n <= CountriesInPlay(); ++n)
        if (QualifiesFor(state, region, uint8_t(n))) list.push_back(uint8_t(n));
    return list;
}
}  // namespace

// Values outside -120..120 give 0, no band. Both limits belong to the outer bands: EnemyAttitudeTo
// itself is still 1, AllyAttitudeFrom already 3.
int AttitudeBand(int attitude) {
    if (attitude < -120 || attitude > 120) return 0;
    if (attitude <= EnemyAttitudeTo) return 1;
    return attitude < AllyAttitudeFrom ? 2 : 3;
}

// Each limit belongs to the lower level: -50 is Hostile, -49 Not Friendly, 20 Normal, 21 Friendly
// and 51 Excellent.
std::string_view AgencyStatusLevel(int status) {
    if (status < -100 || status > 100) return {};
    if (status <= -50) return "Hostile";
    if (status <= -20) return "Not Friendly";
    if (status <= 20) return "Normal";
    return status <= 50 ? "Friendly" : "Excellent";
}

void RandomiseAttitudes() {
    for (int i = 1; i <= CountriesInPlay(); ++i) {
        // The index in the seed keeps the countries' draws apart when the loop runs within one
        // tick.
        RandomSeed(Ticks() + 9u * uint32_t(i));
        // At status 50 the sum runs from -50 to 149, and the clamp turns the top 50 of its 200
        // values into 100.
        const int v = RandomRange(0, 200) + GameState.AgencyStatus - 100;
        Countries[i].Attitude = int8_t(std::clamp(v, -100, 100));
    }
}

void SetAttitudeAround(LocationCode code, int8_t centre) {
    // The range is cut at the ends, not shifted: centre 80 gives 35 and 100, and as RandomRange
    // leaves out its upper bound the draw yields 35..99.
    const int lo = std::max(centre - 45, -100);
    const int hi = std::min(centre + 45, 100);
    if (code >= 1 && code <= 149) {
        RandomSeed(Ticks() + 6u * code);
        Countries[code].Attitude = int8_t(RandomRange(lo, hi));
        return;
    }
    const bool group = code >= FirstGroupCode && code <= LastGroupCode;
    const bool region = code >= FirstRegionCode && code <= 210;
    if (!group && !region) return;
    for (int n = 1; n <= CountriesInPlay(); ++n) {
        // A region code is 200 plus the region, so 204 selects region 4.
        const bool member = group ? IsGroupMember(code, n) : Countries[n].Region == code - 200;
        if (!member) continue;
        RandomSeed(Ticks() + 6u * uint32_t(n));
        Countries[n].Attitude = int8_t(RandomRange(lo, hi));
    }
}

void RandomiseTrends() {
    for (int i = 1; i <= CountriesInPlay(); ++i) {
        RandomSeed(Ticks() + 5u * uint32_t(i) + 3u * GameState.Minute);
        Countries[i].Trend = int8_t(RandomRange(0, 7) - 3);
    }
}

// A country that has a state no longer qualifies, so later states choose from what earlier ones
// left. A pair state takes two countries per count. When the world runs short, fewer states are
// placed than the quota asks.
void PlaceScenarioStates() {
    for (uint8_t s = StateDisorder; s <= StateWar; ++s) {
        for (int k = 0; k < StateQuotas[s].Count; ++k) {
            DelayMs(2);
            AssignCountryState(s, StateQuotas[s].Param);
        }
    }
}

uint8_t AssignCountryState(uint8_t state, RegionCode region) {
    if (state < StateDisorder || state > StateWar) return 0;
    // Draw from the countries that qualify, so the draw always ends: a region that has none left
    // gives way to the whole world, and a world that has none places nothing.
    std::vector<uint8_t> list = Candidates(state, region);
    if (list.empty() && region != 0) list = Candidates(state, 0);
    if (list.empty()) return 0;

    const int32_t s = platform::PlatformRandom(1000);
    RandomSeed(Ticks() + uint32_t(s) + 1);
    const uint8_t n = list[std::size_t(RandomRange(0, int32_t(list.size())))];
    TCountry& country = Countries[n];

    if (IsPairState(state)) {
        // The partner comes from the neighbour list alone, so it may lie outside the region asked
        // for. Both records are then written alike, since RollCountryState reaches the other side
        // through Partner.
        const uint8_t p = PickFreeNeighbour(n);
        country.PoliticalState = state;
        country.Partner = p;
        country.StateDay = GameState.Day;
        Countries[p].PoliticalState = state;
        Countries[p].Partner = n;
        Countries[p].StateDay = GameState.Day;
        return n;
    }

    country.PoliticalState = state;
    country.StateDay = GameState.Day;
    if (state == StateSanctions) {
        // The sanctioning great power.
        platform::PlatformRandom(1000);
        DelayMs(1);
        RandomSeed(Ticks() + 300u * n);
        constexpr std::array<uint8_t, 4> powers = {UnitedStates, France, GreatBritain, Russia};
        // Partner here names the sanctioning power, whose own record is not changed.
        country.Partner = powers[std::size_t(RandomRange(0, 4))];
    }
    return n;
}

uint8_t PickFreeNeighbour(uint8_t country) {
    if (country > CountryCapacity) return 0;
    const std::vector<uint8_t> free = FreeNeighbours(country);
    if (free.empty()) return 0;
    return free[std::size_t(platform::PlatformRandom(int32_t(free.size())))];
}

TStateRoll RollCountryState(uint8_t country) {
    TStateRoll roll;
    if (country > CountryCapacity) return roll;
    TCountry& c = Countries[country];
    roll.OldState = roll.NewState = c.PoliticalState;
    if (roll.OldState == StateNormal) return roll;

    RandomSeed(Ticks() + 3u * GameState.Minute + 5u * country + 10u * roll.OldState);
    // The draw gives 1..100, so the band widths read as percentages.
    const int r = RandomRange(1, 101);
    const TStateBands bands = BandsOf(roll.OldState);
    if (r <= bands.End) {
        roll.NewState = StateNormal;
        roll.Event = StateEnded;
        if (IsPairState(roll.OldState)) {
            roll.Event = PairStateEnded;
            roll.Partner = c.Partner;
        }
    } else if (r <= bands.End + bands.Escalate) {
        roll.NewState = bands.EscalatesTo;
    }
    c.PoliticalState = roll.NewState;
    // The other side follows in the same roll. The pair test keeps sanctions out, where Partner is
    // the sanctioning power and must not take over the country's state.
    if (IsPairState(roll.OldState) && c.Partner != 0 && c.Partner <= CountryCapacity)
        Countries[c.Partner].PoliticalState = roll.NewState;
    return roll;
}

// Returns 1 when a state changed, else 0. Countries marked in handled are not rolled again in this
// run, which matters because a replacement can land on a country the loop has yet to reach.
uint8_t DailyWorldEvents() {
    std::bitset<CountryCapacity + 1> handled;
    ClearDayNews();
    uint8_t result = 0;
    for (int n = 1; n <= CountriesInPlay(); ++n) {
        if (handled.test(std::size_t(n)) || Countries[n].PoliticalState == StateNormal) continue;
        const TStateRoll roll = RollCountryState(uint8_t(n));
        if (roll.OldState != roll.NewState) {
            result = 1;
            AppendDayNews(NewsStateChange, uint8_t(n), roll.OldState, roll.NewState);
            handled.set(std::size_t(n));
            if (roll.Event == PairStateEnded && roll.Partner >= 1 && roll.Partner <= CountryCapacity)
                handled.set(std::size_t(roll.Partner));
        }
        // An escalation is news but ends nothing, so only ended states go on to a replacement.
        if (roll.Event != StateEnded && roll.Event != PairStateEnded) continue;

        // The ended state reappears elsewhere, so the world keeps its amount of trouble.
        RandomSeed(Ticks() + 5u * uint32_t(n) + 10u * GameState.Minute + 5u * GameState.Hour);
        const int r = RandomRange(1, 101);
        uint8_t state = 0;
        if (roll.Event == StateEnded) {
            constexpr std::array<uint8_t, 3> singles = {StateDisorder, StateSanctions, StateCivilWar};
            // Of the rolls 1..100, 34 leave remainder 1 and give sanctions; disorder and civil war
            // get 33 each. The new state need not be the kind that ended.
            state = singles[std::size_t(r % 3)];
        } else {
            state = r % 2 == 0 ? StateColdWar : StateWar;
        }
        // Region 0 searches the whole world, so the region that confined the scenario's wars does
        // not bind replacements.
        const uint8_t y = AssignCountryState(state, 0);
        if (y == 0) continue;  // no country qualifies: nothing placed, no news
        handled.set(y);
        AppendDayNews(1, y, StateNormal, state);
    }
    return result;
}
