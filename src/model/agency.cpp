/*
 * Keeps the table of units the agency owns, with the cargo, speed and capital figures that depend
 * on it. Adding copies a catalogue record into a slot and then books its cargo effect; removing
 * empties the slot first and books the effect afterwards. Both go through ChangeCargoCapacity,
 * which rescans the slots for the travel speed, so the table must already show the new state when
 * it runs. For a unique unit the same step also moves its catalogue availability. Profit is worked
 * out afresh from cash, cargo, units and stations at each call.
 */
#include "model/agency.h"

#include <string>

#include "model/countries.h"
#include "model/model_view.h"
#include "model/money.h"
#include "model/random.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform_base/clock.h"

std::array<TAgencyUnit, AgencyUnitTableSize + 1> AgencyUnits;
// The extern declaration in the header gives this constant external linkage; a constexpr object
// would otherwise be private to this file.
constexpr TAgencyUnit EmptyAgencyUnit{};

namespace {

// Id 0 marks a free slot, so it is refused like an id past the table. The functions below test
// this before they index UnitCatalogue.
bool IsCatalogueId(uint16_t unitId) { return unitId >= 1 && unitId <= UnitCatalogueCapacity; }

// Whether any slot of the table other than the one given still holds the unit.
bool HeldByAnotherSlot(uint16_t unitId, std::size_t exceptSlot) {
    // The scan covers the boss slot too, so a unique unit that is also the boss still counts as
    // held.
    for (std::size_t slot = 0; slot < AgencyUnits.size(); ++slot)
        if (slot != exceptSlot && AgencyUnits[slot].UnitId == unitId) return true;
    return false;
}
}  // namespace

void ResetAgencyUnits() { AgencyUnits.fill(EmptyAgencyUnit); }

// A result of 0 means failure only when a hired slot was asked for; in boss mode it is also the
// slot that was filled.
uint8_t AddAgencyUnit(uint16_t unitId, uint8_t slotMode, uint8_t stationCountry) {
    if (!IsCatalogueId(unitId)) return 0;
    int slot = -1;
    if (slotMode == BossSlotMode) {
        slot = 0;
    } else {
        for (int s = 1; s <= AgencyUnitSlotCount && slot < 0; ++s)
            if (AgencyUnits[s].UnitId == 0) slot = s;
        // Every hired slot taken: nothing changes, and slot 0 (the boss) is never overwritten.
        if (slot < 0) return 0;
    }

    TUnitRecord& record = UnitCatalogue[unitId];
    TAgencyUnit& unit = AgencyUnits[slot];
    unit.UnitId = unitId;
    unit.Strengths = record.Strengths;
    unit.Strengths[0] = 0;
    unit.Spare = record.Spare;
    unit.Class = record.Class;
    unit.SubType = record.SubType;
    unit.CargoCapacity = record.CargoCapacity;
    unit.Value = record.Price;
    unit.StationCountry = stationCountry;
    unit.Experience = 0;
    unit.Level = 0;

    // A unit staying at a station leaves the travelling cargo alone. The slot is already filled
    // here, so a new cargo plane counts in the travel speed. A 900 kg unit lowers FreeCargo by
    // 900; a plane of 20 tonnes raises TotalCargo and FreeCargo by 20000.
    if (stationCountry == 0) {
        const int8_t sign = IsCargoPlane(record.Class, record.SubType) ? 1 : -1;
        ChangeCargoCapacity(sign, unitId, 1, 1, 0);
    }

    if (slotMode == BossSlotMode) {
        // Marking the record unique lets RemoveAgencyUnit release the boss as it does other unique
        // units.
        record.Unique = 1;
        record.Availability = AvailabilityOwned;
    } else if (record.Unique) {
        // The reservation is kept in the owned state, so that removal can restore it.
        if (record.Availability == AvailabilityFree) record.Availability = AvailabilityOwned;
        if (record.Availability == AvailabilityReserved) record.Availability = AvailabilityOwnedReserved;
    }
    return uint8_t(slot);
}

void RemoveAgencyUnit(uint16_t slot) {
    if (slot >= AgencyUnits.size()) return;
    // Both values are read before the slot is cleared, because they decide what is given back.
    const uint16_t unitId = AgencyUnits[slot].UnitId;
    const uint8_t stationCountry = AgencyUnits[slot].StationCountry;
    AgencyUnits[slot] = EmptyAgencyUnit;
    if (!IsCatalogueId(unitId)) return;

    // The slot is already empty here, so the travel speed is found without the unit.
    if (stationCountry == 0) ChangeCargoCapacity(1, unitId, 1, 1, 1);

    TUnitRecord& record = UnitCatalogue[unitId];
    // A unique unit named twice by a mission's content is only given back once no slot holds it.
    if (!record.Unique || HeldByAnotherSlot(unitId, slot)) return;
    if (record.Availability == AvailabilityOwned) {
        record.Availability = AvailabilityFree;
        // The unit id in the seed keeps two different units released in the same tick from drawing
        // with the same seed.
        RandomSeed(platform::CurrentClock().TickCount() + unitId);
        record.Home = uint8_t(RandomRange(1, GameState.CountryCount));
    } else if (record.Availability == AvailabilityOwnedReserved) {
        record.Availability = AvailabilityReserved;
    }
}

