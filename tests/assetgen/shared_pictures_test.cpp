/*
 * Checks that LoadSharedBitmaps fills the shared image lists and bitmaps from a generated folder,
 * and that it names a file it cannot find. Each test first lets ArtFolder point the application
 * folder at a temporary one, then has WriteSharedFiles put the pictures there, and only then
 * loads. The results land in globals, so a later load meets what an earlier one left in them.
 */
#include "ui/shared_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "art_folder.h"
#include "flags.h"
#include "output.h"
#include "platform/picture_io.h"
#include "platform_base/files.h"
#include "station_pictures.h"
#include "strips.h"

namespace {

// The strips and glyphs as the generator writes them, with a stand-in for the price list header.
void WriteSharedFiles(const ArtFolder& folder) {
    assetgen::OutputFolder out(folder.Root());
    assetgen::WriteStrips(out);
    for (const assetgen::ButtonGlyph& glyph : assetgen::ButtonGlyphs())
        out.Write(glyph.path, platform::EncodeBmp(glyph.picture));
    out.Write("QLR/SCR/BERZA.BMP", platform::EncodeBmp(platform::Surface(195, 34, platform::clNavy)));
    // Listings read before the files were written would not show them to the load that follows.
    platform::ForgetFolderListings();
}

}  // namespace

TEST(SharedPictures, LoadedFromTheGeneratedFolder) {
    ArtFolder folder;
    WriteSharedFiles(folder);
    LoadSharedBitmaps();

    EXPECT_EQ(SymbolImages.Count(), 20);
    EXPECT_EQ(BlastImages.Count(), 24);
    EXPECT_EQ(RankImages.Count(), 12);
    EXPECT_EQ(FlagImages.Count(), 119);
    EXPECT_EQ(ArrowImages.Count(), 4);
    EXPECT_EQ(StationImages.Count(), 5);
    EXPECT_EQ(SmallStationImages.Count(), 5);
    EXPECT_EQ(BlastImages.Width(), ExplosionFrameSize);
    EXPECT_TRUE(BlastImages.Masked());
    EXPECT_TRUE(StationImages.Masked());
    EXPECT_FALSE(FlagImages.Masked());

    EXPECT_EQ(CardBitmap.Width(), 74);
    EXPECT_EQ(CardBitmap.Height(), 104);
    EXPECT_TRUE(CardBitmap.Transparent);
    EXPECT_EQ(CardBitmap.TransparentColor(), platform::clPurple);
    EXPECT_EQ(FieldCardBitmap.Width(), 74);
    EXPECT_EQ(FieldCardBitmap.Height(), 104);
    EXPECT_EQ(ExchangeBitmap.Width(), 195);
    EXPECT_EQ(ExchangeBitmap.Height(), 34);
    const std::vector<assetgen::ButtonGlyph> glyphs = assetgen::ButtonGlyphs();
    // Relies on the order of ButtonGlyphs: the establish button first, the visit button second.
    EXPECT_EQ(EstablishButtonBitmap.Pixels(), glyphs[0].picture);
    EXPECT_EQ(VisitButtonBitmap.Pixels(), glyphs[1].picture);

    // A country's flag is image (flag number - 1): flag 11 is the union flag.
    platform::TBitmap flag;
    ASSERT_TRUE(FlagImages.GetBitmap(10, flag));
    EXPECT_EQ(flag.Pixels(), assetgen::DrawFlag(11));
    // Loading again replaces the images instead of adding to them.
    LoadSharedBitmaps();
    EXPECT_EQ(FlagImages.Count(), 119);
}

TEST(SharedPictures, AMissingFileStopsTheLoadAndIsNamed) {
    for (const char* missing :
         {"QLR/IL/MR_ZAS.BMP", "QLR/SCR/BT/btVISIT.BMP", "QLR/SCR/BERZA.BMP", "QLR/IL/MR_BAZEml.BMP"}) {
        SCOPED_TRACE(missing);
        // A new folder for each name, so exactly one file is missing at a time.
        ArtFolder folder;
        WriteSharedFiles(folder);
        std::filesystem::remove(platform::ResolvePath(platform::AppFolder() + "/" + missing));
        platform::ForgetFolderListings();
        try {
            LoadSharedBitmaps();
            // Reached only when the load did not throw; the failure is recorded and the loop goes
            // on.
            ADD_FAILURE() << "loaded without " << missing;
        } catch (const platform::FileError& e) {
            // Only the file's own name has to appear in the message, not its folder.
            EXPECT_NE(std::string(e.what()).find(platform::FileNamePart(missing)), std::string::npos) << e.what();
        }
    }
}
