// What the daily report writes where: the row height of its station table, the line of a day's
// political news, and the lines of the group moves the agency's stations saw.
#pragma once

#include <string>
#include <vector>

#include "model/game_state.h"

// The top of the blue bar at the foot of the report; nothing of the body is drawn on it.
inline constexpr int DailyReportBarTop = 348 - 25;

// The station slots that hold a station.
int AgencyStationCount();
// Row height of the station table: smaller rows for more stations.
int StationRowHeight(int stations);
// The line after a news entry's state box, by the entry's new political state.
std::string NewsText(const TNewsEntry& entry);

// The two lines of a seen move: where it was seen from, and what the group did.
struct SeenMoveLines {
    std::string From;
    std::string Move;
};
// The moves of DayMoves that a station saw, in order.
std::vector<SeenMoveLines> SeenMoves();
