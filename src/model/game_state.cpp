/*
 * Holds the model's global records and tables, and the routines that return them to a known start.
 * The day's news carries its own entry count in entry 0, so appending and clearing need no
 * separate counter. Settings and game state are reset by separate calls, so a new game keeps the
 * current colours.
 */
#include "model/game_state.h"

#include "model/combat_setup.h"

TGameState GameState;
TSettings Settings;
std::array<TStateQuota, 6> StateQuotas;
std::array<TNewsEntry, DayNewsCapacity + 1> DayNews;
std::array<TGroupMove, DayMovesCapacity + 1> DayMoves;
std::array<TMissionEvent, MissionEventCapacity + 1> MissionEvents;
std::array<TTender, TenderCount + 1> Tenders;

namespace {
constexpr TGameState MakeNewGameState() {
    TGameState state;
    state.Day = 1;
    state.MapColouring = MapColouringStandard;
    state.ActionsAllowed = 1;
    return state;
}
}  // namespace

// The header's extern declaration gives this constant external linkage; constexpr alone would keep
// it private to this file.
constexpr TGameState NewGameState = MakeNewGameState();

bool AppendDayNews(uint8_t kind, uint8_t country, uint8_t previousState, uint8_t newState) {
    const uint8_t count = DayNewsCount();
    if (count >= DayNewsCapacity) return false;
    // With 3 entries stored, the new one goes to index 4 and the header then reads 4; index 120 is
    // the last.
    DayNews[count + 1] = TNewsEntry{kind, country, previousState, newState};
    DayNews[0].PreviousState = uint8_t(count + 1);
    return true;
}

void ClearDayNews() { DayNews.fill(TNewsEntry{}); }

void SetDefaultColours() {
    Settings.StateColours = {RgbColour(0, 128, 0),    RgbColour(201, 209, 46),  RgbColour(192, 192, 192),
                             RgbColour(214, 113, 12), RgbColour(253, 131, 113), RgbColour(255, 0, 0)};
    const TColour yellow = RgbColour(255, 255, 0), black = RgbColour(0, 0, 0);
    Settings.StateTextColours = {yellow, black, black, black, black, yellow};
    // Entry 0 is filler, so bands 1..3 index directly.
    Settings.BandColours = {0, RgbColour(65, 65, 65), RgbColour(147, 147, 147), RgbColour(224, 224, 224)};
    Settings.BandTextColours = {0, RgbColour(255, 0, 0), RgbColour(0, 255, 0), RgbColour(0, 0, 128)};
}

void SetStartSettings() {
    Settings.VersionText = "1.06";
    Settings.VersionSuffix = ".0.";
    Settings.BuildNumber = 1;
    Settings.ReleaseFlag = 1;
    Settings.FontScale = 1.0;
    Settings.DisplayModeChanged = 0;
    Settings.DisplayChecked = 0;
    Settings.MapActivated = 0;
}

void ResetGameState() {
    GameState = NewGameState;
    CombatSetup = NewCombatSetup;
    // Must follow the copy: the template's speed is 0, which SplitTravelTime turns into 65,535
    // minutes.
    GameState.TravelSpeed = 1;
    GameState.Day = 1;
    GameState.Hour = 0;
    GameState.Minute = 0;
}

void ResetSpare() {}

// Clearing entry 0 also zeroes the event count.
void ResetMissionEvents() { MissionEvents.fill(TMissionEvent{}); }
