#include "model/unit_classes.h"

std::array<TUnitClass, UnitClassCapacity + 1> UnitClasses;
std::array<TStationType, StationTypeCount + 1> StationTypes;
std::array<TLevelRange, CountryLevelCount + 1> LevelRanges;

const TUnitType& UnitTypeOf(uint8_t unitClass, uint8_t subType) {
    static const TUnitType none;
    if (unitClass < 1 || unitClass > UnitClassCapacity || subType < 1 || subType > 10) return none;
    return UnitClasses[unitClass].Types[subType];
}
