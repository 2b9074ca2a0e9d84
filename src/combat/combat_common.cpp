/*
 * Guards table reads against ids and indexes out of range, and builds the terms that seed the
 * clock-based draws.
 */
#include "combat/combat_common.h"

#include "model/countries.h"
#include "model/game_state.h"
#include "platform_base/clock.h"

const TUnitRecord& CatalogueUnit(uint16_t unitId) {
    return unitId <= UnitCatalogueCapacity ? UnitCatalogue[unitId] : EmptyUnitRecord;
}

uint8_t CatalogueTypeCode(uint16_t unitId) { return UnitTypeCode(CatalogueUnit(unitId)); }

// Two calls with the same salt within one tick return the same seed.
uint32_t TickSeed(uint32_t salt) { return platform::CurrentClock().TickCount() + salt; }

uint32_t ClockSalt() { return 3u * GameState.Day + 15u * GameState.Hour + 12u * GameState.Minute; }

uint8_t ForceLevel(uint8_t country, int which) {
    if (country > CountryCapacity || which < 1 || which > ForceLevelCount) return 0;
    return Countries[country].ForceLevels[which];
}
