// Money is stored as signed 32-bit dollars (the saved game keeps it so) but every sum and product
// is computed in 64 bits and narrowed on purpose, so that no total wraps around.
#pragma once

#include <cstdint>
#include <limits>

#include "model/game_state.h"

using Money64 = int64_t;

inline constexpr Money64 MoneyMax = std::numeric_limits<int32_t>::max();
inline constexpr Money64 MoneyMin = std::numeric_limits<int32_t>::min();

// A 64-bit amount held to the range a stored money field can take.
constexpr int32_t ClampMoney(Money64 amount) {
    return static_cast<int32_t>(amount > MoneyMax ? MoneyMax : amount < MoneyMin ? MoneyMin : amount);
}

// Price times quantity without overflow.
constexpr Money64 MoneyTimes(int64_t price, int64_t count) { return price * count; }

// Adds a credit (or a debit, when negative) to Cash; the balance stops at the ends of its range.
inline void AddToCash(Money64 amount) { GameState.Cash = ClampMoney(Money64(GameState.Cash) + amount); }
