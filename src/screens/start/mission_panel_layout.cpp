/*
 * Turns one mission record into the texts and coordinates its description panel needs, and draws
 * nothing itself. Slots are read from 1 upward. An empty slot takes no space, so the next filled
 * one moves up into its place.
 */
#include "screens/start/mission_panel_layout.h"

#include "model/missions.h"
#include "model/politics.h"

namespace {

constexpr int CardStep = 84, CardRowStep = 95;
constexpr int StationStep = 47, StationRowStep = 50;

}  // namespace

MissionPanelLayout LayOutMissionPanel(const TMission& m) {
    MissionPanelLayout layout;
    layout.TimeText =
        m.MissionType == MissionQuickProfit ? "As soon as possible!" : std::to_string(m.TimeLimit) + " Days";
    layout.WorldSituation = WorldSituationText(m.WorldSituation);
    layout.AgencyStatus = AgencyStatusLevel(m.AgencyStatus);
    // For this mission type GoalAmount is used as a group number, so it is range-checked before it
    // indexes Groups.
    if (m.MissionType == MissionFindAndDestroy && m.GoalAmount >= 1 && m.GoalAmount <= MissionGroupCount) {
        layout.GoalArea = m.Groups[m.GoalAmount].Area;
    }

    // Five cards a row: entries 6 and 11 start a new row, but only when they hold a unit.
    int x = 1, y = 135;
    for (int e = 1; e <= MissionForceSlots; ++e) {
        const uint16_t id = m.Forces[e].UnitId;
        if (id == 0) continue;
        // With entries 1 to 6 filled, x runs 1, 85, 169, 253, 337, then entry 6 lands at x 0, y
        // 230.
        if (e == 6 || e == 11) y += CardRowStep, x = 0;
        layout.Cards.push_back({id, x, y});
        x += CardStep;
    }
    x = 1, y = 445;
    for (int e = 1; e <= MissionStationSlots; ++e) {
        const uint8_t type = m.Stations[e].StationType;
        if (type == 0) continue;
        if (e == 10) y += StationRowStep, x = 0;
        layout.Stations.push_back({type, x, y});
        x += StationStep;
    }
    return layout;
}
