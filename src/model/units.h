// The unit record and the tables built from it: the world's unit catalogue and the three lists of
// the trade screen (the current country's market, the part of it on show, the agency's cargo).
#pragma once

#include <array>
#include <cstdint>

#include "model/short_string.h"

// The class byte of a unit, 1..7; class x 10 + sub-type is its UnitTypeCode.
using UnitClass = uint8_t;
enum UnitClassCode : UnitClass {
    SmallArmsClass = 1,
    ArmyClass = 2,
    AirForceClass = 3,         // cargo planes, fighters, bombers, helicopters
    SoftHumanClass = 4,        // secretaries, escorts, lawyers, politicians, bodyguards, criminals
    HardHumanClass = 5,        // police, soldiers, agents and the army's vehicles
    MassDestructionClass = 6,  // weapons of mass destruction
    DocumentClass = 7,
};

// Combat kinds index the five strengths of a unit or a station: 1 women, 2 legal, 3 army, 4 urban, 5 air.
constexpr int CombatKindCount = 5;

// The availability byte of a unique unit; goods keep 0.
using UnitAvailability = uint8_t;
constexpr UnitAvailability AvailabilityFree = 0;            // somewhere in the world
constexpr UnitAvailability AvailabilityOwned = 10;          // owned by the agency
constexpr UnitAvailability AvailabilityOwnedReserved = 11;  // owned, and reserved before
constexpr UnitAvailability AvailabilityReserved = 100;      // only a mission brings it into play

// One unit: a person, a weapon, a vehicle, an aircraft, a weapon of mass destruction or a document.
struct TUnitRecord {
    uint16_t Id = 0;       // the catalogue index; 0 marks an empty record (in a list's record 0: the row count)
    UnitClass Class = 0;   // 1..7
    uint8_t SubType = 0;   // 1..10; Class x 10 + SubType is the UnitTypeCode
    ShortString<25> Name;  // the unit's own name, also the key missions find it by
    uint8_t Home = 0;      // a LocationCode: producer, document owner, or where a person is
    ShortString<5> PictureFile;
    // Strengths by combat kind 1..5 (entry 0 unused). Built as signed adjustments in two's
    // complement; after DeriveUnitStats the unit's full strengths.
    std::array<uint8_t, CombatKindCount + 1> Strengths{};
    uint8_t Spare = 0;          // carried into agency slots, never used
    uint8_t CargoCapacity = 0;  // tonnes, cargo planes only
    int32_t Weight = 0;         // kg
    int32_t Price = 0;          // dollars
    uint8_t PriceModifier = 0;  // percent, 0 = none
    int32_t OfferedPrice = 0;   // list rows only
    uint8_t Quantity = 0;       // list rows only
    ShortString<2> PictureFolder;
    uint8_t Level = 0;  // 0..3
    uint8_t Unique = 0;
    uint16_t Speed = 0;  // mph, cargo planes only
    UnitAvailability Availability = AvailabilityFree;
    std::array<uint8_t, 6> MarketCountries{};  // countries 1..5 whose markets sell the item (entry 0 unused)
};

// The air force's sub-types the rules tell apart, and the cargo plane's UnitTypeCode.
constexpr uint8_t CargoPlaneSubType = 2;
constexpr uint8_t HelicopterSubType = 4;
constexpr uint8_t CargoPlaneTypeCode = AirForceClass * 10 + CargoPlaneSubType;

inline uint8_t UnitTypeCode(const TUnitRecord& unit) { return static_cast<uint8_t>(unit.Class * 10 + unit.SubType); }

constexpr int UnitCatalogueCapacity = 1000;
constexpr int UnitListCapacity = 250;
// The highest id in use; record 0 of the catalogue holds it in its id field.
constexpr uint16_t HighestUnitId = 592;
// Number of built-in units (ids 14..20 and 33..40 stay empty).
constexpr int DefinedUnitCount = 577;

// Records 0..1000 indexed by unit id; record 0's Id is the highest id in use.
extern std::array<TUnitRecord, UnitCatalogueCapacity + 1> UnitCatalogue;
// Records 0..250; record 0's Id is the number of rows, packed from record 1.
extern std::array<TUnitRecord, UnitListCapacity + 1> CountryMarket;
extern std::array<TUnitRecord, UnitListCapacity + 1> MarketView;
extern std::array<TUnitRecord, UnitListCapacity + 1> CargoLoad;

// The template of every empty record: all zero but the level, 1.
extern const TUnitRecord EmptyUnitRecord;

// The boss characters are ids 1..CharacterCount; set by InitUnitCatalogue.
extern uint8_t CharacterCount;

// Fills the catalogue with the built-in units (before DeriveUnitStats completes them).
void InitUnitCatalogue();
// Every record 0..250 of the list := EmptyUnitRecord.
void ResetCountryMarket();
void ResetMarketView();
