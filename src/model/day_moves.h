// The day's moves of the mission's groups, rebuilt every day by the group moves and listed by the
// daily report. Entry 0 is the header.
#pragma once

#include <array>
#include <cstdint>

// Last index of DayMoves.
inline constexpr int DayMovesCapacity = 20;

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

extern std::array<TGroupMove, DayMovesCapacity + 1> DayMoves;  // 0 header, 1..20

inline uint8_t DayMovesCount() { return DayMoves[0].GroupIndex; }
