// Building the game world once at start-up, and returning it to that state after every game.
//
// BuildWorld sets the start-up Settings and runs every model builder of the start-up in order; ResetGameData returns
// the tables to that state after a game. Built-in content stands in data tables (*_data.cpp: countries, country
// groups, unit classes, the unit catalogue), copied into the globals by their builders.
#pragma once

// Every model builder of the start-up, in its order: the settings, state, unit classes, catalogue,
// countries, groups, placements, the emptied lists and tables, the missions.
void BuildWorld();
// The way back to the main menu after a game: a fresh catalogue, cleared states and tables (the
// game tables model/table_snapshot.h marks for the reset); the unit classes, the countries' fixed
// content, the groups and the missions stay.
void ResetGameData();
