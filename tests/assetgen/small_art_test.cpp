#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "art_folder.h"
#include "flags.h"
#include "maps.h"
#include "model/countries.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "output.h"
#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "platform/picture_io.h"
#include "platform_base/files.h"
#include "station_pictures.h"
#include "strips.h"
#include "unit_pictures.h"

using platform::TColor;

namespace {

constexpr TColor Purple{128, 0, 128};
constexpr TColor Magenta{255, 0, 255};

int CountColour(const platform::Surface& s, TColor c) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) n += s.Pixel(x, y) == c;
    return n;
}

// The key pixels of an area that cannot be reached from its edge through key pixels: a key colour
// inside the art, which would show as a hole.
int EnclosedKeyPixels(const platform::Surface& s, platform::TRect area, TColor key) {
    const int w = area.Width(), h = area.Height();
    std::vector<uint8_t> reached(size_t(w * h), 0);
    std::vector<platform::TPoint> todo;
    auto isKey = [&](int x, int y) { return s.Pixel(area.Left + x, area.Top + y) == key; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && isKey(x, y)) {
                reached[size_t(y * w + x)] = 1;
                todo.push_back({x, y});
            }
    while (!todo.empty()) {
        const platform::TPoint p = todo.back();
        todo.pop_back();
        for (const platform::TPoint d : {platform::TPoint{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int x = p.X + d.X, y = p.Y + d.Y;
            if (x < 0 || y < 0 || x >= w || y >= h || reached[size_t(y * w + x)] || !isKey(x, y)) continue;
            reached[size_t(y * w + x)] = 1;
            todo.push_back({x, y});
        }
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) enclosed += isKey(x, y) && !reached[size_t(y * w + x)];
    return enclosed;
}

// The strip as the game reads it: written as a BMP file and loaded back.
platform::Surface AsWritten(const platform::Surface& s) { return platform::DecodeBmp(platform::EncodeBmp(s), "strip"); }

void BuildCatalogue() {
    InitUnitClasses();
    InitUnitCatalogue();
}

}  // namespace

TEST(Strips, EachStripHoldsTheCellsItsImageListCuts) {
    for (const assetgen::StripSpec& spec : assetgen::StripSpecs()) {
        SCOPED_TRACE(spec.path);
        platform::TBitmap strip;
        strip.Pixels() = AsWritten(assetgen::DrawStrip(spec));
        // Cells are one pixel apart and nothing lies beyond the last one.
        EXPECT_EQ(strip.Width(), spec.columns * (spec.cellWidth + 1) - 1);
        EXPECT_EQ(strip.Height(), spec.rows * (spec.cellHeight + 1) - 1);
        platform::TImageList list(spec.cellWidth, spec.cellHeight, spec.masked);
        list.AddStrip(strip, spec.columns, spec.rows, spec.masked ? std::optional<TColor>(spec.key) : std::nullopt);
        ASSERT_EQ(list.Count(), spec.columns * spec.rows);
        // Every image is a picture of its own: no two cells alike (the flag strip's two spare cells aside).
        std::vector<platform::Surface> images;
        for (int i = 0; i < list.Count(); ++i) {
            platform::TBitmap cell;
            ASSERT_TRUE(list.GetBitmap(i, cell));
            images.push_back(cell.Pixels());
        }
        for (size_t a = 0; a < images.size(); ++a)
            for (size_t b = a + 1; b < images.size(); ++b) {
                if (spec.cellWidth == assetgen::FlagWidth && assetgen::IsPlaceholderFlag(int(a) + 1) &&
                    assetgen::IsPlaceholderFlag(int(b) + 1))
                    continue;
                EXPECT_FALSE(images[a] == images[b]) << "images " << a << " and " << b;
            }
        if (spec.masked) {
            for (int i = 0; i < list.Count(); ++i) {
                int opaque = 0;
                for (int y = 0; y < spec.cellHeight; ++y)
                    for (int x = 0; x < spec.cellWidth; ++x) opaque += list.Opaque(i, x, y);
                EXPECT_GT(opaque, 0) << "image " << i << " is all mask";
                EXPECT_LT(opaque, spec.cellWidth * spec.cellHeight) << "image " << i << " has no transparent pixel";
            }
        }
    }
}

TEST(Strips, KeysOnlyWhereThePictureIsTransparent) {
    for (const assetgen::StripSpec& spec : assetgen::StripSpecs()) {
        SCOPED_TRACE(spec.path);
        const platform::Surface strip = AsWritten(assetgen::DrawStrip(spec));
        if (spec.masked) {
            for (int j = 0; j < spec.rows; ++j)
                for (int i = 0; i < spec.columns; ++i) {
                    const platform::TRect cell = platform::Bounds(i * (spec.cellWidth + 1), j * (spec.cellHeight + 1),
                                                                  spec.cellWidth, spec.cellHeight);
                    EXPECT_EQ(EnclosedKeyPixels(strip, cell, spec.key), 0) << "cell " << i << "," << j;
                }
        } else {
            // Symbols and rank marks are copied into the card, whose transparent colour is purple.
            EXPECT_EQ(CountColour(strip, Purple), 0);
        }
    }
}

TEST(Strips, ArrowsStandOnTheRegionMapSeaWithoutPureBlack) {
    const platform::Surface strip = AsWritten(assetgen::ArrowStrip());
    EXPECT_EQ(CountColour(strip, platform::clBlack), 0);
    for (int i = 0; i < 4; ++i)
        for (const platform::TPoint corner : {platform::TPoint{0, 0}, {19, 0}, {0, 19}, {19, 19}})
            EXPECT_EQ(strip.Pixel(i * 21 + corner.X, corner.Y), assetgen::SeaColour) << "arrow " << i;
    // Images 0..3 point left, up, right, down: the head, the widest part, lies on the side pointed to.
    for (int i = 0; i < 4; ++i) {
        std::vector<int> across(20, 0);  // arrow pixels per column (left, right) or per row (up, down)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (strip.Pixel(i * 21 + x, y) != assetgen::SeaColour) ++across[size_t(i % 2 == 0 ? x : y)];
        const int widest = int(std::max_element(across.begin(), across.end()) - across.begin());
        if (i < 2)
            EXPECT_LE(widest, 8) << "arrow " << i;
        else
            EXPECT_GE(widest, 11) << "arrow " << i;
    }
}

TEST(Strips, RankMarksCountTheLevelOnTheSideColour) {
    const platform::Surface strip = AsWritten(assetgen::RankStrip());
    for (int side = 0; side < 2; ++side)
        for (int level = 0; level < 6; ++level) {
            SCOPED_TRACE("side " + std::to_string(side) + " level " + std::to_string(level));
            const int left = level * 16, top = side * 32;
            EXPECT_EQ(strip.Pixel(left, top), side == 0 ? platform::clBlue : platform::clRed);
            // Count the marks down the middle column: runs of non-ground pixels.
            int marks = 0;
            bool inMark = false;
            const TColor ground = strip.Pixel(left, top);
            for (int y = 0; y < 31; ++y) {
                const bool mark = strip.Pixel(left + 7, top + y) != ground;
                marks += mark && !inMark;
                inMark = mark;
            }
            EXPECT_EQ(marks, level);
        }
}

TEST(Flags, EveryCountryHasItsOwnFlagUnderItsNumber) {
    InitCountries();
    std::map<int, int> countryOfFlag;
    for (int c = 1; c <= BuiltInCountryCount; ++c) {
        const int flag = Countries[size_t(c)].Flag;
        SCOPED_TRACE(std::string(Countries[size_t(c)].Name.view()));
        EXPECT_EQ(assetgen::FlagCountry(flag), Countries[size_t(c)].Name.view());
        EXPECT_FALSE(assetgen::IsPlaceholderFlag(flag));
        EXPECT_TRUE(countryOfFlag.emplace(flag, c).second) << "flag " << flag << " used twice";
    }
    // The strip's two cells that no country shows keep the placeholder.
    EXPECT_TRUE(assetgen::IsPlaceholderFlag(37));
    EXPECT_TRUE(assetgen::IsPlaceholderFlag(119));
    // Players tell the countries apart by their flags: no two are drawn alike.
    std::vector<std::pair<int, platform::Surface>> drawn;
    for (const auto& [flag, country] : countryOfFlag) drawn.emplace_back(flag, assetgen::DrawFlag(flag));
    for (size_t a = 0; a < drawn.size(); ++a) {
        EXPECT_EQ(drawn[a].second.Width(), assetgen::FlagWidth);
        EXPECT_EQ(drawn[a].second.Height(), assetgen::FlagHeight);
        for (size_t b = a + 1; b < drawn.size(); ++b)
            EXPECT_FALSE(drawn[a].second == drawn[b].second) << "flags " << drawn[a].first << " and " << drawn[b].first;
    }
}

TEST(UnitPictures, EveryCatalogueUnitFindsItsPictureWhereTheGameLooks) {
    BuildCatalogue();
    ArtFolder folder;
    assetgen::OutputFolder out(folder.Root());
    assetgen::WriteUnitPictures(out);
    platform::ForgetFolderListings();

    std::set<std::string> distinct;
    int units = 0;
    for (int id = 1; id <= HighestUnitId; ++id) {
        const TUnitRecord& unit = UnitCatalogue[size_t(id)];
        if (unit.Id == 0) continue;
        ++units;
        SCOPED_TRACE("unit " + std::to_string(id));
        // The game's own spelling: an empty folder gives a doubled separator, folders differ in case.
        const std::string path = platform::AppFolder() + "\\QLR\\ROB\\" + std::string(unit.PictureFolder.view()) +
                                 "\\" + std::string(unit.PictureFile.view()) + ".bin";
        ASSERT_TRUE(platform::FileExists(path)) << path;
        std::string key = platform::ResolvePath(path);
        distinct.insert(key);
    }
    EXPECT_EQ(units, DefinedUnitCount);
    // Units that share a picture file share one file; nothing else lies in the folder but BLANK.bin.
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Root() / "QLR" / "ROB"))
        files += entry.is_regular_file();
    EXPECT_EQ(files, int(distinct.size()) + 1);
    EXPECT_TRUE(platform::FileExists(platform::AppFolder() + "\\QLR\\ROB\\BLANK.bin"));
}

