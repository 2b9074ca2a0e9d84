// The running game's own record, the program's settings, the small day-by-day tables, the
// templates the resets copy and the limits every subsystem shares. All of it lives for the whole
// run as fixed-size globals; tables keep the game's indexing, with entry 0 as header where the
// table has one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/short_string.h"

// ---- Shared limits and words -------------------------------------------------------------

inline constexpr int MaxCargoPlanes = 10;        // cargo planes the agency may own
inline constexpr int ExperiencePerLevel = 20;    // experience points per unit level
inline constexpr int StationSlotCount = 30;      // station slots 1..30
inline constexpr int AgencyUnitSlotCount = 239;  // hired-unit slots 1..239; slot 0 is the boss
inline constexpr int MissionGroupCount = 20;     // mission groups 1..20
inline constexpr int MissionCapacity = 40;       // capacity of the mission table
inline constexpr int CardSize = 74;              // unit card width and grid cell size, pixels
inline constexpr int CardCaptionHeight = 30;     // height of a card's caption strip, pixels

inline constexpr std::string_view AgencyWord = "Agency";
inline constexpr std::string_view StationWord = "Station";
inline constexpr std::string_view StationWordUpper = "STATION";
inline constexpr std::string_view LineBreak = "\r\n";

// Last index of the tables below (entry 0 is their header).
inline constexpr int DayNewsCapacity = 120;
inline constexpr int DayMovesCapacity = 20;
inline constexpr int MissionEventCapacity = 500;
inline constexpr int TenderCount = 10;

// ---- Codes used throughout the model ------------------------------------------------------

// A Windows colour value, $BBGGRR.
using TColour = uint32_t;
constexpr TColour RgbColour(uint8_t r, uint8_t g, uint8_t b) {
    return TColour(r) | (TColour(g) << 8) | (TColour(b) << 16);
}

// ---- GameState ------------------------------------------------------------------------------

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
inline constexpr uint16_t CombatPhaseNone = 0;           // no battle
inline constexpr uint16_t CombatPhaseSetUp = 1000;       // the grid and the enemy are being set up
inline constexpr uint16_t CombatPhaseDeployment = 1010;  // the tray is open
inline constexpr uint16_t CombatPhaseFight = 1020;       // after "Finish Deploy": FIGHT turns

// GameState.EncounterOutcome: what the journey and the map do after an encounter.
inline constexpr uint8_t OutcomeNothing = 0;
inline constexpr uint8_t OutcomeTurnBack = 100;          // back to the country of departure
inline constexpr uint8_t OutcomeLeaveCountry = 101;      // the agency must leave the country
inline constexpr uint8_t OutcomeStationNotFought = 200;  // the station's battle was not fought

struct TGameState {
    uint16_t CombatPhase = 0;  // 1000 set-up, 1010 deployment, 1020 fight; 0 outside battles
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
    uint8_t EncounterOutcome = 0;
    ShortString<30> MissionName;
    uint8_t MissionNumber = 0;
    uint8_t LoadedFromFile = 0;
    uint8_t ActionsAllowed = 0;
    int32_t Score = 0;
    uint8_t BriefingVariant = 0;
};

// ---- Settings -------------------------------------------------------------------------------

struct TSettings {
    uint8_t MapActivated = 0;
    double FontScale = 1.0;
    uint8_t DisplayModeChanged = 0;
    uint8_t DisplayChecked = 0;
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    int32_t ScreenColours = 0;
    int32_t ScreenBits = 0;
    std::array<TColour, 6> StateColours{};      // by PoliticalState 0..5
    std::array<TColour, 6> StateTextColours{};  // by PoliticalState 0..5
    std::array<TColour, 4> BandColours{};       // by attitude band 1..3; entry 0 unused
    std::array<TColour, 4> BandTextColours{};   // by attitude band 1..3; entry 0 unused
    ShortString<15> VersionText;
    ShortString<3> VersionSuffix;
    uint8_t BuildNumber = 0;
    uint8_t ReleaseFlag = 0;
};

// ---- Small tables ---------------------------------------------------------------------------

// How many countries (pairs for states 3 and 5) mission start puts into one state, and where.
struct TStateQuota {
    uint8_t Count = 0;
    uint8_t Param = 0;  // RegionCode, 0 anywhere
};

// The one kind of news entry: a change of political state.
inline constexpr uint8_t NewsStateChange = 1;

// One political change of the day. In entry 0, PreviousState holds the number of entries.
struct TNewsEntry {
    uint8_t Kind = 0;  // always NewsStateChange
    uint8_t Country = 0;
    uint8_t PreviousState = 0;
    uint8_t NewState = 0;
};

// Whether the agency saw a group move: the code a TGroupMove records.
enum MoveDetection : uint8_t {
    MoveUnseen = 0,
    MoveSeenLeaving = 1,
    MoveSeenArriving = 2,
    MoveSeenLeavingAndArriving = 3,
};

// One mission group's move of the day. In entry 0, GroupIndex holds the number of moves.
struct TGroupMove {
    uint8_t GroupIndex = 0;
    uint8_t CountryLeft = 0;
    uint8_t CountryReached = 0;
    uint8_t Detection = MoveUnseen;  // a MoveDetection
    uint8_t DetectingCountry = 0;    // country of the player station that saw it
};

// One entry of the mission's event log. In entry 0, Value holds the number of events.
struct TMissionEvent {
    uint8_t Code = 0;
    uint16_t Value = 0;
};

struct TTender {
    uint16_t UnitId = 0;  // 0 = empty
    uint8_t Country = 0;
    uint16_t PriceFactor = 0;  // percent, 120..180
};

// ---- The globals ----------------------------------------------------------------------------

extern TGameState GameState;
extern TSettings Settings;
extern std::array<TStateQuota, 6> StateQuotas;                             // 1..5
extern std::array<TNewsEntry, DayNewsCapacity + 1> DayNews;                // 0 header, 1..120
extern std::array<TGroupMove, DayMovesCapacity + 1> DayMoves;              // 0 header, 1..20
extern std::array<TMissionEvent, MissionEventCapacity + 1> MissionEvents;  // 0 header, 1..500
extern std::array<TTender, TenderCount + 1> Tenders;                       // 1..10

// The record a new game starts from: all zero except Day 1, MapColouring Standard, ActionsAllowed 1.
extern const TGameState NewGameState;

// ---- Header counts of the tables ----------------------------------------------------------

inline uint8_t DayNewsCount() { return DayNews[0].PreviousState; }
inline uint8_t DayMovesCount() { return DayMoves[0].GroupIndex; }
inline uint16_t MissionEventCount() { return MissionEvents[0].Value; }

// Appends a news entry; a full list keeps what it has and drops the new entry.
// Returns whether the entry was written.
bool AppendDayNews(uint8_t kind, uint8_t country, uint8_t previousState, uint8_t newState);
// Empties all 121 entries of the day's news.
void ClearDayNews();

// ---- Resets ----------------------------------------------------------------------------------

// Fills the colour fields of Settings with the game's map colours.
void SetDefaultColours();
// The rest of Settings as the program starts: version 1.06 build 1, release flag on, font scale
// 1.0, the display not yet checked or switched, the map not yet activated.
void SetStartSettings();
// GameState := NewGameState and CombatSetup := NewCombatSetup; the clock reads day 1, 00:00 and
// the travel speed is 1, so a travel time can be computed before the agency has a cargo plane.
void ResetGameState();
// Keeps its place in the reset chain; changes nothing.
void ResetSpare();
// Clears every entry 0..500 of the mission's event log.
void ResetMissionEvents();
