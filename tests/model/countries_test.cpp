/*
 * Checks the country table and the lookups built on it: regions, neighbours, groups, country
 * draws, display texts and map points. The fixture rebuilds the tables for its tests through
 * InitCountries and InitCountryGroups, with a virtual clock already in place. The tests then read
 * the global Countries, CountryGroups and GameState by number; entries count from 1, and slot 0 of
 * the country table stays blank. PickCountry and AreaName also take codes that are not country
 * numbers, such as 0 for the whole world or 203 for region 3.
 */
#include "model/countries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "model/country_points.h"
#include "model/game_state.h"
#include "platform_base/clock.h"

namespace {
class CountriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock(&clock_);
        InitCountries();
        InitCountryGroups();
    }
    // clock_ is a member and dies with the fixture, so the global pointer to it has to be dropped
    // here first.
    void TearDown() override { platform::SetClock(nullptr); }

    platform::VirtualClock clock_{5000, 12 * 3600 * 1000};
};

struct RegionSpan {
    int first, last, region;
};
}  // namespace

TEST_F(CountriesTest, TableHolds117CountriesInTheirRegions) {
    EXPECT_EQ(GameState.CountryCount, 117);
    // Both ends of a span are inclusive and the spans join without gaps: 28 + 15 + 13 + 18 + 17 +
    // 26 = 117 countries.
    const RegionSpan spans[] = {{1, 28, 1}, {29, 43, 2}, {44, 56, 3}, {57, 74, 4}, {75, 91, 5}, {92, 117, 6}};
    for (const RegionSpan& span : spans)
        for (int n = span.first; n <= span.last; ++n) {
            EXPECT_EQ(Countries[n].Region, span.region) << n;
            EXPECT_FALSE(Countries[n].Name.empty()) << n;
            EXPECT_EQ(Countries[n].Active, 1) << n;
            EXPECT_GE(Countries[n].Level, 1) << n;
            EXPECT_LE(Countries[n].Level, 5) << n;
            for (int f = 1; f <= ForceLevelCount; ++f) {
                EXPECT_GE(Countries[n].ForceLevels[f], 1) << n;
                EXPECT_LE(Countries[n].ForceLevels[f], 5) << n;
            }
        }
    EXPECT_TRUE(Countries[0].Name.empty());
    // Slots past the last country must stay blank up to the capacity, so that a stray number finds
    // an empty name and region 0.
    for (int n = 118; n <= CountryCapacity; ++n) {
        EXPECT_TRUE(Countries[n].Name.empty()) << n;
        EXPECT_EQ(Countries[n].Region, 0) << n;
    }
}

TEST_F(CountriesTest, RowsKeepTheirContent) {
    struct Row {
        int no;
        std::string_view name;
        uint8_t region;
        std::array<uint8_t, 3> forces;
        uint8_t level, alignment, flag;
        int32_t x, y;
        std::vector<uint8_t> neighbours;
    };
    // Names are compared byte for byte, including the spelling of row 48 and the trailing space of
    // row 106. Code that builds texts from them, such as BankName, carries these along.
    const Row rows[] = {
        {1, "Norway", 1, {5, 3, 4}, 4, 29, 16, 295, 139, {2, 4}},
        {6, "Germany", 1, {5, 4, 5}, 5, 29, 47, 299, 184, {5, 7, 8, 28, 27, 4, 20}},
        {26, "Russia", 1, {5, 5, 3}, 5, 26, 22, 485, 136, {3, 24, 21, 22, 23}},
        {48, "New Zealend", 3, {5, 3, 4}, 4, 9, 17, 24, 479, {54, 49, 50}},
        {51, "Brazil", 3, {4, 5, 3}, 4, 29, 6, 188, 371, {44, 50, 55, 52, 53, 46, 45, 56}},
        {71, "Azerbejdzan", 4, {2, 2, 2}, 1, 26, 85, 390, 224, {57, 66}},
        {106, "Nigeria ", 6, {2, 3, 2}, 3, 29, 110, 293, 310, {105, 99, 100, 107}},
        {117, "Madagascar", 6, {2, 1, 1}, 1, 29, 118, 389, 384, {111, 110}},
    };
    for (const Row& row : rows) {
        const TCountry& c = Countries[row.no];
        EXPECT_EQ(c.Name.view(), row.name) << row.no;
        EXPECT_EQ(c.Region, row.region) << row.no;
        EXPECT_EQ((std::array<uint8_t, 3>{c.ForceLevels[1], c.ForceLevels[2], c.ForceLevels[3]}), row.forces);
        EXPECT_EQ(c.Level, row.level) << row.no;
        EXPECT_EQ(c.Alignment, row.alignment) << row.no;
        EXPECT_EQ(c.Flag, row.flag) << row.no;
        EXPECT_EQ(c.WorldPoint.X, row.x) << row.no;
        EXPECT_EQ(c.WorldPoint.Y, row.y) << row.no;
        std::vector<uint8_t> neighbours;
        // Zero slots are skipped, so this comparison checks the order of the neighbours but would
        // not notice a gap between them. The next test covers gaps.
        for (int i = 1; i <= NeighbourSlots; ++i)
            if (c.Neighbours[i]) neighbours.push_back(c.Neighbours[i]);
        EXPECT_EQ(neighbours, row.neighbours) << row.no;
    }
}

