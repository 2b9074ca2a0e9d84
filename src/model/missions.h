// The mission catalogue: the 31 built-in missions, the mission groups that roam the world during a
// game, and the unit pick that turns a name or a set of selection rules into a catalogue unit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/short_string.h"

inline constexpr int MissionCapacity = 40;    // capacity of the mission table
inline constexpr int MissionGroupCount = 20;  // mission groups 1..20
inline constexpr uint8_t MissionForceSlots = 15;
inline constexpr uint8_t MissionStationSlots = 15;
inline constexpr uint8_t MissionRelationSlots = 10;
inline constexpr uint8_t MaxCandidates = 15;
inline constexpr uint8_t GroupForceSlots = 3;
inline constexpr uint8_t GroupTemplateCapacity = 30;
inline constexpr uint8_t DefinedGroupTemplates = 13;

// Goal types of a mission.
inline constexpr uint8_t MissionQuickProfit = 1;
inline constexpr uint8_t MissionFindAndDestroy = 2;
inline constexpr uint8_t MissionEstablishBase = 3;
inline constexpr uint8_t MissionRobBank = 4;
inline constexpr uint8_t MissionFindAndRescue = 5;
inline constexpr uint8_t MissionMakeProfit = 6;
inline constexpr uint8_t MissionOverthrowGovernment = 7;

// The name of a goal type as the mission list shows it; empty for an unknown code.
std::string_view MissionTypeName(uint8_t type);

struct TGroupForce {
    uint8_t Count = 0;      // units of this kind the group fields in battle
    uint8_t UnitClass = 0;  // 0 = empty entry
    uint8_t SubType = 0;
    uint8_t Grade = 0;    // 1..3
    uint16_t UnitId = 0;  // filled at mission set-up from the supplier's arsenal
};

struct TMissionGroup {
    uint8_t Kind = 0;        // attack subcode of its battles: 31 army, 41 urban; 0 = empty slot
    uint16_t Leader = 0;     // catalogue id of the leader; the target of a Find and Destroy mission
    uint8_t Location = 0;    // location code where it stands; 250 = anywhere
    uint8_t Aggressive = 0;  // 1 aggressive, 0 defensive
    std::array<TGroupForce, GroupForceSlots + 1> Forces{};  // entries 1..3
    uint8_t Area = 0;                                       // area code of the region it moves in; 0 the whole world
    uint8_t Supplier = 0;                                   // great power whose arsenal fills its forces
};

struct TMissionForce {
    uint16_t UnitId = 0;      // 0 = empty entry
    uint8_t StationSlot = 0;  // 0 travels with the agency, k starts in station slot k
};

struct TMissionStation {
    uint8_t StationType = 0;  // 1..5; 0 = empty entry
    uint16_t Location = 0;    // a country, or a group or region from which set-up draws one
};

struct TRelationOverride {
    int32_t Location = 0;  // a country, country group or region
    int32_t Centre = 0;    // attitude around which its countries are set; 0 does nothing
};

struct TMission {
    uint16_t Number = 0;  // equal to its index; 0 marks an empty record
    ShortString<30> Name;
    uint8_t ScoreTable = 0;
    uint8_t MissionType = 0;
    uint16_t GoalTarget = 0;
    uint16_t GoalAmount = 0;
    uint16_t TimeLimit = 0;
    uint16_t StartCash = 0;  // thousands of dollars
    uint8_t StartLocation = 0;
    std::array<TMissionForce, MissionForceSlots + 1> Forces{};            // entries 1..15
    std::array<TMissionStation, MissionStationSlots + 1> Stations{};      // entries 1..15
    std::array<TRelationOverride, MissionRelationSlots + 1> Relations{};  // entries 1..10
    uint16_t WorldSituation = 0;
    int8_t AgencyStatus = 0;
    std::array<TMissionGroup, MissionGroupCount + 1> Groups{};  // slots 1..20
    uint8_t BriefingVariant = 0;
};

// The catalogue, records 1..MissionCapacity; read-only once BuildMissions has run.
extern std::array<TMission, MissionCapacity + 1> Missions;
extern uint8_t MissionCount;
// The running game's opponent and target groups, slots 1..MissionGroupCount.
extern std::array<TMissionGroup, MissionGroupCount + 1> MissionGroups;

// Clears every mission group except its area code, which a loaded game relies on.
void ResetMissionGroups();

// Copies built-in group template Template (1..13; 14..30 are empty) whole into a mission's slot.
void CopyGroupTemplate(uint8_t mission, uint8_t groupSlot, uint8_t templateNumber);
// The built-in group template (0 and numbers past the table give an empty group).
const TMissionGroup& GroupTemplate(uint8_t templateNumber);

// Fills StateQuotas from a world-situation code: the counts of states 1..5 and, for 425, 525 and
// 625, the region that confines the wars. Any other code leaves every quota 0.
void FillStateQuotas(uint16_t worldSituation);
// The mission panel's word for a world situation; empty for a code without one.
std::string_view WorldSituationText(uint16_t worldSituation);

// The catalogue record of a mission number, or nullptr for a number outside 1..MissionCapacity.
const TMission* FindMission(uint16_t number);

// How many units one collection of the rule pick finds (at most MaxCandidates).
int CountPickCandidates(uint8_t unitClass, uint8_t subType, uint8_t location, uint8_t levelLow, uint8_t levelHigh,
                        uint8_t capacityLow, uint8_t capacityHigh);

// A catalogue unit by exact name (first 25 characters), else a random pick by class rules among
// the first MaxCandidates free units that qualify. Returns 0 when nothing qualifies at all.
uint16_t FindOrPickUnit(std::string_view name, uint8_t unitClass, uint8_t subType, uint8_t location, uint8_t levelLow,
                        uint8_t levelHigh, uint8_t capacityLow, uint8_t capacityHigh);

// Fills the catalogue with the 31 built-in missions; runs once at start-up after the unit
// catalogue and its start placement exist.
void BuildMissions();
