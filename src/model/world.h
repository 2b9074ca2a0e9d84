// Building the game world once at start-up, and returning it to that state after every game.
#pragma once

// Every model builder of the start-up, in its order: the settings, state, unit classes, catalogue,
// countries, groups, placements, the emptied lists and tables, the missions.
void BuildWorld();
// The way back to the main menu after a game: a fresh catalogue, cleared states and tables (the
// game tables model/table_snapshot.h marks for the reset); the unit classes, the countries' fixed
// content, the groups and the missions stay.
void ResetGameData();
