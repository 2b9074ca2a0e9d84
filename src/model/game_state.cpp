/*
 * Holds the running game's global record and resets it from a compile-time template, together with
 * the combat setup, then sets the clock and travel speed.
 */
#include "model/game_state.h"

#include "model/combat_setup.h"

TGameState GameState;

namespace {
constexpr TGameState MakeNewGameState() {
    TGameState state;
    state.Day = 1;
    state.MapColouring = MapColouringStandard;
    state.ActionsAllowed = 1;
    return state;
}
}  // namespace

constexpr TGameState NewGameState = MakeNewGameState();

void ResetGameState() {
    GameState = NewGameState;
    CombatSetup = NewCombatSetup;
    GameState.TravelSpeed = 1;
    GameState.Day = 1;
    GameState.Hour = 0;
    GameState.Minute = 0;
}
