// The station price list of the trade screen: what the selected market unit would fetch in each
// country where the agency has a station, highest first, with the profit over its price here.
#pragma once

#include <cstdint>

#include "platform/canvas.h"

inline constexpr int StationPriceListLeft = 604, StationPriceListTop = 180;
inline constexpr int StationPriceListWidth = 195, StationPriceListHeight = 230;

// Draws the list onto the trade screen's canvas at (604, 180); without a station nothing is drawn.
// The level is not used: the price of a unit follows from its catalogue record.
void ListStationPrices(platform::TCanvas& screen, uint16_t unitId, uint8_t unitClass, uint8_t subType, uint8_t level);
// The trade screen's call on a selection, a category change and an activation.
void ShowStationPrices(platform::TCanvas& screen, uint16_t unitId, uint8_t unitClass, uint8_t subType, uint8_t level);
