// The built-in content of the 31 missions as the catalogue builder reads it.
#pragma once

#include <cstdint>

#include "model/missions.h"

// One start-force row: a unit by name, or (with no name) a rule pick by class, sub-type, country,
// levels and cargo capacity; Repeat consecutive entries get the one result. A row with Repeat 0
// ends the list; a row with neither name nor class leaves its entry empty.
struct MissionForceRow {
    const char* Name = nullptr;
    uint8_t UnitClass = 0;
    uint8_t SubType = 0;
    uint8_t Location = 0;
    uint8_t LevelLow = 0;
    uint8_t LevelHigh = 3;
    uint8_t CapacityLow = 0;
    uint8_t CapacityHigh = 0;
    uint8_t Repeat = 0;
    uint8_t StationSlot = 0;
};

struct MissionStationRow {
    uint8_t StationType = 0;
    uint16_t Location = 0;
};

struct MissionRelationRow {
    int32_t Location = 0;
    int32_t Centre = 0;
};

struct MissionRow {
    const char* Name;
    uint8_t MissionType;
    uint16_t GoalTarget;
    uint16_t GoalAmount;
    uint16_t TimeLimit;
    uint16_t StartCash;
    uint8_t StartLocation;
    int8_t AgencyStatus;
    uint16_t WorldSituation;
    uint8_t BriefingVariant;
    uint8_t GroupTemplate;  // copied into group slot 1; 0 none
    MissionForceRow Forces[MissionForceSlots + 1];
    MissionStationRow Stations[MissionStationSlots + 1];
    MissionRelationRow Relations[MissionRelationSlots + 1];
};

inline constexpr uint8_t BuiltInMissionCount = 31;
extern const MissionRow MissionRows[BuiltInMissionCount];
