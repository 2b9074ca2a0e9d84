/*
 * Fills the country and group tables from built-in data, draws random countries for location codes
 * and turns codes into display texts. The two Init functions load the fixed content, while
 * ResetCountryStates clears just the changing state and leaves names, map points and levels alone.
 * PickCountry reads both tables, so they must be filled before it is called. Country, region and
 * group numbers start at 1, which leaves 0 free to mean none or not found.
 */
#include "model/countries.h"

#include <algorithm>

#include "model/countries_data.h"
#include "model/country_points.h"
#include "model/game_state.h"
#include "model/politics.h"
#include "model/random.h"
#include "platform_base/clock.h"

std::array<TCountry, CountryCapacity + 1> Countries;
std::array<TCountryGroup, CountryGroupCapacity + 1> CountryGroups;

namespace {
// The empty first entry lets a region code index the table directly.
constexpr std::array<std::string_view, RegionCount + 1> RegionNames = {
    "", "Europe", "N.America", " S.America", "Middle East", "Asia", "Africa",
};

// The order follows the values of PoliticalState, which CountryStatusName uses as the index.
constexpr std::array<std::string_view, 6> PoliticalStateNames = {
    "Normal", "Disorder", "Sanctions", "Cold war", "Civil war", "War",
};

// The largest region has 28 countries; the largest group 13.
constexpr int PickListCapacity = 30;

// Candidates are stored from index 1, so a draw from 1 to Count indexes Entries directly. Add
// drops a country without notice once the list is full.
struct TPickList {
    std::array<uint8_t, PickListCapacity + 1> Entries{};  // 1..Count
    uint32_t Count = 0;
    void Add(uint8_t country) {
        if (Count < PickListCapacity) Entries[++Count] = country;
    }
};

// The group record of a group code, or nullptr for a code past the table (the codes 171..200 name
// groups that no record holds, like the empty records 14..20).
const TCountryGroup* GroupOfCode(uint8_t code) {
    // Code 155 gives record 5. The subtraction is done in int, so a code below 151 gives a number
    // under 1 and is refused instead of wrapping round.
    const int record = code - 150;
    if (record < 1 || record > CountryGroupCapacity) return nullptr;
    return &CountryGroups[record];
}

// Held to the table size, so that loops up to this count stay inside Countries.
uint8_t CountriesInPlay() { return std::min<uint8_t>(GameState.CountryCount, CountryCapacity); }
}  // namespace

void InitCountries() {
    // StateDay, the station link and Trend are not touched here; ResetCountryStates clears those.
    for (int n = 1; n <= BuiltInCountryCount; ++n) {
        TCountry& country = Countries[n];
        country.PoliticalState = StateNormal;
        country.Active = 1;
        country.Partner = 0;
        country.RegionPoint = country.LabelPoint = country.WorldPoint = TMapPoint{};
        country.ForceLevels.fill(0);
        country.Level = 0;
        country.Flag = 0;
        country.Neighbours.fill(0);
    }
    for (int n = 1; n <= BuiltInCountryCount; ++n) {
        const TBuiltInCountry& source = BuiltInCountries[n];
        TCountry& country = Countries[n];
        country.Name = source.Name;
        country.Region = source.Region;
        country.WorldPoint = source.WorldPoint;
        country.RegionPoint = RegionMapPoint(static_cast<uint8_t>(n));
        country.LabelPoint = LabelPoint(static_cast<uint8_t>(n));
        // The source arrays count from 0 and the country's own from 1, hence the shift by one.
        for (int i = 1; i <= NeighbourSlots; ++i) country.Neighbours[i] = source.Neighbours[i - 1];
        for (int i = 1; i <= ForceLevelCount; ++i) country.ForceLevels[i] = source.ForceLevels[i - 1];
        country.Level = source.Level;
        country.Alignment = source.Alignment;
        country.Flag = source.Flag;
    }
    GameState.CountryCount = BuiltInCountryCount;
}

void InitCountryGroups() {
    CountryGroups = {};
    for (int i = 0; i < DefinedCountryGroupCount; ++i) {
        const TBuiltInGroup& source = BuiltInCountryGroups[i];
        // GroupOfCode finds a record by position and does not look at LocationCode, so the source
        // table must keep its groups in code order from 151.
        TCountryGroup& group = CountryGroups[i + 1];
        group.LocationCode = source.LocationCode;
        // A 0 in the member list is padding; skipping it keeps bit 0 clear.
        for (uint8_t member : source.Members)
            if (member != 0) group.Members.set(member);
    }
}

