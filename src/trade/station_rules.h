// The agency's station in the current country: the cells of the station screen (the travelling units
// that can be moved and the units kept at the station), the moves between the two, and the purchase of
// a station or of a bigger type.
//
// CollectStationCells lists the travelling units other than cargo planes, at most 50, and the units kept at the
// country's station, at most 12 (a surplus left at a lost station is left out). MoveUnitToStation and MoveUnitToEscort
// apply the class rules by station type, the capacity and the cargo room, each refusal with its text. PurchaseStation
// refuses a type at or below the owned one (a Base), a 31st station and too little money before anything changes.
#pragma once

#include <array>
#include <cstdint>

#include "model/action_result.h"
#include "model/agency.h"
#include "model/unit_classes.h"

inline constexpr int EscortCellCount = 50;
// A station can keep more units than its type holds (units left at a lost station, a coup's five at a
// full Base): it has a cell for every unit the agency can keep anywhere.
inline constexpr int StationCellCount = AgencyUnitSlotCount;

// Each cell holds an AgencyUnits slot, 0 when empty; index 0 of both arrays is unused.
struct StationCells {
    std::array<uint16_t, EscortCellCount + 1> Escort{};
    std::array<uint16_t, StationCellCount + 1> Station{};
};

// The station slot of Country (1..30), 0 when it has none.
uint8_t StationSlotOf(uint8_t country);
// The travelling units other than cargo planes in slot order (at most 50), and every unit kept at
// Country's station in slot order.
StationCells CollectStationCells(uint8_t country);
// The last station cell that holds a unit, 0 for none.
int LastStationCell(const StationCells& cells);
// Moves the unit of an escort cell into the first free station cell of the current country's station,
// under the station type's rules on unit classes and its capacity: refused while the station keeps as
// many units as its type holds, or more. Unchanged for an empty cell.
ActionResult MoveUnitToStation(StationCells& cells, int escortCell);
// Moves the unit of a station cell into the first free escort cell, when the cargo room takes it.
ActionResult MoveUnitToEscort(StationCells& cells, int stationCell);

// The type of the station in the current country, 0 for none.
StationTypeCode OwnedStationType();
// What establishing a station of Type costs in the current country, or improving the one there to it.
int32_t StationPurchaseCost(StationTypeCode stationType);
// Establishes a station of Type in the current country or improves the one there: refused for a type at
// or below the owned one, without a free station slot and without the money, each before any change.
ActionResult PurchaseStation(StationTypeCode stationType);
