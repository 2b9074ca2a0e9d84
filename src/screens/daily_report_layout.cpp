/*
 * Turns the day's game state into the numbers and texts of the report without drawing anything.
 * Each function reads the global tables afresh and keeps nothing between calls. Indexes taken from
 * records are checked against the size of their table before use, so a bad index gives a blank or
 * a fallback name instead of a read past the end.
 */
#include "screens/daily_report_layout.h"

#include <algorithm>

#include "model/countries.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"

namespace {

std::string CountryName(uint8_t country) { return country <= CountryCapacity ? Countries[country].Name.str() : ""; }

}  // namespace

int AgencyStationCount() {
    int count = 0;
    // Slots are numbered from 1, and Type 0 marks an empty one.
    for (int slot = 1; slot <= StationSlotCount; ++slot) count += Stations[slot].Type != 0 ? 1 : 0;
    return count;
}

// 18 stations still get 15 pixels a row (270 in all), 19 to 22 get 13 (at most 286), and 23 or
// more get 11.
int StationRowHeight(int stations) {
    if (stations < 19) return 15;
    if (stations <= 22) return 13;
    return 11;
}

std::string NewsText(const TNewsEntry& entry) {
    const std::string country = CountryName(entry.Country);
    // The index is checked here as well, since Countries is read for the partner before
    // CountryName can check anything.
    const std::string partner = entry.Country <= CountryCapacity ? CountryName(Countries[entry.Country].Partner) : "";
    switch (entry.NewState) {
        case StateNormal:
            return "situation restored in " + country;
        case StateSanctions:
            return "in " + country + " by " + partner;
        case StateColdWar:
        case StateWar:
            return "among " + country + " & " + partner;
        default:
            return "in " + country;
    }
}

std::vector<SeenMoveLines> SeenMoves() {
    std::vector<SeenMoveLines> lines;
    const int count = std::min<int>(DayMovesCount(), DayMovesCapacity);
    for (int n = 1; n <= count; ++n) {
        const TGroupMove& move = DayMoves[n];
        if (move.Detection == MoveUnseen) continue;
        const uint8_t detecting = move.DetectingCountry;
        const uint8_t stationType = detecting <= CountryCapacity ? Countries[detecting].StationType : 0;
        const std::string typeName = stationType <= StationTypeCount ? StationTypes[stationType].Name.str() : "";
        // A group index outside 1 to MissionGroupCount gives leader 0, and the name is then taken
        // from catalogue entry 0.
        const uint16_t leader =
            move.GroupIndex >= 1 && move.GroupIndex <= MissionGroupCount ? MissionGroups[move.GroupIndex].Leader : 0;
        const std::string name = leader <= UnitCatalogueCapacity ? UnitCatalogue[leader].Name.str() : "";
        // Any detection other than unseen or leaving is worded as an arrival.
        const std::string what = move.Detection == MoveSeenLeaving ? " has left " + CountryName(move.CountryLeft)
                                                                   : " arrived in " + CountryName(move.CountryReached);
        lines.push_back({"From " + CountryName(detecting) + " " + typeName + ":", name + what});
    }
    return lines;
}
