// What a station costs and what it earns per day, by country level and station type.
#pragma once

#include <cstdint>

#include "model/unit_classes.h"

// Mode 0: the price of a station of that type in that country; any other Mode: its daily profit.
int32_t StationPrice(uint8_t country, StationTypeCode stationType, uint8_t mode);
// The day's income of the agency's stations: the daily profit of every slot that holds a station.
int64_t StationDailyIncome();
