/*
 * Prices one unit in the country of each station, sets that against its price in the current
 * country and sorts the rows from the highest price down.
 */
#include "trade/station_prices.h"

#include <utility>

#include "model/game_state.h"
#include "model/money.h"
#include "model/stations.h"
#include "model/units.h"
#include "trade/prices.h"

std::vector<StationPriceRow> StationPriceRows(uint16_t unitId, uint8_t unitClass, uint8_t subType) {
    std::vector<StationPriceRow> rows;
    if (unitId == 0 || unitId > UnitCatalogueCapacity) return rows;
    // The catalogue price is needed here: a CountryMarket row's Price has already been through
    // CorrectedPrice, and the markup would count twice.
    const int32_t basePrice = UnitCatalogue[unitId].Price;
    const int32_t here = CorrectedPrice(unitId, basePrice, GameState.CurrentCountry, unitClass, subType);
    for (int slot = 1; slot <= StationSlotCount && int(rows.size()) < StationPriceRowLimit; ++slot) {
        const TStation& station = Stations[size_t(slot)];
        if (station.Type == 0) continue;
        StationPriceRow row;
        row.Country = station.Country;
        row.Price = CorrectedPrice(unitId, basePrice, station.Country, unitClass, subType);
        // 1200 there against 1000 here gives 200. A country that does not want the unit shows 0,
        // not a loss of 1000.
        row.Profit = row.Price >= 1 ? ClampMoney(int64_t(row.Price) - here) : 0;
        rows.push_back(row);
    }
    // Each place from the first takes, in turn, every later row with a higher price.
    for (size_t place = 0; place + 1 < rows.size(); ++place) {
        for (size_t later = place + 1; later < rows.size(); ++later) {
            // Equal prices are not swapped with each other, but they can lose their slot order: in
            // 500, 500, 700 the first 500 trades places with 700 and ends up last.
            if (rows[later].Price > rows[place].Price) std::swap(rows[place], rows[later]);
        }
    }
    return rows;
}
