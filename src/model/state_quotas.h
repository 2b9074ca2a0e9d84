// How many countries mission start puts into each political state, and where: filled from the
// mission's world situation, read once by the placement of the states.
#pragma once

#include <array>
#include <cstdint>

// How many countries (pairs for states 3 and 5) mission start puts into one state, and where.
struct TStateQuota {
    uint8_t Count = 0;
    uint8_t Param = 0;  // RegionCode, 0 anywhere
};

extern std::array<TStateQuota, 6> StateQuotas;  // 1..5
