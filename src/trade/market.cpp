/*
 * Builds the list of units the current country sells and picks rows from it for display.
 * BuildCountryMarket takes the catalogue units through the offer rules, the price correction and
 * the quantity draw into CountryMarket; FillMarketView then copies the rows of one category into
 * MarketView. The view therefore shows the market as it stood at the copy. Offers for cargo lots
 * go through the same price correction and depend on the current country too.
 */
#include "trade/market.h"

#include <algorithm>
#include <array>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/random.h"
#include "model/units.h"
#include "platform_base/clock.h"
#include "trade/prices.h"
#include "trade/unit_lists.h"

namespace {

constexpr uint8_t AgentSubType = 7;

// Every market's base quantities are its per-type weights times this factor.
constexpr int32_t MarketSizeFactor = 2;

// Per-type market weights by class and sub-type 1..9; classes without a row (4 and 7) and the
// agents (5.7) give one piece without a draw.
constexpr std::array<std::array<uint8_t, 10>, 8> MarketWeights = {{
    {},
    {0, 7, 6, 3, 4, 3, 2, 2, 2, 0},
    {0, 5, 5, 4, 5, 4, 3, 0, 0, 0},
    {0, 2, 2, 2, 3, 3, 3, 3, 0, 0},
    {},
    {0, 5, 5, 5, 5, 5, 3, 0, 0, 0},
    {0, 5, 7, 5, 0, 0, 0, 0, 0, 0},
    {},
}};

// Quantity changes in percent by country level 1..5 and by political state 0..5.
constexpr std::array<int32_t, 6> LevelQuantityPercents = {0, -20, -10, 0, 15, 30};
constexpr std::array<int32_t, 6> StateQuantityPercents = {0, -35, -20, -40, -30, -50};

bool IsOwnedOrReserved(const TUnitRecord& unit) {
    // Only unique units can be withheld; for others Availability is ignored.
    return unit.Unique != 0 &&
           (unit.Availability == AvailabilityOwned || unit.Availability == AvailabilityOwnedReserved ||
            unit.Availability == AvailabilityReserved);
}

bool IsMarketCountry(const TUnitRecord& unit, uint8_t country) {
    for (int slot = 1; slot < int(unit.MarketCountries.size()); ++slot) {
        // A stored 0 is an empty place and must not match, even when country is 0.
        if (unit.MarketCountries[slot] != 0 && unit.MarketCountries[slot] == country) return true;
    }
    return false;
}

int32_t PercentOf(int64_t value, int32_t percent) { return int32_t(Nearest(double(value) * percent * 0.01)); }

}  // namespace

bool CategoryIncludesClass(uint8_t category, uint8_t unitClass) {
    if (category == CategoryAll) return true;
    // A category matches the class of the same number; the human category takes in HardHumanClass
    // as well.
    return unitClass == category || (category == CategoryHuman && unitClass == HardHumanClass);
}

bool IsOfferedInCountry(uint16_t unitId) { return IsOfferedIn(unitId, GameState.CurrentCountry); }

bool IsOfferedIn(uint16_t unitId, uint8_t country) {
    if (unitId == 0 || unitId > UnitCatalogueCapacity) return false;
    const TUnitRecord& unit = UnitCatalogue[unitId];
    if (IsOwnedOrReserved(unit)) return false;
    // For this class the sub-type decides before home and level: five sub-types are refused
    // outright, 1, 5 and 6 depend on LevelAllowedInCountry alone, and the rest go on to the
    // general rules.
    if (unit.Class == HardHumanClass) {
        switch (unit.SubType) {
            case 2:
            case 3:
            case 4:
            case 8:
            case 9:
                return false;
            case 1:
            case 5:
            case 6:
                return LevelAllowedInCountry(unitId, country);
            default:
                break;
        }
    }
    const bool atHome = unit.Home == country;
    // Stands before the level switch, so a unique unit that is not withheld is offered at home
    // whatever its level, even at level 0, where home alone does not count.
    if (unit.Unique != 0 && atHome) return true;
    switch (unit.Level) {
        case 0:
            return IsMarketCountry(unit, country);
        case 1:
        case 2:
            return IsMarketCountry(unit, country) || atHome;
        case 3:
            return atHome;
        default:
            return false;
    }
}

