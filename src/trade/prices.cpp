/*
 * Works out a unit's price in one country from its base price. CorrectedPrice and PriceOnArrival
 * both end in PriceIn: the first grants the home discount only in the agency's current country,
 * the second as if the agency stood there already. PriceIn applies discount, markup and trend in
 * that order and rounds each with Nearest, so another order can give other prices. The code reads
 * the shared catalogue, countries and game state and changes none of them.
 */
#include "trade/prices.h"

#include <cmath>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/money.h"
#include "model/units.h"

namespace {

// Goods class by UnitTypeCode (class x 10 + sub-type); 0 where the catalogue has no such type.
constexpr std::array<uint8_t, 80> GoodsClassByTypeCode = [] {
    std::array<uint8_t, 80> table{};
    // Starts at sub-type 1, so code 10 keeps the 0 that means no goods class.
    for (int sub = 1; sub <= 9; ++sub) table[10 + sub] = 1;
    table[21] = 2;
    table[22] = table[23] = 3;
    table[24] = 4;
    table[25] = 5;
    table[26] = 6;
    table[31] = table[32] = table[33] = table[34] = 7;
    table[35] = 8;
    table[36] = 9;
    table[37] = 10;
    for (int sub = 0; sub <= 9; ++sub) table[40 + sub] = 12;
    for (int sub = 0; sub <= 9; ++sub) table[50 + sub] = 13;
    table[61] = table[62] = table[63] = 11;
    table[71] = table[72] = table[73] = table[74] = table[77] = table[78] = table[79] = 14;
    table[75] = 15;
    table[76] = 16;
    return table;
}();

// Percent by markup code -3..7 (index code + 3).
constexpr std::array<int32_t, 11> MarkupPercents = {-15, -10, -5, 0, 5, 10, 15, 20, 25, 30, 40};

// Documents lose a fifth in their own country, every other producer's goods a tenth.
constexpr double DocumentProducerFactor = 0.8;
constexpr double ProducerFactor = 0.9;

}  // namespace

// Holds markup codes, not percentages: row 3, column 3 is 7, which MarkupPercent turns into 40.
// Row 0 is all zeros, so state 0 adds no markup.
const std::array<std::array<int8_t, 17>, 6> PriceMarkupTable = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 6, 0, 1, 5, 1, 2, 6, 2, 2, 3, 0, 0, -1, -1, -1, -1},
    {0, 5, 4, 1, 0, 3, 5, 3, 2, 3, 4, 3, 1, -2, -2, -2, -2},
    {0, 4, 4, 7, 2, 6, 7, 5, 3, 5, 5, 4, 2, -1, -1, -1, -1},
    {0, 4, 0, 4, 5, 5, 6, 6, 4, 6, 5, 0, 2, -2, -2, -2, -2},
    {0, 5, 5, 7, 4, 6, 7, 7, 5, 7, 7, 5, 1, -2, -2, -2, -2},
}};

// Rounding down first keeps the fraction in 0..1 for negative terms too: 2.5 gives 2, 3.5 gives 4
// and -2.5 goes through -3 to -2.
int64_t Nearest(double value) {
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return int64_t(whole);
}

uint8_t GoodsClass(uint8_t unitClass, uint8_t subType) {
    // A sub-type above 9 would spill into the next class's codes: class 2 with sub-type 11 would
    // read entry 31.
    if (unitClass < SmallArmsClass || unitClass > DocumentClass || subType > 9) return 0;
    return GoodsClassByTypeCode[unitClass * 10 + subType];
}

int32_t MarkupPercent(int8_t code) {
    if (code < -3 || code > 7) return 0;
    return MarkupPercents[code + 3];
}

namespace {

// The price in Country; StandingThere: the agency is in Country, so its own goods get the producer's discount.
int32_t PriceIn(uint16_t unitId, int32_t basePrice, uint8_t country, uint8_t unitClass, uint8_t subType,
                bool standingThere) {
    if (unitId > UnitCatalogueCapacity || country > CountryCapacity) return 0;
    const TUnitRecord& unit = UnitCatalogue[unitId];
    // A unique unit skips the level check, so it has a price in countries that do not trade its
    // level.
    if (unit.Unique == 0 && !LevelAllowedInCountry(unitId, country)) return 0;

    const uint8_t state = Countries[country].PoliticalState;
    const uint8_t goods = GoodsClass(unitClass, subType);
    // A state or goods class outside the table costs no more and no less: the markup is 0 and the
    // price is still worked out.
    const int32_t percent =
        (state < PriceMarkupTable.size() && goods != 0) ? MarkupPercent(PriceMarkupTable[state][goods]) : 0;

    int64_t b = basePrice;
    if (standingThere && unit.Home == country) {
        b = Nearest(double(b) * (unitClass == DocumentClass ? DocumentProducerFactor : ProducerFactor));
    }
    // The markup is taken on the discounted price. With base 1000, a non-document unit at home,
    // code 6 (30 %) and trend 10: 900, plus 270 is 1170, plus 117 is 1287.
    const int64_t m = Nearest(double(b) * 0.01 * percent);
    const int64_t marked = b + m;
    return ClampMoney(marked + Nearest(double(marked) * Countries[country].Trend * 0.01));
}

}  // namespace

int32_t CorrectedPrice(uint16_t unitId, int32_t basePrice, uint8_t country, uint8_t unitClass, uint8_t subType) {
    return PriceIn(unitId, basePrice, country, unitClass, subType, country == GameState.CurrentCountry);
}

int32_t PriceOnArrival(uint16_t unitId, uint8_t country) {
    // Checked here as well because the record is read before PriceIn can test the id.
    if (unitId > UnitCatalogueCapacity) return 0;
    const TUnitRecord& unit = UnitCatalogue[unitId];
    return PriceIn(unitId, unit.Price, country, unit.Class, unit.SubType, true);
}
