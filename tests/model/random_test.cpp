/*
 * Pins the random generator to fixed draws for fixed seeds, so any change in its sequence shows up
 * at once, and checks how a fixed-capacity string cuts and keeps its bytes. Seeding restarts one
 * shared sequence, so the draws after RandomSeed depend on the seed alone.
 */
#include "model/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/short_string.h"

namespace {
std::vector<int32_t> FirstFive(uint32_t seed) {
    RandomSeed(seed);
    std::vector<int32_t> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(RandomRange(1, 101));
    return draws;
}
}  // namespace

TEST(RandomSeed, KnownAnswers) {
    EXPECT_EQ(FirstFive(1), (std::vector<int32_t>{19, 10, 11, 4, 51}));
    EXPECT_EQ(FirstFive(12345), (std::vector<int32_t>{27, 50, 82, 68, 19}));
}

TEST(RandomSeed, ZeroActsAsAllBitsSetAndSeedsReplay) {
    EXPECT_EQ(FirstFive(0), FirstFive(4294967295u));
    EXPECT_EQ(FirstFive(777), FirstFive(777));
    EXPECT_NE(FirstFive(777), FirstFive(778));
}

// The upper bound is exclusive: RandomRange(1, 101) yields 1 to 100, and both ends must turn up.
// An empty range such as (5, 5) returns its lower bound.
TEST(RandomRange, StaysInsideItsBounds) {
    RandomSeed(99);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        const int32_t r = RandomRange(1, 101);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 100);
        sawLow |= r == 1;
        sawHigh |= r == 100;
        const int32_t s = RandomRange(0, 7) - 3;
        ASSERT_GE(s, -3);
        ASSERT_LE(s, 3);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(RandomRange(5, 5), 5);
}

TEST(ShortString, KeepsItsCapacityAndBytes) {
    ShortString<5> s("abcdefgh");
    EXPECT_EQ(s, "abcde");
    EXPECT_EQ(s.size(), 5u);
    s = "P-3  ";
    EXPECT_EQ(s.view(), "P-3  ");  // trailing blanks stay
    // The two blanks already fill the five bytes, so nothing is appended.
    s += "xyz";
    EXPECT_EQ(s, "P-3  ");
    ShortString<25> accented("Ms. O`Doherty \xE9");  // Windows-1252 bytes stay as they are
    EXPECT_EQ(accented.size(), 15u);
    EXPECT_EQ(static_cast<unsigned char>(accented[14]), 0xE9);
}