void ResetCountryStates() {
    GameState.CountryCount = BuiltInCountryCount;
    for (int n = 1; n <= BuiltInCountryCount; ++n) {
        TCountry& country = Countries[n];
        country.PoliticalState = StateNormal;
        country.StateDay = 0;
        country.Partner = 0;
        country.StationSlot = 0;
        country.StationType = 0;
        country.Trend = 0;
    }
}

// Salt goes into the seed, so calls within the same clock tick can still draw differently. Codes
// that fit no branch, such as 211 to 249, return 0.
uint8_t PickCountry(LocationCode code, uint16_t salt) {
    const uint8_t count = CountriesInPlay();
    if (code == LocationAnywhere || code == LocationAnywhereGroups) {
        const uint32_t r = static_cast<uint32_t>(platform::PlatformRandom(5 * int32_t(salt)));
        RandomSeed(r + platform::CurrentClock().TickCount());
        return static_cast<uint8_t>(RandomRange(1, count + 1));
    }

    TPickList list;
    if (code >= FirstGroupCode && code <= LastGroupCode) {
        // A code without a record leaves the list empty, which ends in 0 below.
        if (const TCountryGroup* group = GroupOfCode(code))
            for (int n = 1; n <= count; ++n)
                if (group->Members.test(n)) list.Add(static_cast<uint8_t>(n));
    } else if (code >= FirstRegionCode && code <= FirstRegionCode + RegionCount - 1) {
        const uint8_t region = static_cast<uint8_t>(code - 200);
        for (int n = 1; n <= count; ++n)
            if (Countries[n].Region == region) list.Add(static_cast<uint8_t>(n));
    } else if (code >= 1 && code <= count) {
        for (int i = 1; i <= NeighbourSlots; ++i)
            if (Countries[code].Neighbours[i] != 0) list.Add(Countries[code].Neighbours[i]);
    } else {
        return 0;
    }

    const uint32_t n = list.Count;
    // With 13 candidates, code 160 and salt 3, the seed is the tick count plus 52 + 1120 + 15 =
    // 1187.
    RandomSeed(platform::CurrentClock().TickCount() + 4u * n + 7u * code + 5u * salt);
    const int32_t i = RandomRange(1, static_cast<int32_t>(n) + 1);
    // An empty list must answer 0 whatever was drawn. The draw still happens, so the random
    // generator is reseeded in that case too.
    return n == 0 ? 0 : list.Entries[i];
}

ShortString<50> BankName(uint8_t country) {
    for (const TBuiltInBank& bank : BuiltInBankNames)
        if (bank.Country == country) return bank.Name;
    // The prefix has 16 characters and a country name at most 13, so the result fits in 50. A
    // number past the table gives the prefix alone.
    ShortString<50> name = "Central Bank of ";
    if (country <= CountryCapacity) name += Countries[country].Name.view();
    return name;
}

std::string CountryName(int32_t country) {
    // Checked as a signed number before the cast, so a negative country gives an empty text
    // instead of a huge index.
    return country >= 0 && country <= CountryCapacity ? Countries[size_t(country)].Name.str() : std::string();
}

std::string_view RegionName(RegionCode region) {
    if (region < 1 || region > RegionCount) return {};
    return RegionNames[region];
}

std::string AreaName(AreaCode area) {
    if (area == 0) return "Whole World";
    if (area >= FirstRegionCode && area <= FirstRegionCode + RegionCount - 1)
        return std::string(RegionName(static_cast<uint8_t>(area - 200)));
    // The two digits are region codes: 15 gives 1 and 5, shown as "Europe/Asia". Numbers such as
    // 20 or 18 pass the range test but have a digit that names no region, so they give an empty
    // text.
    const uint8_t first = area / 10, second = area % 10;
    if (area >= 12 && area <= 77 && !RegionName(first).empty() && !RegionName(second).empty())
        return std::string(RegionName(first)) + "/" + std::string(RegionName(second));
    return {};
}

std::string_view CountryStatusName(uint8_t value, uint8_t kind) {
    if (kind == 0) return value < PoliticalStateNames.size() ? PoliticalStateNames[value] : std::string_view{};
    // The byte is an attitude: 136..222 are -120..-34, 223..255 are -33..-1; 121..135 lie outside
    // every band.
    constexpr std::array<std::string_view, 4> bandNames = {"", "State Enemy", "Neutral", "Ally"};
    // The cast restores the sign: byte 236 becomes -20. The returned view points to a string
    // literal, so it stays valid after the local table is gone.
    return bandNames[std::size_t(AttitudeBand(static_cast<int8_t>(value)))];
}
