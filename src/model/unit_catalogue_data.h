// The built-in units, one row per defined id, as InitUnitCatalogue copies them.
#pragma once

#include <array>
#include <cstdint>

#include "model/units.h"

struct TBuiltInUnit {
    uint16_t Id;
    uint8_t Class;
    uint8_t SubType;
    const char* Name;  // Windows-1252 bytes
    const char* PictureFolder;
    const char* PictureFile;
    uint8_t Level;
    uint8_t Home;
    std::array<int8_t, CombatKindCount> Adjustment;  // added to the sub-type's strengths
    uint8_t Unique;
    uint8_t Availability;
    int32_t Weight;  // 0: the sub-type's weight
    uint8_t PriceModifier;
    uint8_t CargoCapacity;
    uint16_t Speed;
};

extern const std::array<TBuiltInUnit, DefinedUnitCount> BuiltInUnits;
