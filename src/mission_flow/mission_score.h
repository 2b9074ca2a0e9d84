// How the agency ended a mission, in figures: its capital broken into cash, cargo, stations and
// units, the profit, the enemy units destroyed, the banks robbed, and the score they make.
#pragma once

#include <cstdint>
#include <vector>

// Destroyed units the result shows; one more still counts towards their value.
inline constexpr int DestroyedUnitsShown = 140;
inline constexpr int RobbedBanksShown = 50;

struct ResultFigures {
    int32_t InitialCapital = 0;
    int32_t Cash = 0;
    int32_t CargoValue = 0;
    int32_t StationsValue = 0;
    int32_t UnitsValue = 0;
    int32_t Profit = 0;
    int32_t DestroyedValue = 0;
    std::vector<uint16_t> DestroyedUnits;  // the units whose icons show, in log order
    std::vector<uint8_t> RobbedBanks;      // the countries robbed, in log order
};

// The figures of the running game, from its tables.
ResultFigures ComputeResultFigures();

// Points for the time: a Quick Profit mission loses 3 a game hour since the start; any other type
// gains 5 for each hour left of its time limit, never less than 0.
int32_t TimeBonus(uint8_t missionType, uint16_t timeLimit, uint16_t day, uint8_t hour);

// Profit / 10000 + destroyed value / 100000, each truncated toward zero, plus the time bonus when
// it counts (a won mission's end, not the statistics).
int32_t MissionScore(int32_t profit, int32_t destroyedValue, int32_t timeBonus, bool withBonus);

// The result of the running game as the result screen shows it: the figures, the time bonus,
// whether it counts, and the score they make.
struct ResultSheet {
    ResultFigures Figures;
    int32_t TimeBonus = 0;
    bool WithBonus = false;
    int32_t Score = 0;
};
// Scores the running game and stores the score in GameState, for the score table to take; with
// withBonus (a won mission's end) the time bonus counts.
ResultSheet ScoreTheGame(bool withBonus);
