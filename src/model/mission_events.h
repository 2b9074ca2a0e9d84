// The mission's event log: the enemy units destroyed and the banks robbed, which the score counts.
// A saved game holds it. Entry 0 is the header.
#pragma once

#include <array>
#include <cstdint>

// Last index of MissionEvents.
inline constexpr int MissionEventCapacity = 500;

// TMissionEvent::Code: what happened, and what Value holds.
enum MissionEventCode : uint8_t {
    EventUnitDestroyed = 1,  // an enemy unit destroyed; Value its unit id
    EventBankRobbed = 4,     // a bank robbed; Value its country
};

// One entry of the mission's event log. In entry 0, Value holds the number of events.
struct TMissionEvent {
    uint8_t Code = 0;  // a MissionEventCode
    uint16_t Value = 0;
};

extern std::array<TMissionEvent, MissionEventCapacity + 1> MissionEvents;  // 0 header, 1..500

inline uint16_t MissionEventCount() { return MissionEvents[0].Value; }

// Clears every entry 0..500 of the mission's event log.
void ResetMissionEvents();
