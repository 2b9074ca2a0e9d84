// The unit vocabulary and its balance: unit classes with their sub-types, station types, and the unit
// levels each country level may field. Built once at start-up, never changed.
#pragma once

#include <array>
#include <cstdint>

#include "model/short_string.h"
#include "model/units.h"

constexpr int UnitLevelCount = 4;  // levels 0..3

struct TUnitType {
    ShortString<18> Name;
    int32_t Weight = 0;  // kg, the default weight of the sub-type's units
    // Strengths[kind 1..5][level 0..3]; entry 0 of the kinds unused.
    std::array<std::array<uint8_t, UnitLevelCount>, CombatKindCount + 1> Strengths{};
    std::array<int32_t, UnitLevelCount> Prices{};  // dollars at level 0..3; level 1 is the base price
};

struct TUnitClass {
    ShortString<14> Name;
    std::array<TUnitType, 11> Types{};  // sub-types 1..10 (entry 0 unused)
};

constexpr int UnitClassCapacity = 10;
constexpr int UsedUnitClassCount = 7;
// Classes 1..7 used, 8..10 empty (entry 0 unused).
extern std::array<TUnitClass, UnitClassCapacity + 1> UnitClasses;

// The type of a station, 1 "Cell" .. 5 "Base"; 0 in a country or station record means none.
using StationTypeCode = uint8_t;

struct TStationType {
    ShortString<8> Name;
    int32_t Price = 0;                                     // stored, never read: station prices come from StationPrice
    int32_t DailyUpkeep = 0;                               // stored, never read
    uint8_t Capacity = 0;                                  // units the station can keep
    std::array<uint8_t, CombatKindCount + 1> Strengths{};  // by combat kind 1..5
};

constexpr int StationTypeCount = 5;
constexpr StationTypeCode StationTypeCell = 1;
constexpr StationTypeCode StationTypeBuilding = 3;
constexpr StationTypeCode StationTypeComplex = 4;
constexpr StationTypeCode StationTypeBase = 5;
// StationTypeCode 1..5 ("Cell" .. "Base"); entry 0 unused.
extern std::array<TStationType, StationTypeCount + 1> StationTypes;

struct TLevelRange {
    int32_t Lowest = 0;
    int32_t Highest = 0;
};

constexpr int CountryLevelCount = 5;
// By country level 1..5: the unit levels its markets and forces may field (entry 0 unused).
extern std::array<TLevelRange, CountryLevelCount + 1> LevelRanges;

// Fills LevelRanges, StationTypes and UnitClasses, and clears Tenders.
void InitUnitClasses();

// numerator / denominator taken to the nearest whole number, a half going to the even neighbour.
int64_t RoundedQuotient(int64_t numerator, int64_t denominator);
// price x percent / 100 to the nearest dollar, computed exactly (no binary fractions), halves to even.
int32_t PriceAtPercent(int32_t price, int32_t percent);

// The sub-type record of a unit; an empty record for codes outside the table.
const TUnitType& UnitTypeOf(uint8_t unitClass, uint8_t subType);
