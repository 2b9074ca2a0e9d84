// What a market unit would fetch in each country where the agency has a station, and how that
// compares with its price here: the rows of the trade screen's station price list.
#pragma once

#include <cstdint>
#include <vector>

struct StationPriceRow {
    uint8_t Country = 0;
    int32_t Price = 0;   // what the country pays for one piece; 0 = not interested
    int32_t Profit = 0;  // Price minus the price here; 0 where the country is not interested
};

// The list holds at most this many rows; the agency has at most 30 stations.
inline constexpr int StationPriceRowLimit = 40;

// One row per station (slot order, then sorted by price, highest first) for the unit of that class
// and sub-type, priced from its catalogue price.
std::vector<StationPriceRow> StationPriceRows(uint16_t unitId, uint8_t unitClass, uint8_t subType);
