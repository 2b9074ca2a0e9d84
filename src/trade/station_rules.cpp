/*
 * Keeps the station screen's cells in step with the agency's units and sells stations.
 * CollectStationCells takes a snapshot of AgencyUnits; the two move functions then change the
 * snapshot and the unit's StationCountry together, so the cells must be collected before a move
 * and collected again if units change elsewhere. A StationCountry of 0 means the unit travels with
 * the agency. Moves and purchases make all their checks before they change anything, and report
 * the outcome as an ActionResult.
 */
#include "trade/station_rules.h"

#include <algorithm>
#include <string>

#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/station_price.h"
#include "model/stations.h"
#include "model/units.h"

namespace {

// Slot 0 is what an empty cell holds, so the range test comes first and stops an empty cell from
// being taken for AgencyUnits[0].
bool HoldsUnit(uint16_t slot) { return slot >= 1 && slot <= AgencyUnitSlotCount && AgencyUnits[slot].UnitId != 0; }

// An id beyond the catalogue yields the shared empty record, so callers can read class and weight
// without a test of their own.
const TUnitRecord& CatalogueOf(uint16_t slot) {
    const uint16_t id = AgencyUnits[slot].UnitId;
    return id < UnitCatalogue.size() ? UnitCatalogue[id] : EmptyUnitRecord;
}

std::string TypeName(StationTypeCode type) { return type <= StationTypeCount ? StationTypes[type].Name.str() : ""; }

}  // namespace

uint8_t StationSlotOf(uint8_t country) {
    if (country == 0) return 0;
    // Type 0 marks a free slot, whose Country does not count.
    for (int s = 1; s <= StationSlotCount; ++s)
        if (Stations[s].Type != 0 && Stations[s].Country == country) return uint8_t(s);
    return 0;
}

StationCells CollectStationCells(uint8_t country) {
    StationCells cells;
    int escort = 0;
    int station = 0;
    for (uint16_t slot = 1; slot <= AgencyUnitSlotCount; ++slot) {
        const TAgencyUnit& unit = AgencyUnits[slot];
        if (unit.UnitId == 0) continue;
        if (unit.StationCountry == 0) {
            const TUnitRecord& record = CatalogueOf(slot);
            // Travelling units beyond the fiftieth get no cell here, though they go on travelling.
            if (!IsCargoPlane(record.Class, record.SubType) && escort < EscortCellCount) cells.Escort[++escort] = slot;
        } else if (country != 0 && unit.StationCountry == country) {
            // Needs no limit test: there are as many station cells as unit slots, and each slot
            // fills at most one.
            cells.Station[++station] = slot;
        }
    }
    return cells;
}

// Searches from the end because moves to the escort leave gaps, so the number of units kept does
// not tell where the last one lies.
int LastStationCell(const StationCells& cells) {
    for (int c = StationCellCount; c >= 1; --c)
        if (cells.Station[c] != 0) return c;
    return 0;
}

ActionResult MoveUnitToStation(StationCells& cells, int escortCell) {
    if (escortCell < 1 || escortCell > EscortCellCount) return ActionResult::Unchanged();
    const uint16_t slot = cells.Escort[escortCell];
    const uint8_t country = GameState.CurrentCountry;
    const uint8_t stationSlot = StationSlotOf(country);
    if (!HoldsUnit(slot) || AgencyUnits[slot].StationCountry != 0 || stationSlot == 0) return ActionResult::Unchanged();

    const StationTypeCode type = Stations[stationSlot].Type;
    const std::string name = TypeName(type);
    const uint8_t unitClass = CatalogueOf(slot).Class;
    // Air units therefore need type 4 or higher, and army units type 2 or higher.
    if (type <= 3 && unitClass == AirForceClass) return ActionResult::Refused("You can`t have Air unit in " + name);
    if (type == 1 && unitClass == ArmyClass) return ActionResult::Refused("You can`t have Army unit in " + name);

    // Below the capacity one of its first cells is free, however the surplus lies in the list.
    const int capacity = StationTypes[type].Capacity;
    // Counts the units in all cells, not just the first ones. With capacity 4 and units in cells 3
    // to 6 the station is full, although cells 1 and 2 are empty.
    const int kept =
        int(std::count_if(cells.Station.begin() + 1, cells.Station.end(), [](uint16_t s) { return s != 0; }));
    int free = 0;
    for (int c = 1; c <= capacity && kept < capacity && free == 0; ++c)
        if (cells.Station[c] == 0) free = c;
    if (free == 0)
        return ActionResult::Refused("Maximum capacity for " + name + "is " +
                                     std::to_string(StationTypes[type].Capacity));

    // The cells and the unit's own record change together; if only one did, the next
    // CollectStationCells would show another picture than the screen.
    cells.Station[free] = slot;
    cells.Escort[escortCell] = 0;
    AgencyUnits[slot].StationCountry = country;
    ChangeCargoCapacity(1, AgencyUnits[slot].UnitId, 1, 1, 1);
    return ActionResult::Done();
}

