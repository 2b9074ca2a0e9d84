// The built-in content of the countries and the country groups.
#pragma once

#include <array>
#include <cstdint>

#include "model/countries.h"

struct TBuiltInCountry {
    const char* Name;
    uint8_t Region;
    std::array<uint8_t, NeighbourSlots> Neighbours;  // from the front, 0 = none
    std::array<uint8_t, ForceLevelCount> ForceLevels;
    uint8_t Level;
    uint8_t Alignment;
    uint8_t Flag;
    TMapPoint WorldPoint;
};

// Countries 1..117 (entry 0 unused).
extern const std::array<TBuiltInCountry, BuiltInCountryCount + 1> BuiltInCountries;

struct TBuiltInGroup {
    uint8_t LocationCode;
    std::array<uint8_t, 13> Members;  // countries in number order, 0 after the last
};

extern const std::array<TBuiltInGroup, DefinedCountryGroupCount> BuiltInCountryGroups;

struct TBuiltInBank {
    uint8_t Country;
    const char* Name;
};

// The countries whose central bank has its own name.
extern const std::array<TBuiltInBank, 14> BuiltInBankNames;
