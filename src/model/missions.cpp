// The mission catalogue's storage and look-ups.
#include "model/missions.h"

std::array<TMission, MissionCapacity + 1> Missions{};
uint8_t MissionCount = 0;

std::string_view MissionTypeName(uint8_t type) {
    static constexpr std::string_view names[] = {
        "",           "Quick Profit",  "Find and Destroy", "Establish base",
        "Rob a Bank", "Find & Rescue", "Make Profit",      "Overthrow Government"};
    return type < std::size(names) ? names[type] : std::string_view{};
}

const TMission* FindMission(uint16_t number) {
    if (number < 1 || number > MissionCapacity) return nullptr;
    return &Missions[number];
}
