/*
 * The unit tables are held here, and the catalogue is filled from the built-in rows in a raw
 * state: strengths are only adjustments and prices are still 0. DeriveUnitStats must follow
 * InitUnitCatalogue to complete them. Lists are emptied by copying one template record into every
 * entry, which also sets their row count to 0.
 */
#include "model/units.h"

#include "model/unit_catalogue_data.h"

namespace {
TUnitRecord MakeEmptyUnitRecord() {
    TUnitRecord record;
    record.Level = 1;
    return record;
}
}  // namespace

std::array<TUnitRecord, UnitCatalogueCapacity + 1> UnitCatalogue;
std::array<TUnitRecord, UnitListCapacity + 1> CountryMarket;
std::array<TUnitRecord, UnitListCapacity + 1> MarketView;
std::array<TUnitRecord, UnitListCapacity + 1> CargoLoad;

const TUnitRecord EmptyUnitRecord = MakeEmptyUnitRecord();

uint8_t CharacterCount = 0;

void ResetCountryMarket() { CountryMarket.fill(EmptyUnitRecord); }

void ResetMarketView() { MarketView.fill(EmptyUnitRecord); }

void InitUnitCatalogue() {
    // Wipes earlier derived values too; without it a second DeriveUnitStats would find prices
    // already set. Ids with no built-in row keep Id 0, which loops skip.
    UnitCatalogue.fill(EmptyUnitRecord);
    for (const TBuiltInUnit& source : BuiltInUnits) {
        TUnitRecord& unit = UnitCatalogue[source.Id];
        unit.Id = source.Id;
        unit.Class = source.Class;
        unit.SubType = source.SubType;
        unit.Name = source.Name;
        unit.PictureFolder = source.PictureFolder;
        unit.PictureFile = source.PictureFile;
        unit.Level = source.Level;
        unit.Home = source.Home;
        // Negative adjustments are kept as their 8-bit two's complement; the later addition wraps back.
        for (int k = 1; k <= CombatKindCount; ++k) unit.Strengths[k] = static_cast<uint8_t>(source.Adjustment[k - 1]);
        unit.Unique = source.Unique;
        unit.Availability = source.Availability;
        unit.Weight = source.Weight;
        unit.PriceModifier = source.PriceModifier;
        unit.CargoCapacity = source.CargoCapacity;
        unit.Speed = source.Speed;
    }
    // Must follow the fill, which zeroes record 0.
    UnitCatalogue[0].Id = HighestUnitId;
    CharacterCount = 13;
}
