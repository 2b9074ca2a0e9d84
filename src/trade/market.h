// The market of the agency's current country, the part of it the trade screen shows, and the
// offers the current country makes for the cargo.
#pragma once

#include <cstdint>

// The trade screen's category, the screen's own state, passed to the rules that fill or extend the
// view: 0 all items, 1, 2, 3, 6, 7 one class, 4 classes 4 and 5 together.
enum TradeCategoryCode : uint8_t {
    CategoryAll = 0,
    CategorySmallArms = 1,
    CategoryArmy = 2,
    CategoryAirForce = 3,
    CategoryHuman = 4,
    CategoryMassDestruction = 6,
    CategoryDocuments = 7,
};

// Whether a unit of the class belongs to the category (category 4 also takes class 5).
bool CategoryIncludesClass(uint8_t category, uint8_t unitClass);

// Whether the market of the current country offers the catalogue unit.
bool IsOfferedInCountry(uint16_t unitId);
// Whether a market in Country would offer the unit while the agency stands there.
bool IsOfferedIn(uint16_t unitId, uint8_t country);
// Pieces of the unit a market in Country puts on offer (0..27), drawn afresh on every call.
int32_t MarketQuantity(uint16_t unitId, uint8_t country);
// Rebuilds CountryMarket for GameState's current country (offers and producer discounts are those of
// the country the agency stands in).
void BuildCountryMarket();
// Rebuilds MarketView from CountryMarket for a category.
void FillMarketView(uint8_t category);
// Whether CountryMarket holds a unit of the class; always true for class 0 (record 0 has class 0).
bool MarketHasClass(uint8_t unitClass);
// Every cargo lot's offer := what the current country pays for one piece now (0 = not wanted).
void PriceCargoOffers();
// The lists as the trade screen opens on them: the view of the "Human" category and fresh cargo
// offers. Returns the category on show, CategoryHuman.
uint8_t PrepareTradeLists();
