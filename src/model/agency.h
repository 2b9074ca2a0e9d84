// The agency's own units: slot 0 is the boss character, slots 1..239 the hired, bought, captured
// and starting units. Each slot keeps its own current strengths, experience and value apart from
// the catalogue record it came from. The travelling cargo planes give the agency its cargo room
// and its travel speed.
#pragma once

#include <array>
#include <cstdint>

#include "model/action_result.h"

inline constexpr int AgencyUnitSlotCount = 239;  // hired-unit slots 1..239; slot 0 is the boss
inline constexpr int AgencyUnitTableSize = 250;  // slots 0..250; 240..250 are never used
inline constexpr uint8_t BossSlotMode = 100;     // AddAgencyUnit's SlotMode for slot 0
inline constexpr uint16_t NoCargoPlaneSpeed = 3000;
inline constexpr int ExperiencePerLevel = 20;  // experience points per unit level

struct TAgencyUnit {
    uint16_t Reserved = 0;
    uint16_t UnitId = 0;                 // UnitCatalogue index; 0 = free slot
    std::array<uint8_t, 6> Strengths{};  // current strengths by CombatKind 1..5; entry 0 unused
    uint8_t Spare = 0;
    uint8_t Class = 0;
    uint8_t SubType = 0;
    uint8_t StationCountry = 0;  // 0 = travels with the agency
    uint16_t Experience = 0;
    uint8_t Level = 0;
    uint8_t CargoCapacity = 0;  // tonnes, cargo planes only
    uint8_t CapturedMark = 0;   // 1 for a unit captured in the battle that is ending; not saved
    int32_t Value = 0;          // dollars
};

extern std::array<TAgencyUnit, AgencyUnitTableSize + 1> AgencyUnits;
extern const TAgencyUnit EmptyAgencyUnit;

// Every slot 0..250 := EmptyAgencyUnit.
void ResetAgencyUnits();

// Puts a catalogue unit into slot 0 (SlotMode 100) or the first free slot 1..239 and returns the
// slot. With every hired slot taken it returns 0 and changes nothing.
uint8_t AddAgencyUnit(uint16_t unitId, uint8_t slotMode, uint8_t stationCountry);
// Empties a slot, gives its cargo room back and returns a unique unit to the world.
void RemoveAgencyUnit(uint16_t slot);
// Adjusts TotalCargo, FreeCargo and TravelSpeed for one unit joining (Remove 0) or leaving
// (Remove 1) the travelling party, or for Count goods entering the cargo. While DiagnosticSwitch is
// set, the new FreeCargo goes to the model view's cargo diagnostic (model_view.h).
void ChangeCargoCapacity(int8_t sign, uint16_t unitId, uint8_t aircraftFly, uint8_t count, uint8_t remove);
// Whether Weight fits into FreeCargo for that unit; aircraft other than helicopters always fit.
bool FitsInCargo(uint16_t unitId, int32_t weight);
// Whether a unit of this class and sub-type is a cargo plane.
bool IsCargoPlane(uint8_t unitClass, uint8_t subType);
// The cargo planes in slots 1..239, wherever they stay.
int CargoPlaneCount();
// True when slots 1..239 hold at least two cargo planes, wherever they stay.
bool HasTwoCargoPlanes();
// Lowest catalogue speed of the cargo planes travelling with the agency; 3000 without one.
uint16_t SlowestCargoPlaneSpeed();
// Whether a unit may appear in a country: class 4 everywhere, others by the country's level range.
bool LevelAllowedInCountry(uint16_t unitId, uint8_t country);
// The agency's gain since the mission started, held to the 32-bit range.
int32_t AgencyProfit();
// Adds money to Cash and as much to the capital the mission started with, so the profit stays as it
// was. Cash stops at the top of its range and the capital grows by what Cash took; Unchanged when
// Cash takes nothing.
ActionResult AddCapital(int32_t amount);
