#include "model/random.h"

namespace {
// x[0] is the newest history word, x[3] the oldest.
uint32_t x[4] = {0, 0, 0, 0};
uint32_t carry = 0;
}  // namespace

double RandomFloat() {
    const uint64_t s = 2111111111ULL * x[3] + 1492ULL * x[2] + 1776ULL * x[1] + 5115ULL * x[0] + carry;
    x[3] = x[2];
    x[2] = x[1];
    x[1] = x[0];
    x[0] = static_cast<uint32_t>(s);
    carry = static_cast<uint32_t>(s >> 32);
    return x[0] * (1.0 / 4294967296.0);
}

void RandomSeed(uint32_t seed) {
    uint32_t v = seed == 0 ? 0xFFFFFFFFu : seed;
    uint32_t* const words[5] = {&x[0], &x[1], &x[2], &x[3], &carry};
    for (uint32_t* word : words) {
        v ^= v << 13;
        v ^= v >> 17;
        v ^= v << 5;
        *word = v;
    }
    for (int i = 0; i < 19; ++i) RandomFloat();
}

int32_t RandomRange(int32_t lo, int32_t hi) {
    // The span is taken wide so that extreme bounds cannot overflow.
    const double span = static_cast<double>(static_cast<int64_t>(hi) - lo);
    return static_cast<int32_t>(lo + static_cast<int64_t>(RandomFloat() * span));
}