// For a cargo plane only Remove sets the direction, and Sign and Count are ignored. For everything
// else Sign and Count decide, and Remove is ignored.
void ChangeCargoCapacity(int8_t sign, uint16_t unitId, uint8_t aircraftFly, uint8_t count, uint8_t remove) {
    if (!IsCatalogueId(unitId)) return;
    const TUnitRecord& record = UnitCatalogue[unitId];
    if (IsCargoPlane(record.Class, record.SubType)) {
        const Money64 change = Money64(remove ? -1 : 1) * record.CargoCapacity * 1000;
        GameState.TotalCargo = ClampMoney(GameState.TotalCargo + change);
        GameState.FreeCargo = ClampMoney(GameState.FreeCargo + change);
        GameState.TravelSpeed = SlowestCargoPlaneSpeed();
    } else if (aircraftFly != 0 && record.Class == AirForceClass && record.SubType != HelicopterSubType) {
        // Aircraft fly by themselves; only helicopters need cargo room.
    } else {
        // Four goods of 50 kg with Sign -1 take 200 kg from FreeCargo. Aircraft come here too when
        // AircraftFly is 0, and are then weighed like goods.
        GameState.FreeCargo = ClampMoney(GameState.FreeCargo + Money64(record.Weight) * sign * count);
    }
    if (GameState.DiagnosticSwitch != 0)
        CurrentModelView().CargoDiagnostic("Free cargo: " + std::to_string(GameState.FreeCargo) + " kg");
}

bool FitsInCargo(uint16_t unitId, int32_t weight) {
    if (!IsCatalogueId(unitId)) return weight <= GameState.FreeCargo;
    const TUnitRecord& record = UnitCatalogue[unitId];
    if (record.Class != AirForceClass || record.SubType == HelicopterSubType) return weight <= GameState.FreeCargo;
    return true;
}

bool IsCargoPlane(uint8_t unitClass, uint8_t subType) {
    return unitClass == AirForceClass && subType == CargoPlaneSubType;
}

int CargoPlaneCount() {
    int planes = 0;
    for (int s = 1; s <= AgencyUnitSlotCount; ++s) {
        const TAgencyUnit& unit = AgencyUnits[s];
        if (unit.UnitId != 0 && IsCargoPlane(unit.Class, unit.SubType)) ++planes;
    }
    return planes;
}

bool HasTwoCargoPlanes() { return CargoPlaneCount() >= 2; }

uint16_t SlowestCargoPlaneSpeed() {
    // The start value is also the answer when no plane qualifies. Planes left at a station are
    // skipped, unlike in CargoPlaneCount.
    uint16_t slowest = NoCargoPlaneSpeed;
    for (int s = 1; s <= AgencyUnitSlotCount; ++s) {
        const TAgencyUnit& unit = AgencyUnits[s];
        if (!IsCatalogueId(unit.UnitId) || unit.StationCountry != 0 || !IsCargoPlane(unit.Class, unit.SubType))
            continue;
        if (UnitCatalogue[unit.UnitId].Speed < slowest) slowest = UnitCatalogue[unit.UnitId].Speed;
    }
    return slowest;
}

bool LevelAllowedInCountry(uint16_t unitId, uint8_t country) {
    if (!IsCatalogueId(unitId) || country > CountryCapacity) return false;
    const TUnitRecord& record = UnitCatalogue[unitId];
    if (record.Class == SoftHumanClass) return true;
    const uint8_t level = Countries[country].Level;
    // Keeps the index into LevelRanges within the country levels.
    if (level > CountryLevelCount) return false;
    return LevelRanges[level].Lowest <= record.Level && record.Level <= LevelRanges[level].Highest;
}

int32_t AgencyProfit() {
    Money64 total = GameState.Cash;
    // Row 0 of the cargo list holds the number of lots; the lots themselves start at row 1.
    const uint16_t lots = CargoLoad[0].Id;
    for (int row = 1; row <= lots && row <= UnitListCapacity; ++row)
        total += MoneyTimes(CargoLoad[row].Price, CargoLoad[row].Quantity);
    // Starting at slot 1 leaves the boss's value out of the profit.
    for (int s = 1; s <= AgencyUnitSlotCount; ++s)
        if (AgencyUnits[s].UnitId != 0) total += AgencyUnits[s].Value;
    for (int s = 1; s <= StationSlotCount; ++s)
        if (Stations[s].Type != 0) total += StationPrice(Stations[s].Country, Stations[s].Type, 0);
    // The sum stays 64 bits wide until this clamp. Cash 500000, cargo 60000 and units 100000
    // against an initial capital of 600000 give 60000.
    return ClampMoney(total - GameState.InitialCapital);
}

ActionResult AddCapital(int32_t amount) {
    const int32_t before = GameState.Cash;
    AddToCash(amount);
    // Measured from Cash itself, since AddToCash may take less than asked: with room for 300, an
    // amount of 1000 raises both Cash and InitialCapital by 300.
    const Money64 taken = Money64(GameState.Cash) - before;
    if (taken == 0) return ActionResult::Unchanged();
    GameState.InitialCapital = ClampMoney(GameState.InitialCapital + taken);
    return ActionResult::Done();
}
