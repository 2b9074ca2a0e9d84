// Completing the built catalogue for play: final strengths and prices, the start places of the free
// persons and the market countries of the goods.
#pragma once

#include <cstdint>

// The number of market countries the next PickMarketCountries draw picks (4, 2 or 1 by level).
extern uint8_t MarketCountryCount;

// Adds the sub-type's strengths and fills price and weight. Runs exactly once on a fresh catalogue.
void DeriveUnitStats();
// Gives every free unique person a start country and every goods item below level 3 its market countries.
void PlaceUnitsAtStart();
// Chooses the market countries of one goods item from its home.
void PickMarketCountries(uint16_t unitId);
