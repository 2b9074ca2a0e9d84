// What the daily report writes where: the row height of its station table, the line of a day's
// political news, and the lines of the group moves the agency's stations saw.
#pragma once

#include <string>
#include <vector>

#include "model/day_news.h"

// The top of the blue bar at the foot of the report; nothing of the body is drawn on it.
inline constexpr int DailyReportBarTop = 348 - 25;
// Row 0 of the station table, its column heads.
inline constexpr int StationTableTop = 30;

// Row height of the station table: smaller rows for more stations.
int StationRowHeight(int stations);

// Where the station table's rows go: row k (from 1) at 30 + k x RowHeight, the total's row after the
// last station's. A row is drawn whole above the bar or not at all; when the total would not fit, it
// takes the last place that does and the stations from that place on are left out of the list (their
// income still counts in the total).
struct StationTableLayout {
    int RowHeight = 15;
    int RowsShown = 0;  // the first RowsShown stations are listed
    int TotalRow = 0;   // the k of the total's row; 0 without a total
};
StationTableLayout LayoutStationTable(int stations, bool withTotal, int textHeight);
// The line after a news entry's state box, by the entry's new political state.
std::string NewsText(const TNewsEntry& entry);

// The two lines of a seen move: where it was seen from, and what the group did.
struct SeenMoveLines {
    std::string From;
    std::string Move;
};
// The moves of DayMoves that a station saw, in order.
std::vector<SeenMoveLines> SeenMoves();
