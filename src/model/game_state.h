// The running game's own record: the agency's country, cash, cargo, clock, map view, mission and
// the codes its fields hold, with the template a new game starts from. It lives for the whole run
// as one global; a saved game holds it whole.
#pragma once

#include <array>
#include <cstdint>

#include "model/short_string.h"

struct TTravelTime {
    uint8_t Days = 0;
    uint8_t Hours = 0;
    uint8_t Minutes = 0;
};

// The messages of the coded message dialog, by the MessageCode of a TMessageRecord.
enum CodedMessageCode : int32_t {
    MessageSellUnit = 10,             // "Do you want to sell" a unit, YES / NO
    MessageCannotSellNoRoom = 15,     // a cargo plane whose room the cargo needs
    MessageCannotSellOnlyPlane = 16,  // the only cargo plane
    MessageRepairUnit = 20,           // "Do you want to repair" a unit, YES / NO
    MessageAbout = 100,               // the program's title and version
    MessageEnemyRetreated = 105,      // "Enemy retreated."
    MessageEnemyLeftCountry = 110,    // "Enemy has left the country."
    MessageLastTurnOver = 115,        // "End of last turn."
    MessageBossDead = 201,            // "You are dead." "End of Mission."
    MessageStationDestroyed = 202,    // a station lost in battle
};

// A code and three arguments that a screen fills before it opens the coded message dialog.
struct TMessageRecord {
    int32_t MessageCode = 0;  // a CodedMessageCode
    int32_t Arg1 = 0;
    int32_t Arg2 = 0;
    int32_t Arg3 = 0;
};

// GameState.MapView: the world map, or the region map of a RegionCode 1..6.
inline constexpr uint8_t MapViewWorld = 10;

// GameState.MapColouring: the base mode, with MapColouringMyStatus added while the countries are
// coloured by their attitude to the agency.
enum MapColouringCode : uint8_t {
    MapColouringStandard = 1,
    MapColouringDetail = 2,
    MapColouringMyStatus = 100,
};

// GameState.MissionResult.
enum MissionResultCode : int8_t {
    MissionResultRunning = 0,
    MissionResultWon = 1,
    MissionResultLost = -1,
};

// GameState.CombatPhase: where the battle screen stands.
enum class CombatPhaseCode : uint16_t {
    None = 0,           // no battle
    SetUp = 1000,       // the grid and the enemy are being set up
    Deployment = 1010,  // the tray is open
    Fight = 1020,       // after "Finish Deploy": FIGHT turns
};

// GameState.EncounterOutcome: what the journey and the map do after an encounter.
enum class EncounterOutcomeCode : uint8_t {
    Nothing = 0,
    TurnBack = 100,          // back to the country of departure
    LeaveCountry = 101,      // the agency must leave the country
    StationNotFought = 200,  // the station's battle was not fought
};
inline constexpr EncounterOutcomeCode OutcomeNothing = EncounterOutcomeCode::Nothing;
inline constexpr EncounterOutcomeCode OutcomeTurnBack = EncounterOutcomeCode::TurnBack;
inline constexpr EncounterOutcomeCode OutcomeLeaveCountry = EncounterOutcomeCode::LeaveCountry;
inline constexpr EncounterOutcomeCode OutcomeStationNotFought = EncounterOutcomeCode::StationNotFought;

struct TGameState {
    CombatPhaseCode CombatPhase = CombatPhaseCode::None;
    uint8_t CurrentCountry = 0;
    uint8_t MapView = 0;  // MapViewWorld, or 1..6 a region map
    int32_t Cash = 0;
    int32_t TotalCargo = 0;  // kg of the travelling cargo planes
    int32_t FreeCargo = 0;   // kg; may fall below 0 after a battle
    uint16_t TravelSpeed = 0;
    std::array<uint16_t, 3> Reserved1{};
    ShortString<18> PlayerName;
    ShortString<18> AgencyName;
    uint8_t CountryCount = 0;
    uint16_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    uint8_t DaysAdvanced = 0;
    uint8_t MapColouring = 0;  // a MapColouringCode: Standard or Detail, plus MyStatus for the standing
    TTravelTime TravelTime;
    uint8_t Reserved2 = 0;
    TMessageRecord MessageRecord;
    uint8_t Reserved3 = 0;
    int8_t AgencyStatus = 0;  // -100..100
    uint8_t Difficulty = 0;
    uint8_t MissionType = 0;   // MissionQuickProfit .. MissionOverthrowGovernment (missions.h)
    int8_t MissionResult = 0;  // a MissionResultCode
    uint16_t GoalTarget = 0;
    uint16_t GoalAmount = 0;
    uint16_t TimeLimit = 0;
    int32_t InitialCapital = 0;
    uint8_t DiagnosticSwitch = 0;
    EncounterOutcomeCode EncounterOutcome = OutcomeNothing;
    ShortString<30> MissionName;
    uint8_t MissionNumber = 0;
    uint8_t LoadedFromFile = 0;
    uint8_t ActionsAllowed = 0;
    int32_t Score = 0;
    uint8_t BriefingVariant = 0;
};

extern TGameState GameState;

// The record a new game starts from: all zero except Day 1, MapColouring Standard, ActionsAllowed 1.
extern const TGameState NewGameState;

// GameState := NewGameState and CombatSetup := NewCombatSetup; the clock reads day 1, 00:00 and
// the travel speed is 1, so a travel time can be computed before the agency has a cargo plane.
void ResetGameState();
