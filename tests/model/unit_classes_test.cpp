/*
 * Checks the class, sub-type, station-type and level-range tables that InitUnitClasses fills, and
 * the integer rounding of prices. The fixture rebuilds the tables before each of its tests, so
 * they don't depend on what ran earlier. Sub-types are addressed by a two-digit code with the
 * class in the tens and the sub-type in the ones: 35 is UnitClasses[3].Types[5]. The rounding test
 * needs no tables, and the tender test stands outside the fixture because it must fill the tenders
 * with junk before it calls InitUnitClasses itself.
 */
#include "model/unit_classes.h"

#include <gtest/gtest.h>

#include <set>

#include "model/tenders.h"

namespace {
class UnitClassesTest : public ::testing::Test {
protected:
    void SetUp() override { InitUnitClasses(); }
};

// The code splits into class and sub-type by / 10 and % 10. The prices are indexed by level 0 to
// 3, and level 1 is the base price.
struct PriceCase {
    uint8_t code;
    std::array<int32_t, 4> prices;
};
}  // namespace

// Exact halves go to the even neighbour and the sign doesn't change that: 5/2 is 2.5 and gives 2,
// 7/2 is 3.5 and gives 4, -5/2 gives -2. Off the half the nearest wins, so 250/100 gives 2 but
// 251/100 gives 3.
TEST(RoundedQuotient, HalvesGoToTheEvenNeighbour) {
    const std::tuple<int64_t, int64_t, int64_t> cases[] = {
        {5, 2, 2},     {7, 2, 4},     {-5, 2, -2},   {-7, 2, -4},   {1, 3, 0},     {2, 3, 1}, {-2, 3, -1},
        {100, 100, 1}, {149, 100, 1}, {150, 100, 2}, {250, 100, 2}, {251, 100, 3}, {0, 7, 0},
    };
    for (auto [n, d, want] : cases) EXPECT_EQ(RoundedQuotient(n, d), want) << n << "/" << d;
    EXPECT_EQ(PriceAtPercent(45000, 115), 51750);
    EXPECT_EQ(PriceAtPercent(4500000, 95), 4275000);
}

TEST_F(UnitClassesTest, ClassNamesAsStored) {
    const std::string_view names[] = {"",         "SMALL ARMS", "ARMY", "Air force", "Mercanerie", "Mecenairy hard", "",
                                      "Document", "",           "",     ""};
    // The list is indexed by class, index 0 included, and has twelve entries; a capacity above 11
    // would read past its end. The spellings are those of the stored data, so correcting one here
    // alone breaks the test.
    for (int c = 0; c <= UnitClassCapacity; ++c) EXPECT_EQ(UnitClasses[c].Name.view(), names[c]) << c;
    EXPECT_EQ(UnitClasses[3].Types[1].Name, "Transport helicop.");
    EXPECT_EQ(UnitClasses[1].Types[5].Name, "Sub Mashine Gun");
    for (int c = 8; c <= UnitClassCapacity; ++c)
        for (const TUnitType& type : UnitClasses[c].Types) {
            EXPECT_TRUE(type.Name.empty());
            EXPECT_EQ(type.Prices[1], 0);
        }
}

TEST_F(UnitClassesTest, ExactlyTheFortyThreeSubTypesExist) {
    const std::set<int> codes = {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36, 37, 41,
                                 42, 43, 44, 51, 52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63, 71, 72, 73, 74, 75, 76};
    for (int c = 1; c <= UnitClassCapacity; ++c)
        for (int s = 0; s <= 10; ++s) {
            const TUnitType& type = UnitClasses[c].Types[s];
            // No listed code ends in 0, so slots 0 and 10 must be empty in each class: slot 10 of
            // class 1 gives 20, which is not in the set. Name, weight and base price have to agree
            // on whether a sub-type exists.
            const bool defined = codes.count(c * 10 + s) > 0;
            EXPECT_EQ(!type.Name.empty(), defined) << c * 10 + s;
            EXPECT_EQ(type.Weight > 0, defined) << c * 10 + s;
            EXPECT_EQ(type.Prices[1] > 0, defined) << c * 10 + s;
        }
}

TEST_F(UnitClassesTest, LevelPricesFromTheBasePrice) {
    // Most classes here take 80, 100, 115 and 130 percent of the base: 30,000 gives 24,000, 34,500
    // and 39,000. Class 5 takes 85, 100, 112 and 124 percent: 30,000 gives 25,500, 33,600 and
    // 37,200.
    const PriceCase cases[] = {
        {11, {24000, 30000, 34500, 39000}},          // Hand Gun
        {13, {36000, 45000, 51750, 58500}},          // Sniper Rifle: 45,000 x 1.15 rounds, not truncates
        {51, {25500, 30000, 33600, 37200}},          // Bodyguard: the hard mercenaries' own factors
        {54, {55250, 65000, 72800, 80600}},          // Special Police
        {35, {3600000, 4500000, 5175000, 5850000}},  // Fighter
        {42, {80000, 100000, 115000, 130000}},       // Escort: no unit, full prices
        {75, {12000000, 15000000, 17250000, 19500000}},
    };
    for (const PriceCase& c : cases)
        EXPECT_EQ(UnitClasses[c.code / 10].Types[c.code % 10].Prices, c.prices) << int(c.code);
}

