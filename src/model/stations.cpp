#include "model/stations.h"

std::array<TStation, StationSlotCount + 1> Stations;

void ClearStation(uint8_t slot) {
    if (slot < 1 || slot > StationSlotCount) return;
    TStation& station = Stations[slot];
    station.Country = 0;
    station.Type = 0;
    station.MaxStrengths.fill(0);
    station.Strengths.fill(0);
}
