// Small lookups the combat rules share: catalogue records by id, strengths by combat kind and the
// seed of the clock-based draws.
#pragma once

#include <array>
#include <cstdint>

#include "model/agency.h"
#include "model/mission_goal.h"
#include "model/units.h"

// The UnitTypeCodes (class x 10 + sub-type) the combat rules tell apart; the cargo plane's
// CargoPlaneTypeCode is the model's.
inline constexpr uint8_t AttackHelicopterTypeCode = AirForceClass * 10 + HelicopterSubType;
inline constexpr uint8_t SecretaryTypeCode = 41;  // captures instead of attacking
inline constexpr uint8_t EscortTypeCode = 42;     // fights with her women's strength, as the secretary
inline constexpr uint8_t LawyerTypeCode = 43;
inline constexpr uint8_t PoliceTypeCode = 53;
inline constexpr uint8_t SpecialPoliceTypeCode = 54;
inline constexpr uint8_t SoldierTypeCode = 55;
inline constexpr uint8_t SpecialSoldierTypeCode = 56;

// Whether a slot is one of the hired agency slots 1..239 (slot 0 is the boss character).
inline bool IsAgencySlot(uint16_t slot) { return slot >= 1 && slot <= AgencyUnitSlotCount; }

// The catalogue record of an id; ids past the catalogue read the empty record.
const TUnitRecord& CatalogueUnit(uint16_t unitId);

// Class x 10 + sub-type of a catalogue unit.
uint8_t CatalogueTypeCode(uint16_t unitId);

// A strength of one combat kind; a kind outside 1..5 reads 0.
inline uint8_t StrengthInKind(const std::array<uint8_t, 6>& strengths, uint8_t kind) {
    return kind >= 1 && kind <= 5 ? strengths[kind] : 0;
}
inline void SetStrengthInKind(std::array<uint8_t, 6>& strengths, uint8_t kind, uint8_t value) {
    if (kind >= 1 && kind <= 5) strengths[kind] = value;
}

// The tick count plus a salt, the seed of the game's own generator.
uint32_t TickSeed(uint32_t salt);
// 3 x day + 15 x hour + 12 x minute of the game clock, the salt most combat draws add.
uint32_t ClockSalt();

// A country's force level 1..3 (first, second, third); a country outside the table reads 0.
uint8_t ForceLevel(uint8_t country, int which);
