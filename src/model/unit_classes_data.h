// The built-in content of the unit classes, station types and level ranges.
#pragma once

#include <array>
#include <cstdint>

#include "model/unit_classes.h"

struct TBuiltInUnitType {
    uint8_t Code;  // UnitTypeCode: class x 10 + sub-type
    const char* Name;
    int32_t Weight;
    // Strength by combat kind 1..5 at levels 0..3; small arms give level 0 only.
    std::array<std::array<uint8_t, UnitLevelCount>, CombatKindCount> Strengths;
    int32_t BasePrice;  // level 1
};

extern const std::array<const char*, UsedUnitClassCount + 1> BuiltInClassNames;
extern const std::array<TBuiltInUnitType, 43> BuiltInUnitTypes;
extern const std::array<TStationType, StationTypeCount + 1> BuiltInStationTypes;
extern const std::array<TLevelRange, CountryLevelCount + 1> BuiltInLevelRanges;
