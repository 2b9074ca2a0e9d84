/*
 * Checks that money worked out in 64 bits is held to the signed 32-bit range when stored, at both
 * ends, instead of wrapping round.
 */
#include "model/money.h"

#include <gtest/gtest.h>

#include "model/game_state.h"

TEST(ClampMoney, HoldsWideAmountsToTheStoredRange) {
    // The Bases row works out at 840000 * 4500 = 3780000000, which is above 2147483647 and so
    // stops there.
    const struct {
        int64_t amount;
        int32_t want;
    } cases[] = {
        {0, 0},
        {2147483647, 2147483647},
        {2147483648LL, 2147483647},
        {-2147483648LL, -2147483647 - 1},
        {-2147483649LL, -2147483647 - 1},
        {MoneyTimes(840000, 150 * 30), 2147483647},  // 30 Bases earning for a 150-day mission
        {-1234, -1234},
    };
    for (const auto& c : cases) EXPECT_EQ(ClampMoney(c.amount), c.want) << c.amount;
}

TEST(AddToCash, CreditsAndDebitsStopAtTheEndsOfTheRange) {
    // In the daily credit row 2147000000 + 840000 is 2147840000, past the top by 356353, so the
    // cash stays at 2147483647.
    const struct {
        int32_t cash;
        int64_t amount;
        int32_t want;
    } cases[] = {
        {1000, 500, 1500},
        {1000, -1500, -500},
        {2147000000, 840000, 2147483647},  // a daily credit that would pass the top
        {2147483647, 1, 2147483647},
        {-2147483647, -10, -2147483647 - 1},
        {5, MoneyTimes(2000000000, 250), 2147483647},
    };
    for (const auto& c : cases) {
        GameState.Cash = c.cash;
        AddToCash(c.amount);
        EXPECT_EQ(GameState.Cash, c.want) << c.cash << " + " << c.amount;
    }
}
