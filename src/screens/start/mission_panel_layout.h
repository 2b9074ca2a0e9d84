// What the mission list's description panel shows for one mission, and where: the start forces as
// unit cards in rows of five, the start stations as small pictures, the time, the world situation
// and the agency's status words. Coordinates are the panel's own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TMission;

struct PanelCard {
    uint16_t UnitId = 0;
    int X = 0, Y = 0;
    friend bool operator==(const PanelCard&, const PanelCard&) = default;
};

struct PanelStation {
    uint8_t StationType = 0;
    int X = 0, Y = 0;
    friend bool operator==(const PanelStation&, const PanelStation&) = default;
};

struct MissionPanelLayout {
    std::vector<PanelCard> Cards;
    std::vector<PanelStation> Stations;
    std::string TimeText;             // "As soon as possible!" or "<n> Days"
    std::string_view WorldSituation;  // empty for a code without a word
    std::string_view AgencyStatus;    // empty for a status outside -100..100
    uint8_t GoalArea = 0;             // the target group's area for a Find and Destroy mission, else 0
};

inline constexpr int PanelLeft = 350, PanelTop = 10, PanelWidth = 420, PanelHeight = 590;

MissionPanelLayout LayOutMissionPanel(const TMission& mission);