TEST(UnitPictures, SizesAndNoCardKeyColour) {
    BuildCatalogue();
    std::vector<platform::Surface> bosses;
    for (int id = 1; id <= HighestUnitId; ++id) {
        const TUnitRecord& unit = UnitCatalogue[size_t(id)];
        if (unit.Id == 0) continue;
        SCOPED_TRACE("unit " + std::to_string(id));
        const std::vector<uint8_t> jpeg = assetgen::EncodeUnitPicture(assetgen::DrawUnitPicture(unit));
        const platform::Surface picture = platform::DecodeJpeg(jpeg, "unit picture");
        const int size = id <= CharacterCount ? assetgen::BossPictureSize : assetgen::UnitPictureSize;
        EXPECT_EQ(picture.Width(), size);
        EXPECT_EQ(picture.Height(), size);
        // Screens decode pictures whole, at half size (cards of bosses) and at a quarter (strips, icons).
        for (const int scale : {1, 2, 4})
            EXPECT_EQ(CountColour(platform::DecodeJpeg(jpeg, "unit picture", scale), Purple), 0);
        if (id <= CharacterCount) bosses.push_back(picture);
    }
    ASSERT_EQ(bosses.size(), 13u);
    // Boss portraits are faces of their own: each differs clearly from every other.
    for (size_t a = 0; a < bosses.size(); ++a)
        for (size_t b = a + 1; b < bosses.size(); ++b) {
            int differing = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x) {
                    const TColor p = bosses[a].Pixel(x, y), q = bosses[b].Pixel(x, y);
                    differing += std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B) > 60;
                }
            EXPECT_GT(differing, 1000) << "bosses " << a + 1 << " and " << b + 1;
        }
    const std::vector<uint8_t> blankJpeg = assetgen::EncodeUnitPicture(assetgen::DrawBlankPicture());
    const platform::Surface blank = platform::DecodeJpeg(blankJpeg, "BLANK");
    EXPECT_EQ(blank.Width(), 50);
    EXPECT_EQ(blank.Height(), 50);
    for (const int scale : {1, 2, 4})
        EXPECT_EQ(CountColour(platform::DecodeJpeg(blankJpeg, "BLANK", scale), Purple), 0);
}