int32_t MarketQuantity(uint16_t unitId, uint8_t country) {
    if (unitId > UnitCatalogueCapacity) return 0;
    const TUnitRecord& unit = UnitCatalogue[unitId];
    if (unit.Class == SoftHumanClass || unit.Class == DocumentClass ||
        (unit.Class == HardHumanClass && unit.SubType == AgentSubType)) {
        return 1;
    }
    const int32_t q0 = (unit.Class < MarketWeights.size() && unit.SubType < MarketWeights[0].size())
                           ? MarketWeights[unit.Class][unit.SubType] * MarketSizeFactor
                           : 0;

    // The unit id is part of the seed, so units handled within the same clock tick do not all
    // start from the same seed.
    RandomSeed(platform::CurrentClock().TickCount() + 3u * unitId + 5u * GameState.Minute);
    const int32_t r = RandomRange(-50, 51);
    int32_t q = q0 + PercentOf(q0, r);
    if (q < 0) q = 1;

    const TCountry& place = Countries[std::min<int>(country, CountryCapacity)];
    const int32_t levelPercent = place.Level < LevelQuantityPercents.size() ? LevelQuantityPercents[place.Level] : 0;
    const int32_t statePercent =
        place.PoliticalState < StateQuantityPercents.size() ? StateQuantityPercents[place.PoliticalState] : 0;
    // Both percentages are taken from q and do not compound. Class 1, sub-type 1 starts at 7 * 2 =
    // 14; a draw of 30 adds 4 and makes 18; country level 4 adds 3 and political state 1 takes off
    // 6, which leaves 15.
    int32_t result = q + PercentOf(q, levelPercent) + PercentOf(q, statePercent);
    if (result < 0) result = 1;
    // BuildCountryMarket stores the result in a byte, where a larger number would wrap.
    return std::min(result, 255);
}

void BuildCountryMarket() {
    const uint8_t here = GameState.CurrentCountry;
    ResetCountryMarket();
    const int last = std::min<int>(UnitCatalogue[0].Id, UnitCatalogueCapacity);
    for (int id = 1; id <= last; ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0 || !IsOfferedInCountry(uint16_t(id))) continue;
        // A copy, so that the local price and quantity do not alter the catalogue.
        TUnitRecord entry = unit;
        entry.Price = CorrectedPrice(unit.Id, unit.Price, here, unit.Class, unit.SubType);
        // A price of 0 means the country does not trade the unit; such an entry would sell for nothing.
        if (entry.Price == 0) continue;
        entry.Quantity = uint8_t(MarketQuantity(unit.Id, here));
        // A result of 0 means the list took no more rows; units with higher ids are then left out.
        if (AppendListRow(CountryMarket, entry) == 0) break;
    }
}

void FillMarketView(uint8_t category) {
    ResetMarketView();
    const uint16_t count = ListCount(CountryMarket);
    for (uint16_t row = 1; row <= count; ++row) {
        const TUnitRecord& entry = CountryMarket[row];
        if (entry.Id == 0 || !CategoryIncludesClass(category, entry.Class)) continue;
        AppendListRow(MarketView, entry);
    }
}

bool MarketHasClass(uint8_t unitClass) {
    const uint16_t count = ListCount(CountryMarket);
    for (uint16_t row = 0; row <= count; ++row) {
        if (CountryMarket[row].Class == unitClass) return true;
    }
    return false;
}

void PriceCargoOffers() {
    const uint16_t count = ListCount(CargoLoad);
    for (uint16_t row = 1; row <= count; ++row) {
        TUnitRecord& lot = CargoLoad[row];
        if (lot.Id > UnitCatalogueCapacity) continue;
        // Starts from the catalogue price and not from the price paid, so a lot can gain or lose
        // between countries. An offer of 0 makes SellFromCargo refuse the lot.
        lot.OfferedPrice =
            CorrectedPrice(lot.Id, UnitCatalogue[lot.Id].Price, GameState.CurrentCountry, lot.Class, lot.SubType);
    }
}

uint8_t PrepareTradeLists() {
    // Copies CountryMarket as it stands, so BuildCountryMarket has to have run for the current
    // country first. The category returned is the one the view was filled with.
    FillMarketView(CategoryHuman);
    PriceCargoOffers();
    return CategoryHuman;
}
