#include "model/unit_derivation.h"

#include "model/agency.h"
#include "model/countries.h"
#include "model/unit_classes.h"
#include "model/units.h"

namespace {
constexpr int LegalKind = 2, ArmyKind = 3, UrbanKind = 4;

// (1 + 0.1 x level) x speed x 1,000 x tonnes, 80 % of it for planes built in Russia, cut to hundreds.
// Computed in whole numbers: (10 + level) x speed x 100 x tonnes is exact.
int32_t CargoPlanePrice(const TUnitRecord& unit) {
    int64_t price = int64_t(10 + unit.Level) * unit.Speed * 100 * unit.CargoCapacity;
    if (unit.Home == Russia) price = RoundedQuotient(price * 8, 10);
    return static_cast<int32_t>(price / 100 * 100);
}
}  // namespace

void DeriveUnitStats() {
    const int last = UnitCatalogue[0].Id;
    for (int id = 1; id <= last && id <= UnitCatalogueCapacity; ++id) {
        TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0) continue;
        const TUnitType& type = UnitTypeOf(unit.Class, unit.SubType);
        const int level = unit.Level < UnitLevelCount ? unit.Level : UnitLevelCount - 1;

        // The stored adjustment may be negative in two's complement; byte addition wraps it back.
        if (unit.Class != DocumentClass)
            for (int k = 1; k <= CombatKindCount; ++k)
                unit.Strengths[k] = static_cast<uint8_t>(unit.Strengths[k] + type.Strengths[k][level]);

        if (unit.Price == 0) {
            const int32_t price = type.Prices[level];
            unit.Price = unit.PriceModifier == 0 ? price : PriceAtPercent(price, unit.PriceModifier);
        }
        if (IsCargoPlane(unit.Class, unit.SubType)) unit.Price = CargoPlanePrice(unit);

        if (unit.Weight == 0) unit.Weight = type.Weight;

        // The player's own character always has some legal, army and urban strength.
        if (unit.Availability == AvailabilityOwned)
            for (int k : {LegalKind, ArmyKind, UrbanKind})
                if (unit.Strengths[k] == 0) unit.Strengths[k] = 1;
    }
}
