#include "platform/picture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pixel_art.h"
#include "platform/bitmap.h"
#include "platform/picture_io.h"
#include "platform_base/files.h"
#include "temp_folder.h"

namespace {

using namespace platform;
using pixel_art::FromText;
using pixel_art::ToText;

class PictureCache : public TempFolderTest {
protected:
    std::string Path(const std::string& name) { return AppFolder() + "\\QLR\\SCR\\" + name; }
    void SetUp() override {
        TempFolderTest::SetUp();
        CreateFolders(AppFolder() + "\\QLR\\SCR");
    }
};

// A kept picture must never stand in for a file that changed on disk.
TEST_F(PictureCache, AFileWrittenAgainShowsItsNewPixels) {
    struct Case {
        const char* how;
        void (*write)(const std::string& path, const Surface& pixels);
    } cases[] = {
        {"through a temporary file renamed over it", [](const std::string& p, const Surface& s) { SaveBmp(p, s); }},
        {"in place, at the same size",
         [](const std::string& p, const Surface& s) {
             const std::vector<uint8_t> bytes = EncodeBmp(s);
             std::ofstream(ResolvePath(p), std::ios::binary | std::ios::trunc)
                 .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
             // As the game's own writers do after every write.
             ForgetFolderListings();
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = Path("PIC" + std::to_string(n++) + ".BMP");
        c.write(path, FromText({"rr", "rb"}));
        TBitmap first;
        first.LoadFromFile(path);
        EXPECT_EQ(ToText(first.Pixels()), (std::vector<std::string>{"rr", "rb"})) << c.how;
        c.write(path, FromText({"yy", "y#"}));
        TBitmap second;
        second.LoadFromFile(path);
        EXPECT_EQ(ToText(second.Pixels()), (std::vector<std::string>{"yy", "y#"})) << c.how;
        EXPECT_EQ(ToText(CachedPicture(path)->Pixels), (std::vector<std::string>{"yy", "y#"})) << c.how;
    }
}

// Bitmaps loaded from one file hold the kept picture's pixels, not copies of their own, and a bitmap
// drawn into changes neither the kept picture nor the other bitmaps.
TEST_F(PictureCache, ABitmapDrawnIntoLeavesTheKeptPictureAndTheOtherBitmaps) {
    const std::string path = Path("SHARED.BMP");
    SaveBmp(path, FromText({"rr", "rb"}));
    TBitmap first, second;
    first.LoadFromFile(path);
    second.LoadFromFile(path);
    const std::shared_ptr<const DecodedPicture> kept = CachedPicture(path);
    EXPECT_EQ(static_cast<const TBitmap&>(first).Pixels().Data(), kept->Pixels.Data()) << "held once";
    EXPECT_EQ(static_cast<const TBitmap&>(second).Pixels().Data(), kept->Pixels.Data()) << "held once";

    first.Canvas.Brush.Color = clYellow;
    first.Canvas.FillRect({0, 0, 1, 2});
    EXPECT_EQ(ToText(first.Pixels()), (std::vector<std::string>{"yr", "yb"}));
    EXPECT_EQ(ToText(second.Pixels()), (std::vector<std::string>{"rr", "rb"}));
    EXPECT_EQ(ToText(kept->Pixels), (std::vector<std::string>{"rr", "rb"}));
    TBitmap third;
    third.LoadFromFile(path);
    EXPECT_EQ(ToText(third.Pixels()), (std::vector<std::string>{"rr", "rb"}));
}

TEST_F(PictureCache, APictureIsDecodedOncePerScaleAndItsSizeReadOnce) {
    const std::string path = Path("CARD.JPG");
    SaveJpeg(path, FromText({"rrrrrrrr", "rrrrrrrr", "bbbbbbbb", "bbbbbbbb"}));
    const PictureCacheCounts before = PictureCacheStats();
    for (int i = 0; i < 3; ++i) {
        TBitmap bmp;
        bmp.Transparent = true;
        bmp.LoadFromFile(path, 2);
        EXPECT_FALSE(bmp.Transparent) << "a kept photograph still draws opaque";
        EXPECT_EQ(bmp.Width(), 4);
        PictureSize header;
        (void)CachedPictureAtScale(path, [&](PictureSize size) {
            header = size;
            return 2;
        });
        EXPECT_EQ(header, (PictureSize{8, 4}));
    }
    EXPECT_EQ(PictureCacheStats().Decodes - before.Decodes, 1u);
    TBitmap full;
    full.LoadFromFile(path);
    EXPECT_EQ(full.Width(), 8);
    EXPECT_EQ(PictureCacheStats().Decodes - before.Decodes, 2u) << "another scale is another picture";
}

// The screens ask for one file with more than one spelling (letter case, either slash): it is one
// picture, decoded once and held once. A file missing under two spellings is reported as each spells it.
TEST_F(PictureCache, OneFileUnderTwoSpellingsIsDecodedOnce) {
    SaveBmp(Path("TWICE.BMP"), FromText({"rb"}));
    const PictureCacheCounts before = PictureCacheStats();
    const std::shared_ptr<const DecodedPicture> first = CachedPicture(Path("TWICE.BMP"));
    const std::string spellings[] = {AppFolder() + "\\qlr\\scr\\twice.bmp", AppFolder() + "/QLR/Scr/Twice.Bmp",
                                     AppFolder() + "\\QLR/SCR\\TWICE.BMP"};
    for (const std::string& spelling : spellings) {
        EXPECT_EQ(CachedPicture(spelling), first) << spelling;
        TBitmap bmp;
        bmp.LoadFromFile(spelling);
        EXPECT_EQ(static_cast<const TBitmap&>(bmp).Pixels().Data(), first->Pixels.Data()) << spelling;
    }
    EXPECT_EQ(PictureCacheStats().Decodes - before.Decodes, 1u);

    for (const std::string name : {"Gone.BMP", "GONE.bmp", "Gone.BMP"}) {
        try {
            (void)CachedPicture(Path(name));
            ADD_FAILURE() << name << " loaded";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

// A paint that runs again must not read a bad file again: the failure is kept, with its words, while
// the file stays as it was (or stays missing); once a picture is written there, it is read.
TEST_F(PictureCache, AFailureIsKeptWhileTheFileStaysAsItWas) {
    const std::string broken = Path("BROKEN.BMP"), missing = Path("MISSING.BMP");
    MakeFile("QLR/SCR/BROKEN.BMP", "not a picture");
    for (const std::string& path : {broken, missing}) {
        const PictureCacheCounts before = PictureCacheStats();
        std::string first;
        for (int i = 0; i < 3; ++i) {
            try {
                (void)CachedPicture(path);
                ADD_FAILURE() << path << " loaded";
            } catch (const FileError& e) {
                if (i == 0) first = e.what();
                EXPECT_EQ(e.what(), first) << path;
                EXPECT_NE(first.find(FileNamePart(path)), std::string::npos) << first;
            }
        }
        EXPECT_EQ(PictureCacheStats().Hits - before.Hits, 2u) << "read once: " << path;
        SaveBmp(path, FromText({"r"}));
        EXPECT_EQ(ToText(CachedPicture(path)->Pixels), (std::vector<std::string>{"r"})) << path;
    }
}

// The side of a square picture that holds two fifths of the budget, a third and more: two are kept,
// a third pushes the first out.
constexpr int BigSide = [] {
    int s = 1;
    while (uint64_t(s + 1) * uint64_t(s + 1) * 4 * 5 <= PictureCacheBudgetBytes * 2) ++s;
    return s;
}();

TEST_F(PictureCache, KeptPixelsStayWithinTheBudgetDroppingTheOldestFirst) {
    constexpr int side = BigSide;
    static_assert(PictureCacheBudgetBytes / 3 < uint64_t(side) * side * 4);
    static_assert(PictureCacheBudgetBytes / 2 >= uint64_t(side) * side * 4);
    ForgetCachedPictures();
    for (int i = 0; i < 3; ++i) SaveBmp(Path("BIG" + std::to_string(i) + ".BMP"), Surface(side, side, clNavy));
    const PictureCacheCounts start = PictureCacheStats();
    for (int i = 0; i < 3; ++i) (void)CachedPicture(Path("BIG" + std::to_string(i) + ".BMP"));
    EXPECT_LE(PictureCacheStats().Bytes, PictureCacheBudgetBytes);
    EXPECT_EQ(PictureCacheStats().Decodes - start.Decodes, 3u);
    (void)CachedPicture(Path("BIG2.BMP"));
    (void)CachedPicture(Path("BIG1.BMP"));
    EXPECT_EQ(PictureCacheStats().Decodes - start.Decodes, 3u) << "the two newest are kept";
    (void)CachedPicture(Path("BIG0.BMP"));
    EXPECT_EQ(PictureCacheStats().Decodes - start.Decodes, 4u) << "the oldest was dropped";
    EXPECT_LE(PictureCacheStats().Bytes, PictureCacheBudgetBytes);
    ForgetCachedPictures();
    EXPECT_EQ(PictureCacheStats().Bytes, 0u);
}

// Room for a picture is made before it is decoded, so the pixels kept and those being decoded stay
// within the budget together: the oldest goes first, even when the new file then proves broken.
TEST_F(PictureCache, RoomIsMadeBeforeAPictureIsDecoded) {
    ForgetCachedPictures();
    for (int i = 0; i < 3; ++i) SaveBmp(Path("BIG" + std::to_string(i) + ".BMP"), Surface(BigSide, BigSide, clNavy));
    const std::weak_ptr<const DecodedPicture> oldest = CachedPicture(Path("BIG0.BMP"));
    const std::weak_ptr<const DecodedPicture> newer = CachedPicture(Path("BIG1.BMP"));
    ASSERT_FALSE(oldest.expired());
    // The third file's header is whole, its pixels cut short.
    const std::vector<uint8_t> bytes = ReadPictureFile(Path("BIG2.BMP"));
    MakeFile("QLR/SCR/BIG2.BMP", std::string(bytes.begin(), bytes.end() - 64));
    EXPECT_THROW((void)CachedPicture(Path("BIG2.BMP")), FileError);
    EXPECT_TRUE(oldest.expired()) << "dropped before the decoding";
    EXPECT_FALSE(newer.expired());
    ForgetCachedPictures();
}

}  // namespace
