// The game's own random generator: a multiply-with-carry generator over four history words,
// reseeded by its callers before almost every draw.
#pragma once

#include <cstdint>

// One generator step; a value in [0, 1).
double RandomFloat();
// Fills the state from the seed (0 counts as all bits set) and discards 19 draws.
void RandomSeed(uint32_t seed);
// Lo + the integer part of RandomFloat() x (Hi - Lo): Lo .. Hi-1 when Hi > Lo, Lo when equal.
int32_t RandomRange(int32_t lo, int32_t hi);
