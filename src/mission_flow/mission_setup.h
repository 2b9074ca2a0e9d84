// Turning a mission of the catalogue into the starting game, and the sentence of its goal.
#pragma once

#include <cstdint>
#include <string>

// Sets up the running game from mission Mission: first country, political states, attitudes,
// start units and stations, the mission fields of GameState, the groups and the initial capital.
// The tables other than the catalogues must be in their reset state.
void SetupMission(uint8_t mission);
// InitialCapital := Cash + the catalogue prices of the hired units + the prices of the stations.
void ComputeInitialCapital();
// The goal sentence of a mission type; with WithTime the time part follows. Unknown types give "".
std::string MissionGoalText(uint8_t type, uint16_t target, uint16_t amount, uint16_t days, bool withTime);