TEST(UnitPictures, UnitsOfOneSubTypeStillDiffer) {
    BuildCatalogue();
    // The fighters, for example: one silhouette, but no two pictures the same.
    std::vector<platform::Surface> fighters;
    for (int id = 1; id <= HighestUnitId; ++id)
        if (UnitCatalogue[size_t(id)].Id != 0 && UnitTypeCode(UnitCatalogue[size_t(id)]) == 35)
            fighters.push_back(assetgen::DrawUnitPicture(UnitCatalogue[size_t(id)]));
    ASSERT_GT(fighters.size(), 10u);
    for (size_t a = 0; a < fighters.size(); ++a)
        for (size_t b = a + 1; b < fighters.size(); ++b) EXPECT_FALSE(fighters[a] == fighters[b]) << a << " " << b;
}

TEST(StationPictures, SixPicturesOfTheirSizeAndGlyphsWithABottomLeftKey) {
    std::vector<platform::Surface> stations;
    for (int type : {1, 2, 3, 4, 5, 20}) {
        // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on a literal added before a temporary string.
        SCOPED_TRACE(std::string("B").append(std::to_string(type)));
        stations.push_back(platform::DecodeJpeg(platform::EncodeJpeg(assetgen::DrawStationPicture(type), 90), "B"));
        EXPECT_EQ(stations.back().Width(), assetgen::StationPictureWidth);
        EXPECT_EQ(stations.back().Height(), assetgen::StationPictureHeight);
    }
    for (size_t a = 0; a < stations.size(); ++a)
        for (size_t b = a + 1; b < stations.size(); ++b) EXPECT_FALSE(stations[a] == stations[b]);
    // Cell, House, Building, Complex, Base: each stands out of the sky more than the one before.
    // The sky is one colour per row, so a pixel unlike its row's first pixel belongs to a building.
    auto builtUp = [](const platform::Surface& s) {
        int n = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < s.Width(); ++x) {
                const TColor p = s.Pixel(x, y), sky = s.Pixel(0, y);
                n += std::abs(p.R - sky.R) + std::abs(p.G - sky.G) + std::abs(p.B - sky.B) > 40;
            }
        return n;
    };
    for (size_t type = 1; type < 5; ++type)
        EXPECT_GT(builtUp(stations[type]), builtUp(stations[type - 1]) * 11 / 10) << "B" << type + 1;

    const std::vector<assetgen::ButtonGlyph> glyphs = assetgen::ButtonGlyphs();
    ASSERT_EQ(glyphs.size(), 6u);
    std::set<std::string> names;
    for (const assetgen::ButtonGlyph& glyph : glyphs) {
        SCOPED_TRACE(glyph.path);
        names.insert(glyph.path);
        const platform::Surface s = AsWritten(glyph.picture);
        // A speed button takes its transparent colour from the bottom-left pixel.
        EXPECT_EQ(s.Pixel(0, s.Height() - 1), Magenta);
        EXPECT_EQ(EnclosedKeyPixels(s, s.BoundsRect(), Magenta), 0);
        EXPECT_GT(s.Width() * s.Height() - CountColour(s, Magenta), s.Width() * s.Height() / 2);
        // It fits the 114 x 35 action button.
        EXPECT_LE(s.Width(), 110);
        EXPECT_LE(s.Height(), 31);
    }
    EXPECT_EQ(names.size(), glyphs.size());
    EXPECT_EQ(names.count("QLR/SCR/BT/btESTABLISH.BMP"), 1u);
    EXPECT_EQ(names.count("QLR/SCR/BT/btVISIT.BMP"), 1u);
}

TEST(SmallArt, SameBytesOnEveryRun) {
    BuildCatalogue();
    for (const assetgen::StripSpec& spec : assetgen::StripSpecs())
        EXPECT_EQ(platform::EncodeBmp(assetgen::DrawStrip(spec)), platform::EncodeBmp(assetgen::DrawStrip(spec)))
            << spec.path;
    for (const int id : {1, 13, 41, 95, 251, 392, 507, 592})
        EXPECT_EQ(platform::EncodeJpeg(assetgen::DrawUnitPicture(UnitCatalogue[size_t(id)])),
                  platform::EncodeJpeg(assetgen::DrawUnitPicture(UnitCatalogue[size_t(id)])))
            << "unit " << id;
}
