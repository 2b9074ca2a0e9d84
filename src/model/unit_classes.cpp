/*
 * Builds the unit and station tables from the built-in data and supplies the exact rounding that
 * prices rely on. InitUnitClasses copies the raw rows first, then overrides the strengths of
 * classes 1 and 7, and last derives the other level prices from level 1. The later steps read what
 * the copy wrote, so their order matters.
 */
#include "model/unit_classes.h"

#include "model/tenders.h"
#include "model/unit_classes_data.h"
#include "model/units.h"

std::array<TUnitClass, UnitClassCapacity + 1> UnitClasses;
std::array<TStationType, StationTypeCount + 1> StationTypes;
std::array<TLevelRange, CountryLevelCount + 1> LevelRanges;

int64_t RoundedQuotient(int64_t numerator, int64_t denominator) {
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    int64_t quotient = numerator / denominator;
    int64_t remainder = numerator % denominator;
    // Division truncates towards zero, so -7 / 2 gives -3 with remainder -1; this turns it into -4
    // with remainder 1, and the half test below works for negatives too.
    if (remainder < 0) remainder += denominator, quotient -= 1;
    const int64_t twice = 2 * remainder;
    // 5 / 2 stays at 2 and 7 / 2 goes up to 4.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) quotient += 1;
    return quotient;
}

int32_t PriceAtPercent(int32_t price, int32_t percent) {
    return static_cast<int32_t>(RoundedQuotient(int64_t(price) * percent, 100));
}

const TUnitType& UnitTypeOf(uint8_t unitClass, uint8_t subType) {
    // Static, so the reference returned for a bad code stays valid after the call.
    static const TUnitType none;
    if (unitClass < SmallArmsClass || unitClass > UnitClassCapacity || subType < 1 || subType > 10) return none;
    return UnitClasses[unitClass].Types[subType];
}

void InitUnitClasses() {
    LevelRanges = BuiltInLevelRanges;

    UnitClasses = {};
    StationTypes = BuiltInStationTypes;

    for (int c = 1; c <= UsedUnitClassCount; ++c) UnitClasses[c].Name = BuiltInClassNames[c];
    for (const TBuiltInUnitType& source : BuiltInUnitTypes) {
        // A code of 43 means class 4, sub-type 3.
        TUnitType& type = UnitClasses[source.Code / 10].Types[source.Code % 10];
        type.Name = source.Name;
        type.Weight = source.Weight;
        for (int k = 1; k <= CombatKindCount; ++k) type.Strengths[k] = source.Strengths[k - 1];
        type.Prices[1] = source.BasePrice;
    }

    // Small arms are equally strong at every level: their level-0 strengths stand for all four.
    for (TUnitType& type : UnitClasses[1].Types)
        for (int k = 1; k <= CombatKindCount; ++k) type.Strengths[k].fill(type.Strengths[k][0]);

    // Documents have no strength at all.
    for (TUnitType& type : UnitClasses[7].Types)
        for (auto& byKind : type.Strengths) byKind.fill(0);

    // Level prices from the base price; the hard mercenaries have their own factors.
    for (int c = 1; c <= UsedUnitClassCount; ++c) {
        // A base price of 1000 gives 800, 1150 and 1300 at levels 0, 2 and 3; in class 5 it gives
        // 850, 1120 and 1240.
        const int32_t f0 = c == 5 ? 85 : 80;
        const int32_t f2 = c == 5 ? 112 : 115;
        const int32_t f3 = c == 5 ? 124 : 130;
        for (TUnitType& type : UnitClasses[c].Types) {
            const int32_t base = type.Prices[1];
            // Entries that no built-in row filled have price 0 and keep it at every level.
            if (base <= 0) continue;
            type.Prices[0] = PriceAtPercent(base, f0);
            type.Prices[2] = PriceAtPercent(base, f2);
            type.Prices[3] = PriceAtPercent(base, f3);
        }
    }

    // No tender is open at start.
    for (TTender& tender : Tenders) tender = TTender{};
}
