#include "screens/map/map_pick.h"

#include <gtest/gtest.h>

#include "model/countries.h"
#include "model/game_state.h"
#include "ui/map_layout.h"

namespace {

constexpr uint8_t World = 10, Europe = 1;

// Every country far off the map except the few a case places.
class MapPick : public ::testing::Test {
protected:
    void SetUp() override {
        InitCountries();
        InitRegionLinks();
        GameState.CountryCount = BuiltInCountryCount;
        for (int k = 1; k <= BuiltInCountryCount; ++k) {
            Countries[k].WorldPoint = Countries[k].RegionPoint = {5000, 5000};
            Countries[k].LabelPoint = {0, 0};
            Countries[k].Region = 2;
        }
    }
    void Place(uint8_t k, uint8_t region, TMapPoint world, TMapPoint regional, TMapPoint label = {0, 0}) {
        Countries[k].Region = region;
        Countries[k].WorldPoint = world;
        Countries[k].RegionPoint = regional;
        Countries[k].LabelPoint = label;
    }
};

TEST_F(MapPick, AClickCountsWithinTwentyOnBothAxesAndATieGoesToTheLaterCountry) {
    Place(5, Europe, {100, 100}, {300, 300});
    Place(7, Europe, {140, 100}, {230, 230}, {0, 0});
    Place(9, Europe, {400, 400}, {330, 330}, {200, 200});  // a label point away from its anchor
    Place(12, 2, {400, 100}, {200, 480});                  // another region
    struct Case {
        uint8_t view;
        int x, y;
        uint8_t want;
    };
    const Case cases[] = {
        {World, 80, 80, 5},    // exactly 20 on both axes
        {World, 79, 100, 0},   // 21
        {World, 100, 121, 0},  // 21
        {World, 120, 100, 7},  // the same distance from 5 and 7: the later country
        {World, 119, 100, 5},  // nearer to 5
        {World, 420, 420, 9},  {Europe, 300, 280, 5},
        {Europe, 220, 220, 7},  // 7's anchor and 9's label both hit: scored by the anchors, 7 is nearer
        {Europe, 180, 180, 9},  // 9's label point alone
        {Europe, 179, 200, 0},  // 21 from the label point
        {Europe, 200, 480, 0},  // 12's anchor is on another region's map
        {2, 200, 480, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountryAtClick(c.view, c.x, c.y), c.want) << int(c.view) << " at " << c.x << "," << c.y;
}

TEST_F(MapPick, ALinkCountsWithinFifteenAndOnlyWhereNoCountryIsHit) {
    const TRegionLink& link = RegionLinks[Europe][1];
    ASSERT_EQ(link.X, 12);
    ASSERT_EQ(link.Y, 353);
    struct Case {
        int x, y, want;
    };
    const Case cases[] = {{27, 353, 1}, {28, 353, 0}, {12, 338, 1}, {12, 337, 0}, {-3, 368, 1}};
    for (const Case& c : cases) EXPECT_EQ(RegionLinkAt(Europe, c.x, c.y), c.want) << c.x << "," << c.y;
    EXPECT_EQ(RegionLinkAt(World, 12, 353), 0) << "the world map has no links";
    EXPECT_EQ(RegionLinkAt(6, 326, 12), 2) << "Africa's second link";
}

TEST_F(MapPick, TheCrossShowsStrictlyInsideTheSquareNarrowOnTheWorldForMostCountries) {
    Place(5, Europe, {100, 100}, {300, 300}, {200, 200});
    Place(Russia, Europe, {300, 300}, {450, 100});
    ASSERT_TRUE(WideCursorCountries.test(Russia));
    ASSERT_FALSE(WideCursorCountries.test(5));
    struct Case {
        uint8_t view;
        int x, y;
        bool cross;
    };
    const Case cases[] = {
        {World, 104, 104, true},   {World, 105, 100, false}, {World, 100, 96, true},    {World, 319, 281, true},
        {World, 320, 300, false},  {Europe, 319, 300, true}, {Europe, 320, 300, false}, {Europe, 181, 219, true},
        {Europe, 180, 200, false}, {Europe, 27, 353, true},  {Europe, 28, 353, false},  {World, 27, 353, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrossCursorAt(c.view, c.x, c.y), c.cross) << int(c.view) << " at " << c.x << "," << c.y;
    // A click still counts where the narrow cross does not show.
    EXPECT_EQ(CountryAtClick(World, 120, 100), 5);
    for (int k : {26, 29, 39, 51, 83, 91}) EXPECT_TRUE(WideCursorCountries.test(size_t(k))) << k;
    EXPECT_EQ(WideCursorCountries.count(), 6u);
}

}  // namespace
