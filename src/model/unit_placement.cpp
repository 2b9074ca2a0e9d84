#include <algorithm>

#include "model/agency.h"
#include "model/countries.h"
#include "model/delay.h"
#include "model/game_state.h"
#include "model/random.h"
#include "model/unit_derivation.h"
#include "model/units.h"
#include "platform_base/clock.h"

uint8_t MarketCountryCount = 5;

namespace {
constexpr int MarketCountrySlots = 5;
// No home has more aligned countries than this.
constexpr int CandidateCapacity = 60;

bool IsGoodsClass(uint8_t unitClass) {
    return unitClass == SmallArmsClass || unitClass == ArmyClass || unitClass == AirForceClass ||
           unitClass == MassDestructionClass;
}
}  // namespace

void PlaceUnitsAtStart() {
    const int last = UnitCatalogue[0].Id;
    for (int id = 1; id <= last && id <= UnitCatalogueCapacity; ++id) {
        TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0 || unit.Class == DocumentClass || unit.Unique != 1) continue;
        if (unit.Availability == AvailabilityOwned || unit.Availability == AvailabilityOwnedReserved ||
            unit.Availability == AvailabilityReserved)
            continue;
        unit.Home = PickCountry(unit.Home, static_cast<uint16_t>(id));
        // Lets the tick count move on, so the next person's seed differs.
        DelayMs(20);
    }
    for (int id = 1; id <= last && id <= UnitCatalogueCapacity; ++id) {
        const TUnitRecord& unit = UnitCatalogue[id];
        if (unit.Id == 0 || !IsGoodsClass(unit.Class) || unit.Unique != 0 || unit.Level == 3) continue;
        PickMarketCountries(static_cast<uint16_t>(id));
    }
}

void PickMarketCountries(uint16_t unitId) {
    if (unitId < 1 || unitId > UnitCatalogueCapacity) return;
    TUnitRecord& unit = UnitCatalogue[unitId];
    if (unit.Level == 0) MarketCountryCount = 4;
    if (unit.Level == 1) MarketCountryCount = 2;
    if (unit.Level == 2) MarketCountryCount = 1;

    const uint8_t home = unit.Home;
    const int count = std::min<int>(GameState.CountryCount, CountryCapacity);

    // A weapon of a group: the group's first five members, whatever their levels.
    if (home >= FirstGroupCode && home <= LastGroupCode) {
        const int record = home - 150;
        if (record > CountryGroupCapacity) return;
        const TCountryGroup& group = CountryGroups[record];
        int slot = 1;
        for (int n = 1; n <= count && slot <= MarketCountrySlots; ++n)
            if (group.Members.test(n)) unit.MarketCountries[slot++] = static_cast<uint8_t>(n);
        return;
    }
    // Anywhere, a region or a code that names nothing: no market countries.
    if (home < 1 || home > 149) return;

    // A producer country: the countries aligned with it that may field the item's level.
    std::array<uint8_t, CandidateCapacity + 1> candidates{};
    int n = 0;
    for (int i = 1; i <= count && n < CandidateCapacity; ++i)
        if (i != home && Countries[i].Alignment == home && LevelAllowedInCountry(unitId, static_cast<uint8_t>(i)))
            candidates[++n] = static_cast<uint8_t>(i);

    const int wanted = std::min<int>(MarketCountryCount, MarketCountrySlots);
    if (n <= wanted) {
        for (int s = 1; s <= n; ++s) unit.MarketCountries[s] = candidates[s];
        return;
    }
    std::array<bool, CandidateCapacity + 1> taken{};
    for (int s = 1; s <= wanted; ++s) {
        int r;
        // A draw that falls on a taken candidate is repeated with a fresh seed; the tick count moves on.
        do {
            RandomSeed(platform::CurrentClock().TickCount() + 13u * s + 2u * unitId);
            r = RandomRange(1, n + 1);
        } while (taken[r]);
        taken[r] = true;
        unit.MarketCountries[s] = candidates[r];
    }
}
