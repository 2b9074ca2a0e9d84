// What a unit costs in a country: the markup of its goods class under the country's political
// state, the producer's discount in the market the agency stands in, and the country's daily trend.
#pragma once

#include <array>
#include <cstdint>

// The nearest whole number, a half going to the even neighbour; every price and quantity term is
// taken to a whole number this way.
int64_t Nearest(double value);

// The column of the markup table, 1..16, for a unit's class and sub-type; 0 for a pair that has none.
uint8_t GoodsClass(uint8_t unitClass, uint8_t subType);

// Markup codes by political state 0..5 (rows) and goods class 1..16 (columns; column 0 unused).
extern const std::array<std::array<int8_t, 17>, 6> PriceMarkupTable;

// The percentage a markup code stands for (-3 .. 7; 7 is 40 %, not 35 %); 0 for any other code.
int32_t MarkupPercent(int8_t code);

// The price of a unit in Country: 0 where the country does not trade a non-unique unit of that
// level; otherwise the catalogue price with the producer discount (only in the current country),
// the state markup and the daily trend. Callers pass the unit's catalogue price, class and sub-type.
int32_t CorrectedPrice(uint16_t unitId, int32_t basePrice, uint8_t country, uint8_t unitClass, uint8_t subType);
// The catalogue unit's price in Country's market once the agency has arrived there: the price
// CorrectedPrice gives while the agency stands in Country, its producer's discount included.
int32_t PriceOnArrival(uint16_t unitId, uint8_t country);
