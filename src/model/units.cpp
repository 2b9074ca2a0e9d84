#include "model/units.h"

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
