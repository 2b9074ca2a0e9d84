/*
 * Checks where the start placement puts free persons and which market countries goods receive.
 * PlaceUnitsAtStart is run over the built catalogue and compared with the homes saved beforehand,
 * while PickMarketCountries is called directly on one spare record to reach cases the catalogue
 * may not offer. A home code is read by range: 1 to 117 is a country, codes from 151 name country
 * groups, and codes from 201 name regions. Since the picks are draws, tests check counts and
 * membership, or repeat the draw with the clock moved on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "model/agency.h"
#include "model/countries.h"
#include "model/unit_classes.h"
#include "model/unit_derivation.h"
#include "model/units.h"
#include "platform_base/clock.h"

namespace {
class PlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetClock(&clock_);
        InitUnitClasses();
        InitUnitCatalogue();
        DeriveUnitStats();
        InitCountries();
        ResetCountryStates();
        InitCountryGroups();
        // Placement overwrites Home, so the built values have to be saved before a test calls
        // PlaceUnitsAtStart.
        for (int id = 0; id <= UnitCatalogueCapacity; ++id) builtHomes_[id] = UnitCatalogue[id].Home;
    }
    // The clock is a member of the fixture, so the global pointer must be cleared before the
    // fixture is destroyed.
    void TearDown() override { platform::SetClock(nullptr); }

    std::vector<int> MarketCountriesOf(int id) const {
        std::vector<int> countries;
        // Slots run from 1 to 5. Empty ones are skipped, so the result keeps slot order but
        // doesn't show gaps.
        for (int s = 1; s <= 5; ++s)
            if (UnitCatalogue[id].MarketCountries[s]) countries.push_back(UnitCatalogue[id].MarketCountries[s]);
        return countries;
    }

    // A spare goods record for direct draws.
    uint16_t MakeGoods(uint8_t level, uint8_t home) {
        const uint16_t id = 700;
        // Blanking the record first drops the market countries of an earlier round, which would
        // otherwise mix with the new draw.
        UnitCatalogue[id] = EmptyUnitRecord;
        UnitCatalogue[id].Id = id;
        UnitCatalogue[id].Class = 2;
        UnitCatalogue[id].SubType = 4;
        UnitCatalogue[id].Level = level;
        UnitCatalogue[id].Home = home;
        return id;
    }

    platform::VirtualClock clock_{100000, 9 * 3600 * 1000};
    std::array<uint8_t, UnitCatalogueCapacity + 1> builtHomes_{};
};

std::vector<int> GroupMembers(uint8_t code) {
    std::vector<int> members;
    // Group codes start after 150, so code 153 reads CountryGroups[3]. Members come out in rising
    // country order, which the exact comparisons rely on.
    for (int n = 1; n <= 117; ++n)
        if (CountryGroups[code - 150].Members.test(n)) members.push_back(n);
    return members;
}
}  // namespace

TEST_F(PlacementTest, FreePersonsGetACountryOfTheirStartArea) {
    PlaceUnitsAtStart();
    int placed = 0;
    for (int id = 1; id <= 592; ++id) {
        const TUnitRecord& u = UnitCatalogue[id];
        if (u.Id == 0) continue;
        // Documents, class 7, don't count as persons even when they are unique.
        const bool person = u.Class != 7 && u.Unique == 1;
        if (!person) {
            EXPECT_EQ(u.Home, builtHomes_[id]) << id;  // goods, troops and documents stay where they are
            continue;
        }
        if (u.Availability != AvailabilityFree) {
            EXPECT_EQ(u.Home, 0) << id;  // boss characters and reserved units stay unplaced
            continue;
        }
        ++placed;
        ASSERT_GE(u.Home, 1) << id;
        ASSERT_LE(u.Home, 117) << id;
        // A built home from 201 up asks for a region: 203 must end in a country of region 3. With
        // other built homes just the country range is checked.
        if (builtHomes_[id] >= 201) {
            EXPECT_EQ(Countries[u.Home].Region, builtHomes_[id] - 200) << id;
        }
    }
    // 57 free secretaries, 34 free lawyers and 36 free agents.
    EXPECT_EQ(placed, 57 + 34 + 36);
}

TEST_F(PlacementTest, GoodsGetMarketCountriesByLevelAndHome) {
    PlaceUnitsAtStart();
    for (int id = 1; id <= 592; ++id) {
        const TUnitRecord& u = UnitCatalogue[id];
        if (u.Id == 0) continue;
        const std::vector<int> markets = MarketCountriesOf(id);
        // Only a group home fills the fifth slot; a draw picks four at most.
        EXPECT_TRUE(u.MarketCountries[5] == 0 || u.Home >= 151) << id;
        const bool goods = (u.Class <= 3 || u.Class == 6) && u.Unique == 0;
        if (!goods || u.Level == 3 || u.Home == 0 || u.Home >= 201) {
            EXPECT_TRUE(markets.empty()) << id;
            continue;
        }
        if (u.Home >= 151) {
            std::vector<int> members = GroupMembers(u.Home);
            // A group with more than five members is cut to its first five; min keeps resize from
            // padding a smaller group with zeros.
            members.resize(std::min<size_t>(members.size(), 5));
            EXPECT_EQ(markets, members) << id;
            continue;
        }
        const bool greatPower = std::count(GreatPowers.begin(), GreatPowers.end(), u.Home) > 0;
        if (!greatPower) {
            EXPECT_TRUE(markets.empty()) << id;
            continue;
        }
        // The better the level, the fewer the markets: four at level 0, two at level 1, one at
        // level 2. Level 3 has already left the loop body with none.
        const size_t wanted = u.Level == 0 ? 4 : u.Level == 1 ? 2 : 1;
        EXPECT_EQ(markets.size(), wanted) << id;
        // A set drops repeats, so equal sizes mean that no country was drawn twice.
        EXPECT_EQ(std::set<int>(markets.begin(), markets.end()).size(), markets.size()) << id;
        for (int c : markets) {
            EXPECT_NE(c, u.Home) << id;
            EXPECT_EQ(Countries[c].Alignment, u.Home) << id;
            EXPECT_TRUE(LevelAllowedInCountry(uint16_t(id), uint8_t(c))) << id << " in " << c;
        }
    }
    EXPECT_TRUE(MarketCountriesOf(57).empty());  // Mauser 712: Germany is no great power
    EXPECT_EQ(MarketCountriesOf(507), (std::vector<int>{68, 69, 70, 71, 72}));
}

TEST_F(PlacementTest, ALevelTwoItemOfTheUnitedStatesGoesToOneStrongAlly) {
    for (int round = 0; round < 20; ++round) {
        const uint16_t id = MakeGoods(2, UnitedStates);
        PickMarketCountries(id);
        const std::vector<int> markets = MarketCountriesOf(id);
        ASSERT_EQ(markets.size(), 1u);
        EXPECT_EQ(Countries[markets[0]].Alignment, UnitedStates);
        EXPECT_GE(Countries[markets[0]].Level, 3);
        EXPECT_EQ(MarketCountryCount, 1);
        clock_.Advance(37);
    }
}

TEST_F(PlacementTest, FewCandidatesAreAllTakenInCountryOrder) {
    // Moves Britain's own allies to France first, so that exactly the three countries named next
    // are candidates. They are listed out of order to show that the result follows country
    // numbers.
    for (int n = 1; n <= 117; ++n)
        if (Countries[n].Alignment == GreatBritain) Countries[n].Alignment = France;
    for (int n : {97, 40, 41}) Countries[n].Alignment = GreatBritain;
    const uint16_t id = MakeGoods(0, GreatBritain);
    PickMarketCountries(id);
    EXPECT_EQ(MarketCountriesOf(id), (std::vector<int>{40, 41, 97}));
    // MarketCountryCount holds the number wanted for the level, not the number found: level 0
    // wants four though three countries were available.
    EXPECT_EQ(MarketCountryCount, 4);
}

TEST_F(PlacementTest, ManyCandidatesGiveDistinctDrawsThatReachEveryCandidate) {
    // Aligned with France and open to level 0: the country levels 1 and 2.
    const std::set<int> eligible = {46, 47, 92, 93, 94, 98, 99, 100, 104, 107, 111};
    std::set<int> reached;
    // With eleven candidates and four picks a round, sixty rounds make 240 picks. That gives each
    // candidate ample chance to appear, so one that stays missing points to a draw that cannot
    // reach it.
    for (int round = 0; round < 60; ++round) {
        const uint16_t id = MakeGoods(0, France);
        PickMarketCountries(id);
        const std::vector<int> markets = MarketCountriesOf(id);
        ASSERT_EQ(markets.size(), 4u);
        EXPECT_EQ(std::set<int>(markets.begin(), markets.end()).size(), 4u);
        for (int c : markets) EXPECT_TRUE(eligible.count(c)) << c;
        reached.insert(markets.begin(), markets.end());
        clock_.Advance(11);
    }
    EXPECT_EQ(reached, eligible);
}

TEST_F(PlacementTest, HomesThatNameNoProducerGiveNoMarketCountries) {
    // 0 anywhere, a region, a group code past the table, codes that name nothing.
    for (uint8_t home : {0, 150, 171, 200, 203, 250, 255}) {
        const uint16_t id = MakeGoods(1, home);
        PickMarketCountries(id);
        EXPECT_TRUE(MarketCountriesOf(id).empty()) << int(home);
    }
    // Level 1 would get two countries from a great power, but a group home hands out its members
    // regardless of that number.
    const uint16_t id = MakeGoods(1, 153);  // a group with four members gets all four
    PickMarketCountries(id);
    EXPECT_EQ(MarketCountriesOf(id), (std::vector<int>{6, 9, 11, 13}));
}
