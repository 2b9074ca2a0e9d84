/*
 * Works out the report's row positions and sentences without drawing anything. LayoutStationTable
 * turns a station count and a text height into the rows that fit above the bar, and NewsText and
 * SeenMoves turn the day's records into lines. Indexes taken from those records are checked
 * against the table sizes before use.
 */
#include "screens/map/daily_report_layout.h"

#include <algorithm>

#include "model/countries.h"
#include "model/day_moves.h"
#include "model/missions.h"
#include "model/stations.h"
#include "model/unit_classes.h"
#include "model/units.h"

// Up to 18 stations get rows of 15 pixels, 19 to 22 get 13, and more get 11.
int StationRowHeight(int stations) {
    if (stations < 19) return 15;
    if (stations <= 22) return 13;
    return 11;
}

StationTableLayout LayoutStationTable(int stations, bool withTotal, int textHeight) {
    StationTableLayout layout;
    layout.RowHeight = StationRowHeight(stations);
    const auto top = [&](int k) { return StationTableTop + k * layout.RowHeight; };
    // The total's texts stand 4 pixels below its row's top.
    const int totalDrop = 4;
    int lastRow = 0;  // the last row whose text ends above the bar
    while (top(lastRow + 1) + textHeight <= DailyReportBarTop) ++lastRow;
    int lastTotalRow = 0;
    while (top(lastTotalRow + 1) + totalDrop + textHeight <= DailyReportBarTop) ++lastTotalRow;
    layout.RowsShown = std::min(stations, lastRow);
    if (withTotal) {
        // With 18 stations and text 13 high, rows are 15 high and the total fits no lower than row
        // 18 (300 + 4 + 13 = 317). It takes that row, and 17 stations are listed.
        layout.TotalRow = std::min(stations + 1, lastTotalRow);
        layout.RowsShown = std::min(layout.RowsShown, layout.TotalRow - 1);
    }
    return layout;
}

std::string NewsText(const TNewsEntry& entry) {
    const std::string country = CountryName(entry.Country);
    // A country number beyond the table gives an empty partner instead of a read past its end.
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

// Names and station types are looked up at the time of the call, so they show the tables as they
// are now, not as they were when the group moved.
std::vector<SeenMoveLines> SeenMoves() {
    std::vector<SeenMoveLines> lines;
    const int count = std::min<int>(DayMovesCount(), DayMovesCapacity);
    for (int n = 1; n <= count; ++n) {
        const TGroupMove& move = DayMoves[n];
        if (move.Detection == MoveUnseen) continue;
        const uint8_t detecting = move.DetectingCountry;
        const uint8_t stationType = detecting <= CountryCapacity ? Countries[detecting].StationType : 0;
        const std::string typeName = stationType <= StationTypeCount ? StationTypes[stationType].Name.str() : "";
        const uint16_t leader =
            move.GroupIndex >= 1 && move.GroupIndex <= MissionGroupCount ? MissionGroups[move.GroupIndex].Leader : 0;
        const std::string name = leader <= UnitCatalogueCapacity ? UnitCatalogue[leader].Name.str() : "";
        // Unseen moves were skipped above, so whatever is not a sighting of a departure is worded
        // as an arrival.
        const std::string what = move.Detection == MoveSeenLeaving ? " has left " + CountryName(move.CountryLeft)
                                                                   : " arrived in " + CountryName(move.CountryReached);
        lines.push_back({"From " + CountryName(detecting) + " " + typeName + ":", name + what});
    }
    return lines;
}
