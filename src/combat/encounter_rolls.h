// The rolls that decide whether an encounter happens: in flight, on arrival, and at a station at
// the end of a day. A hit has already set the encounter up when the roll returns.
//
// Each roll is split into a pure "which code does roll r give" and the seeded roll, so tables of cases test the first.
#pragma once

#include <cstdint>

// When RollArrivalEncounter checks: during a flight or on arrival.
enum EncounterCheck : uint8_t {
    CheckInFlight = 50,
    CheckOnArrival = 234,
};

// The encounter code that a roll r (1..100) gives: 52, 53, 54 in flight; 45, 31, 46, 21, 43 on
// arrival; 0 for none. Reads the arrival country, the cargo and the difficulty.
uint8_t ArrivalEncounterFor(uint8_t when, uint8_t arrival, int r);
// Rolls, and on a hit sets the encounter up with SetupAttack (code, Departure, Arrival).
uint8_t RollArrivalEncounter(uint8_t when, uint8_t departure, uint8_t arrival);

// The station attack code (202..206) that a roll r gives in a station's country; 0 for none.
uint8_t StationAttackFor(uint8_t country, int r);
// Rolls, and on a hit sets the attack up with SetupAttack (code, Country, Country).
uint8_t RollStationAttack(uint8_t country);
