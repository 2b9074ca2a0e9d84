#include "model/station_price.h"

#include <array>

#include "model/countries.h"
#include "model/stations.h"

int32_t StationPrice(uint8_t country, StationTypeCode stationType, uint8_t mode) {
    // Base values by station type; the stored price and upkeep of the types play no part.
    constexpr std::array<int64_t, 6> base = {0, 500, 1000, 1500, 3000, 6000};
    if (stationType >= base.size() || country > CountryCapacity) return 0;
    const int64_t price = 200 * int64_t(Countries[country].Level) * base[stationType];
    // Cell 10 %, House 11 %, Building 12 %, Complex 13 %, Base 14 % a day; prices are whole
    // hundred thousands, so the percentage is exact.
    if (mode != 0) return int32_t(price * (9 + stationType) / 100);
    return int32_t(price);
}

int64_t StationDailyIncome() {
    int64_t income = 0;
    for (int slot = 1; slot <= StationSlotCount; ++slot)
        if (Stations[slot].Type != 0) income += StationPrice(Stations[slot].Country, Stations[slot].Type, 1);
    return income;
}
