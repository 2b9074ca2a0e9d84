#include "maps.h"

#include <gtest/gtest.h>

#include "model/countries.h"
#include "model/settings.h"
#include "platform/canvas.h"
#include "platform/picture_io.h"
#include "ui/map_layout.h"

namespace {
class MapPictures : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        InitCountries();
        InitRegionLinks();
        SetDefaultColours();
    }
};

std::string Join(const std::vector<std::string>& faults) {
    std::string all;
    for (const auto& f : faults) all += f + "\n";
    return all;
}
}  // namespace

// Every country is filled from its own points, as the map screen fills it, on the picture as the game
// loads it and again after the legend and the region links have been drawn into it.
TEST_P(MapPictures, EveryFillStaysInsideItsCountry) {
    const assetgen::MapPlan plan = assetgen::PlanMap(uint8_t(GetParam()));
    const auto bytes = platform::EncodeBmp(assetgen::PaintMap(plan, assetgen::BuildOwners(plan)));
    // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal added before a temporary string.
    platform::Surface picture =
        platform::DecodeBmp(bytes, std::string("K").append(std::to_string(GetParam())).append(".BMP"));
    ASSERT_EQ(picture.Width(), assetgen::MapWidth);
    ASSERT_EQ(picture.Height(), assetgen::MapHeight);
    const auto fresh = assetgen::CheckMapFills(plan, picture);
    EXPECT_TRUE(fresh.empty()) << Join(fresh);
    assetgen::DrawMapDecorations(plan, picture);
    const auto decorated = assetgen::CheckMapFills(plan, picture);
    EXPECT_TRUE(decorated.empty()) << Join(decorated);
}

// The check itself finds a leak: a gap cut into one country's border lets its fill run into the sea.
TEST(MapCheck, FindsABrokenBorder) {
    InitCountries();
    InitRegionLinks();
    const assetgen::MapPlan plan = assetgen::PlanMap(10);
    platform::Surface picture = assetgen::PaintMap(plan, assetgen::BuildOwners(plan));
    // Walk west from Chile's anchor to its coast and open the border there.
    const platform::TPoint chile = plan.anchors[54];
    int x = chile.X;
    while (picture.Pixel(x, chile.Y) != platform::clBlack) --x;
    picture.SetPixel(x, chile.Y, assetgen::CountryColour);
    const auto faults = assetgen::CheckMapFills(plan, picture);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("country 54"), std::string::npos) << faults.front();
}

// The sea and the land of no country use colours that no political state or attitude band uses, so a
// fill that leaks is seen.
TEST(MapColours, SeaAndUnclaimedLandDifferFromEveryFill) {
    SetDefaultColours();
    for (const platform::TColor c : {assetgen::SeaColour, assetgen::UnclaimedColour}) {
        for (const auto v : Settings.StateColours) EXPECT_NE(v, c);
        for (int b = 1; b <= 3; ++b) EXPECT_NE(Settings.BandColours[b], c);
        EXPECT_NE(c, platform::clBlack);
    }
}

INSTANTIATE_TEST_SUITE_P(AllMaps, MapPictures, ::testing::Values(1, 2, 3, 4, 5, 6, 10));

// On every region map each country's name, flag, level bar and icons stay readable: inside the picture,
// apart from the other countries', clear of the legend and the links; the links and labels stay clickable.
class RegionPoints : public ::testing::TestWithParam<int> {};

TEST_P(RegionPoints, LeaveEveryNameReadableAndEveryLinkClickable) {
    InitCountries();
    InitRegionLinks();
    const auto faults = assetgen::CheckMapPoints(uint8_t(GetParam()));
    EXPECT_TRUE(faults.empty()) << Join(faults);
}

INSTANTIATE_TEST_SUITE_P(AllRegions, RegionPoints, ::testing::Values(1, 2, 3, 4, 5, 6));

// Travel distances to Russia are measured from a point of its own: the world map's Russia must hold it.
TEST(MapCheck, RussiasDistancePointLiesInRussia) {
    InitCountries();
    InitRegionLinks();
    const assetgen::MapPlan plan = assetgen::PlanMap(10);
    platform::Surface picture = assetgen::PaintMap(plan, assetgen::BuildOwners(plan));
    platform::TCanvas canvas(&picture);
    canvas.Brush.Color = platform::TColor{1, 2, 3};
    canvas.FloodFill(plan.anchors[26].X, plan.anchors[26].Y, platform::clBlack, platform::fsBorder);
    EXPECT_EQ(picture.Pixel(408, 151), (platform::TColor{1, 2, 3}));
}
