// The daily moves of the mission's groups between countries, and how the agency's stations see them.
#pragma once

#include <cstdint>

#include "model/day_moves.h"

// A group move as the agency saw it.
struct TMoveDetection {
    uint8_t Code = MoveUnseen;     // a MoveDetection code
    uint8_t DetectingCountry = 0;  // country of the station that saw it; 0 unseen
};

// Whether any station slot holds a station in the country.
bool HasStationIn(uint8_t country);
// Whether the agency saw a group leave From and arrive in To.
TMoveDetection DetectGroupMove(uint8_t from, uint8_t to);
// The group's next country: 40 % a neighbour, 30 % its region, 30 % anywhere (a group bound to
// an area never jumps across the world). With AvoidStations it never picks a country with a
// station; with no allowed country left the group stays where it is.
uint8_t PickDestination(uint8_t group, uint8_t avoidStations);
// Places (Mode 1, at mission start) and moves every group with a leader; rebuilds DayMoves. Each
// move goes to the model view's group news (model_view.h).
void MoveGroups(uint8_t mode);
// Moves free unique persons between countries (a developer tool of the map). While DiagnosticSwitch
// is set, its moves and counts go to the model view's migration report.
void MigratePeople();
