/*
 * Hands out station slots and keeps the station table and the country records pointing at each
 * other. A slot counts as free when its Type is 0, which both the search and the count test.
 * Taking a slot writes the link on both sides, and FreeStation undoes both, while ClearStation
 * wipes the slot alone.
 */
#include "model/stations.h"

#include "model/countries.h"
#include "model/game_state.h"
#include "model/unit_classes.h"
#include "model/units.h"

std::array<TStation, StationSlotCount + 1> Stations;

namespace {
int FirstFreeStationSlot() {
    for (int s = 1; s <= StationSlotCount; ++s)
        if (Stations[s].Type == 0) return s;
    return 0;
}
}  // namespace

int AgencyStationCount() {
    int count = 0;
    for (int slot = 1; slot <= StationSlotCount; ++slot) count += Stations[slot].Type != 0 ? 1 : 0;
    return count;
}

void ClearStation(uint8_t slot) {
    if (slot < 1 || slot > StationSlotCount) return;
    TStation& station = Stations[slot];
    station.Country = 0;
    station.Type = 0;
    station.MaxStrengths.fill(0);
    station.Strengths.fill(0);
}

uint8_t OccupyStation(uint8_t country, StationTypeCode stationType, uint8_t newSlot) {
    if (country > CountryCapacity || stationType > StationTypeCount) return 0;
    int slot = 0;
    const uint8_t current = GameState.CurrentCountry;
    // newSlot is a flag and not a slot number: any non-zero value goes straight to the search for
    // the first free slot.
    if (newSlot == 0 && current < CountryCapacity && Countries[current].StationSlot >= 1 &&
        Countries[current].StationSlot <= StationSlotCount) {
        slot = Countries[current].StationSlot;  // an upgrade keeps its slot
    } else {
        slot = FirstFreeStationSlot();
    }
    // A 31st station has no place: refuse it and change nothing.
    if (slot == 0) return 0;

    ClearStation(uint8_t(slot));
    TStation& station = Stations[slot];
    station.Type = stationType;
    station.Country = country;
    Countries[country].StationSlot = uint8_t(slot);
    Countries[country].StationType = stationType;
    station.MaxStrengths = StationTypes[stationType].Strengths;
    // Entry 0 is no combat kind, so it is zeroed before the maxima become the current strengths.
    station.MaxStrengths[0] = 0;
    station.Strengths = station.MaxStrengths;
    return uint8_t(slot);
}

void FreeStation(uint8_t slot) {
    if (slot < 1 || slot > StationSlotCount) return;
    // Read before ClearStation, which sets this field to 0 and would lose the way back to the
    // country.
    const uint8_t country = Stations[slot].Country;
    if (country <= CountryCapacity) {
        Countries[country].StationSlot = 0;
        Countries[country].StationType = 0;
    }
    ClearStation(slot);
}

void ResetCargoAndStations() {
    CargoLoad.fill(EmptyUnitRecord);
    for (int s = 1; s <= StationSlotCount; ++s) ClearStation(uint8_t(s));
}