TEST_F(UnitClassesTest, StrengthsByKindAndLevel) {
    using Levels = std::array<uint8_t, 4>;
    // Each row holds the code, the combat kind and the strengths at levels 0 to 3. The steps are
    // not uniform: code 35, kind 5 repeats 10 at levels 1 and 2, and code 44, kind 2 jumps from 4
    // to 6.
    const std::tuple<uint8_t, int, Levels> cases[] = {
        {11, 3, {1, 1, 1, 1}},  // small arms equal at every level
        {11, 4, {1, 1, 1, 1}}, {13, 4, {3, 3, 3, 3}},    {18, 3, {4, 4, 4, 4}},     {11, 5, {0, 0, 0, 0}},
        {21, 5, {3, 4, 5, 6}}, {26, 3, {9, 10, 11, 12}}, {35, 5, {9, 10, 10, 11}},  {42, 1, {2, 3, 4, 5}},
        {44, 2, {4, 6, 7, 8}}, {44, 4, {3, 4, 5, 6}},    {63, 3, {14, 14, 15, 15}}, {31, 5, {0, 1, 2, 2}},
        {71, 3, {0, 0, 0, 0}}, {76, 4, {0, 0, 0, 0}},
    };
    for (const auto& [code, kind, levels] : cases)
        EXPECT_EQ(UnitClasses[code / 10].Types[code % 10].Strengths[kind], levels) << int(code) << " kind " << kind;
}

TEST_F(UnitClassesTest, WeightsOfTheSubTypes) {
    const std::pair<uint8_t, int32_t> cases[] = {{63, 1}, {74, 1}, {75, 41000}, {26, 30000}, {41, 60}, {17, 5000}};
    for (auto [code, weight] : cases) EXPECT_EQ(UnitClasses[code / 10].Types[code % 10].Weight, weight) << int(code);
}

TEST_F(UnitClassesTest, StationTypes) {
    struct Row {
        std::string_view name;
        int32_t price, upkeep;
        uint8_t capacity;
        std::array<uint8_t, 5> strengths;
    };
    const Row rows[] = {
        {"Cell", 50000, 3000, 2, {0, 2, 2, 2, 2}},       {"House", 100000, 10000, 4, {0, 3, 3, 3, 3}},
        {"Building", 200000, 50000, 6, {0, 4, 4, 4, 4}}, {"Complex", 400000, 200000, 8, {0, 4, 5, 5, 5}},
        {"Base", 800000, 500000, 10, {0, 4, 6, 5, 6}},
    };
    for (int t = 1; t <= StationTypeCount; ++t) {
        const TStationType& type = StationTypes[t];
        // Station types and combat kinds count from 1, the rows and their strengths from 0. For
        // type 5 and kind 3 this compares with rows[4].strengths[2], which is 6.
        const Row& row = rows[t - 1];
        EXPECT_EQ(type.Name.view(), row.name);
        EXPECT_EQ(type.Price, row.price);
        EXPECT_EQ(type.DailyUpkeep, row.upkeep);
        EXPECT_EQ(type.Capacity, row.capacity);
        for (int k = 1; k <= CombatKindCount; ++k) EXPECT_EQ(type.Strengths[k], row.strengths[k - 1]) << t;
    }
}

TEST_F(UnitClassesTest, LevelRangesNeverMixLevelZeroWithTwo) {
    // Entry 0 is a filler, as country levels start at 1.
    const std::array<std::pair<int, int>, 6> ranges = {{{0, 0}, {0, 1}, {0, 1}, {1, 2}, {1, 2}, {1, 3}}};
    for (int level = 1; level <= CountryLevelCount; ++level) {
        EXPECT_EQ(LevelRanges[level].Lowest, ranges[level].first);
        EXPECT_EQ(LevelRanges[level].Highest, ranges[level].second);
        EXPECT_FALSE(LevelRanges[level].Lowest <= 0 && LevelRanges[level].Highest >= 2);
    }
}

TEST(InitUnitClasses, ClearsTheTenders) {
    // Nonzero values in all three fields make sure that the zeros found below come from the call
    // and not from an untouched table.
    for (TTender& tender : Tenders) tender = {412, 29, 150};
    InitUnitClasses();
    for (const TTender& tender : Tenders) {
        EXPECT_EQ(tender.UnitId, 0);
        EXPECT_EQ(tender.Country, 0);
        EXPECT_EQ(tender.PriceFactor, 0);
    }
}
