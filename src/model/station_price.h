// What a station costs and what it earns per day, by country level and station type.
#pragma once

#include <cstdint>

#include "model/unit_classes.h"

// Mode 0: the price of a station of that type in that country; any other Mode: its daily profit.
int32_t StationPrice(uint8_t country, StationTypeCode stationType, uint8_t mode);