TEST_F(CountriesTest, NeighboursAreValidOtherCountriesFilledFromTheFront) {
    for (int n = 1; n <= 117; ++n) {
        const TCountry& c = Countries[n];
        EXPECT_NE(c.Neighbours[1], 0) << n;
        // Set at the first zero slot; a number found after that is a gap. Slots 2, 4, 0, 0 pass,
        // while 2, 0, 4 fail at the third slot.
        bool ended = false;
        std::set<int> seen;
        for (int i = 1; i <= NeighbourSlots; ++i) {
            const int m = c.Neighbours[i];
            if (m == 0) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "gap in the neighbours of " << n;
            EXPECT_GE(m, 1);
            EXPECT_LE(m, 117);
            EXPECT_NE(m, n);
            // insert reports false in second when the number is already in the set, which is how a
            // repeated neighbour shows up.
            EXPECT_TRUE(seen.insert(m).second) << "neighbour twice in " << n;
        }
    }
}

TEST_F(CountriesTest, AlignmentCountsPerGreatPower) {
    std::map<int, int> counts;
    for (int n = 1; n <= 117; ++n) ++counts[Countries[n].Alignment];
    // The four counts add up to 117, and comparing whole maps also fails if a fifth alignment
    // value turns up. Keys are country numbers: Russia is row 26 and has alignment 26.
    EXPECT_EQ(counts, (std::map<int, int>{{29, 52}, {26, 39}, {5, 15}, {9, 11}}));
    EXPECT_EQ(Countries[UnitedStates].Name, "United States");
    EXPECT_EQ(Countries[Russia].Name, "Russia");
    EXPECT_EQ(Countries[GreatBritain].Name, "Great Britain");
    EXPECT_EQ(Countries[France].Name, "France");
}

