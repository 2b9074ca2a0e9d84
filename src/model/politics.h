// The countries' political states and attitudes: placement at mission start, the daily roll
// that ends or escalates a state, the state placed elsewhere in its stead, and the small daily
// price trend.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/countries.h"

// What the day's roll did to a country's state.
enum StateChangeEvent : int32_t {
    StateKept = 0,
    StateEnded = 100,
    PairStateEnded = 120,
};

// Countries that never get sanctions.
inline constexpr std::array<uint8_t, 12> SanctionExemptCountries = {5, 6, 9, 13, 26, 29, 39, 48, 51, 55, 83, 91};

// The attitudes where a country counts the agency an enemy (up to -34) or an ally (from 34).
inline constexpr int EnemyAttitudeTo = -34;
inline constexpr int AllyAttitudeFrom = 34;
// The band of a country's attitude to the agency: 1 "State Enemy" for -120..-34, 2 "Neutral" for
// -33..33, 3 "Ally" for 34..120; 0 for any attitude outside -120..120.
int AttitudeBand(int attitude);
// The text of the agency's starting status in the world: "Hostile" for -100..-50, "Not Friendly"
// for -49..-20, "Normal" for -19..20, "Friendly" for 21..50, "Excellent" for 51..100; empty outside.
std::string_view AgencyStatusLevel(int status);

// The outcome of one country's daily roll.
struct TStateRoll {
    uint8_t OldState = 0;
    uint8_t NewState = 0;
    int32_t Event = StateKept;
    int32_t Partner = 0;
};

// Every country's attitude := a random value around AgencyStatus, held to -100..100.
void RandomiseAttitudes();
// Attitudes of a country (1..149), a group's members (151..200) or a region's countries
// (201..210) := random values within 45 of Centre.
void SetAttitudeAround(LocationCode code, int8_t centre);
// Every country's trend := -3..3.
void RandomiseTrends();
// Puts countries into states 1..5 as StateQuotas says.
void PlaceScenarioStates();
// Gives a qualifying country (and for states 3 and 5 a free neighbour) the state; Region 0 is
// anywhere. Returns the country, or 0 when no country qualifies even without the region limit.
uint8_t AssignCountryState(uint8_t state, RegionCode region);
// A random active neighbour in state 0; 0 when none.
uint8_t PickFreeNeighbour(uint8_t country);
// The day's roll for one country in a state.
TStateRoll RollCountryState(uint8_t country);
// The day's political changes; rebuilds DayNews. Returns 1 when any country changed state.
uint8_t DailyWorldEvents();