ActionResult MoveUnitToEscort(StationCells& cells, int stationCell) {
    if (stationCell < 1 || stationCell > StationCellCount) return ActionResult::Unchanged();
    const uint16_t slot = cells.Station[stationCell];
    if (!HoldsUnit(slot) || AgencyUnits[slot].StationCountry == 0) return ActionResult::Unchanged();

    int free = 0;
    for (int c = 1; c <= EscortCellCount && free == 0; ++c)
        if (cells.Escort[c] == 0) free = c;
    // The escort cell is looked for before the cargo room, so when both are lacking the player
    // reads about the escort.
    if (free == 0) return ActionResult::Refused("THERE IS NO ROOM FOR UNIT IN ESCORT");
    const uint16_t unitId = AgencyUnits[slot].UnitId;
    if (!FitsInCargo(unitId, CatalogueOf(slot).Weight)) return ActionResult::Refused("No free cargo space");

    cells.Escort[free] = slot;
    cells.Station[stationCell] = 0;
    AgencyUnits[slot].StationCountry = 0;
    ChangeCargoCapacity(-1, unitId, 1, 1, 0);
    return ActionResult::Done();
}

StationTypeCode OwnedStationType() {
    const uint8_t slot = StationSlotOf(GameState.CurrentCountry);
    return slot == 0 ? 0 : Stations[slot].Type;
}

// An improvement costs the difference between the two types: if the owned one is priced 20000 and
// the wanted one 50000, it costs 30000. The difference could fall below 0 for a cheaper type, so
// PurchaseStation turns down smaller types before it asks.
int32_t StationPurchaseCost(StationTypeCode stationType) {
    const uint8_t country = GameState.CurrentCountry;
    const StationTypeCode owned = OwnedStationType();
    const int32_t price = StationPrice(country, stationType, 0);
    return owned == 0 ? price : price - StationPrice(country, owned, 0);
}

ActionResult PurchaseStation(StationTypeCode stationType) {
    const uint8_t country = GameState.CurrentCountry;
    const StationTypeCode owned = OwnedStationType();
    if (country == 0 || country > CountryCapacity || stationType < 1 || stationType > StationTypeCount)
        return ActionResult::Unchanged();
    if (stationType <= owned) return ActionResult::Refused("The station is already of this type or bigger");
    // Only a first station in the country needs a free slot; an improvement stays in the slot it
    // has.
    if (owned == 0) {
        bool freeSlot = false;
        for (int s = 1; s <= StationSlotCount; ++s) freeSlot = freeSlot || Stations[s].Type == 0;
        if (!freeSlot) return ActionResult::Refused("No more stations can be established");
    }
    // Must be worked out before OccupyStation, because it depends on the type owned now;
    // afterwards the new type would be compared with itself.
    const int32_t cost = StationPurchaseCost(stationType);
    if (cost > GameState.Cash) return ActionResult::Refused("Not enough money");

    // Slot 0 asks for the country's own slot when it has a station, else for a free one.
    if (OccupyStation(country, stationType, 0) == 0)
        return ActionResult::Refused("No more stations can be established");
    // Paid only once a slot has really been taken, so a failed purchase costs nothing. A cost
    // equal to the whole cash is accepted and leaves 0.
    GameState.Cash -= cost;
    return ActionResult::Done();
}