TEST_F(CountriesTest, ThirteenGroupsWithTheirMembers) {
    // Entry 0 belongs to group 1, whose code is 151. Groups may overlap: country 6 is in both 152
    // and 153. Each list must be in ascending order, because the bits are collected that way
    // below.
    const std::vector<std::vector<int>> members = {
        {16, 17, 21, 22, 23, 24, 25, 27, 28},
        {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
        {6, 9, 11, 13},
        {1, 2, 3, 4},
        {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 89, 90},
        {30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43},
        {29, 39, 48, 54, 55, 56, 91},
        {78, 79, 82, 85, 86},
        {44, 49, 50, 52, 53, 54, 55},
        {58, 64, 68, 69, 70, 71, 72, 73},
        {105, 106, 109, 110, 113, 117},
        {80, 81, 84, 87, 101, 102, 103, 112, 115},
        {38, 57, 58, 61, 66, 83, 87, 95},
    };
    for (int g = 1; g <= 13; ++g) {
        EXPECT_EQ(CountryGroups[g].LocationCode, 150 + g);
        std::vector<int> found;
        // Scans past 117 on purpose, so that a stray bit for a number that is no country makes the
        // lists differ.
        for (int n = 0; n < 256; ++n)
            if (CountryGroups[g].Members.test(n)) found.push_back(n);
        EXPECT_EQ(found, members[g - 1]) << "group " << 150 + g;
    }
    for (int g = 14; g <= CountryGroupCapacity; ++g) {
        EXPECT_EQ(CountryGroups[g].LocationCode, 0);
        EXPECT_TRUE(CountryGroups[g].Members.none());
    }
}

TEST_F(CountriesTest, PickCountryGivesNothingForCodesThatNameNoCountry) {
    // These values sit in the gaps between valid codes: 118 to 150 after the countries, 164 to 200
    // between groups and regions, and 207 upwards except 250, which means the whole world.
    std::vector<int> codes = {118, 150, 207, 210, 249, 251, 255};
    for (int code = 164; code <= 200; ++code) codes.push_back(code);
    for (int code : codes)
        for (uint16_t salt : {0, 1, 77, 65535}) EXPECT_EQ(PickCountry(uint8_t(code), salt), 0) << code;
}

TEST_F(CountriesTest, PickCountryDrawsFromTheCodesList) {
    struct Case {
        uint8_t code;
        std::set<int> allowed;
    };
    std::set<int> southAmerica, everyCountry;
    for (int n = 44; n <= 56; ++n) southAmerica.insert(n);
    for (int n = 1; n <= 117; ++n) everyCountry.insert(n);
    // The code selects the list: a country number gives its neighbours, 151 to 163 a group, 201 to
    // 206 a region, and 0 or 250 the whole table.
    const Case cases[] = {
        {10, {9}},                      // one neighbour
        {6, {5, 7, 8, 28, 27, 4, 20}},  // every neighbour, never the country itself
        {153, {6, 9, 11, 13}},          // a group's members
        {203, southAmerica},            // a region, New Zealand included
        {0, everyCountry},
        {250, everyCountry},
    };
    for (const Case& c : cases) {
        std::set<int> drawn;
        // The loop does not advance the clock, so the salt is what has to spread the draws over
        // the list.
        for (uint16_t salt = 0; salt < 400; ++salt) {
            const int country = PickCountry(c.code, salt);
            EXPECT_TRUE(c.allowed.count(country)) << int(c.code) << " gave " << country;
            drawn.insert(country);
        }
        // Small lists are drawn whole: no entry is out of reach.
        if (c.allowed.size() <= 13) {
            // The limit of 13 just takes in region 3, countries 44 to 56. For the lists of 117
            // only membership is checked, since 400 draws need not hit every entry.
            EXPECT_EQ(drawn, c.allowed) << int(c.code);
        }
    }
}

TEST(RegionAndStatusTexts, NamesOfRegionsAreasAndStates) {
    // Region 3 keeps its leading space, which shows again in the joined area name for 23. Numbers
    // outside 1 to 6 give an empty text.
    const std::pair<uint8_t, std::string_view> regions[] = {
        {0, ""},     {1, "Europe"}, {2, "N.America"}, {3, " S.America"}, {4, "Middle East"},
        {5, "Asia"}, {6, "Africa"}, {7, ""},
    };
    for (auto [region, text] : regions) EXPECT_EQ(RegionName(region), text) << int(region);

    // A two-digit area joins two regions, tens digit first: 46 is region 4 and region 6. Both
    // digits must be 1 to 6, so 10, 18 and 77 give nothing. A single region is written as 200 plus
    // its number, which is why a bare 5 is empty.
    const std::pair<uint8_t, std::string> areas[] = {
        {0, "Whole World"},
        {12, "Europe/N.America"},
        {46, "Middle East/Africa"},
        {66, "Africa/Africa"},
        {77, ""},
        {23, "N.America/ S.America"},
        {201, "Europe"},
        {206, "Africa"},
        {10, ""},
        {18, ""},
        {78, ""},
        {207, ""},
        {5, ""},
    };
    for (const auto& [area, text] : areas) EXPECT_EQ(AreaName(area), text) << int(area);

    // With kind 1 the value reads as a signed byte: 216 is -40. The rows pin the edges: 34 to 120
    // is Ally, 136 to 222 (-120 to -34) is State Enemy, 121 to 135 is blank, and values nearer to
    // zero are Neutral.
    const std::tuple<uint8_t, uint8_t, std::string_view> states[] = {
        {0, 0, "Normal"},    {3, 0, "Cold war"},      {5, 0, "War"},           {6, 0, ""},
        {40, 1, "Ally"},     {216, 1, "State Enemy"}, {240, 1, "Neutral"},     {0, 1, "Neutral"},
        {33, 1, "Neutral"},  {34, 1, "Ally"},         {120, 1, "Ally"},        {121, 1, ""},
        {135, 1, ""},        {136, 1, "State Enemy"}, {222, 1, "State Enemy"}, {223, 1, "Neutral"},
        {255, 2, "Neutral"},
    };
    for (const auto& [value, kind, text] : states) EXPECT_EQ(CountryStatusName(value, kind), text) << int(value);
}

TEST_F(CountriesTest, BankNames) {
    EXPECT_EQ(BankName(3), "Central Bank of Finland");
    EXPECT_EQ(BankName(10), "Central Bank of Ireland");
    EXPECT_EQ(BankName(13), "Banca d Italia");
    EXPECT_EQ(BankName(19), "Oesterreichische Nationalbank");
    // The two spaces' worth of care is in the name: the table's trailing space survives in the
    // result. Numbers 13 and 19 above have names of their own instead of the common prefix, and
    // 200 below leaves the prefix alone.
    EXPECT_EQ(BankName(106), "Central Bank of Nigeria ");
    EXPECT_EQ(BankName(200), "Central Bank of ");
}

TEST_F(CountriesTest, ResetCountryStatesClearsOnlyTheChangingFields) {
    TCountry& c = Countries[40];
    c.PoliticalState = 4;
    c.StateDay = 12;
    c.Partner = 38;
    c.StationSlot = 3;
    c.StationType = 2;
    c.Trend = -2;
    c.Attitude = -70;
    // Zeroed so that the 117 expected below can only come from the reset itself, not from SetUp.
    GameState.CountryCount = 0;
    ResetCountryStates();
    EXPECT_EQ(GameState.CountryCount, 117);
    EXPECT_EQ(c.PoliticalState, 0);
    EXPECT_EQ(c.StateDay, 0);
    EXPECT_EQ(c.Partner, 0);
    EXPECT_EQ(c.StationSlot, 0);
    EXPECT_EQ(c.StationType, 0);
    EXPECT_EQ(c.Trend, 0);
    // Attitude is not among the cleared fields: the -70 set above must survive, as must the table
    // data such as name and map point.
    EXPECT_EQ(c.Attitude, -70);
    EXPECT_EQ(c.Active, 1);
    EXPECT_EQ(c.Name, "Jamaica");
    EXPECT_EQ(c.WorldPoint.X, 119);
}

TEST_F(CountriesTest, RegionMapPointsLieOnTheirMapsAndOnlySmallCountriesHaveLabels) {
    const std::set<int> labelled = {8, 31, 32, 33, 35, 37, 41, 42, 43, 46, 49, 76, 81, 82, 88, 89, 90};
    // A name stands at its text point with its flag and marks below it; an anchor only has to lie on the map.
    auto readable = [](TMapPoint p) {
        // The bottom margin is 37 instead of 18 because the flag and marks hang below the name.
        return p.X >= 18 && p.X <= RegionMapWidth - 18 && p.Y >= 18 && p.Y <= RegionMapHeight - 37;
    };
    auto onMap = [](TMapPoint p) {
        return p.X >= 4 && p.X < RegionMapWidth - 4 && p.Y >= 4 && p.Y < RegionMapHeight - 4;
    };
    for (int n = 1; n <= 117; ++n) {
        const TCountry& c = Countries[n];
        // A labelled country has its name at LabelPoint, so its RegionPoint is only an anchor and
        // gets the looser 4-pixel margin. The others carry the name at RegionPoint itself and
        // leave LabelPoint at 0, 0.
        EXPECT_TRUE(labelled.count(n) ? onMap(c.RegionPoint) : readable(c.RegionPoint)) << n;
        if (labelled.count(n)) {
            EXPECT_TRUE(readable(c.LabelPoint)) << n;
            EXPECT_FALSE(c.LabelPoint.X == c.RegionPoint.X && c.LabelPoint.Y == c.RegionPoint.Y) << n;
        } else {
            EXPECT_EQ(c.LabelPoint.X, 0) << n;
            EXPECT_EQ(c.LabelPoint.Y, 0) << n;
        }
        for (int m = n + 1; m <= 117; ++m) {
            const TCountry& d = Countries[m];
            // Each region has its own map, so equal points clash only within one region. Starting
            // m at n + 1 compares each pair once.
            if (d.Region != c.Region) continue;
            EXPECT_FALSE(c.RegionPoint.X == d.RegionPoint.X && c.RegionPoint.Y == d.RegionPoint.Y) << n << " " << m;
        }
    }
    EXPECT_EQ(RegionMapPoint(0).X, 0);
    EXPECT_EQ(RegionMapPoint(118).Y, 0);
}
