/*
 * Runs the generator into temporary folders and checks the files it leaves there, looking them up
 * by the game's own paths and decoding them again. The DataFolder fixture makes a run when a test
 * first asks for it and keeps it for the suite, so its tests share the files on disk. Sizes,
 * brightness and shapes are measured on run 0; run 1 is there to be compared with it. Order
 * matters in one place: the test of the tables overwrites two files of run 0, so the byte
 * comparison has to come before it.
 */
#include "data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game_files/names_file.h"
#include "game_files/score_table.h"
#include "model/missions.h"
#include "model/world.h"
#include "output.h"
#include "platform/picture_io.h"
#include "platform_base/paths.h"
#include "screen_pictures.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers have to check the
// existence or the size themselves. The stream buffer iterators copy raw bytes and skip no white
// space.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under root by its relative path.
std::map<std::string, std::vector<uint8_t>> Tree(const fs::path& root) {
    std::map<std::string, std::vector<uint8_t>> files;
    // Directories are passed over, so two trees that differ only in an empty folder compare as
    // equal.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
    return files;
}

// Runs of the whole generator into fresh folders, made when a test first asks for them and shared
// by the tests that run in the same process.
class DataFolder : public ::testing::Test {
protected:
    // The process id keeps test programs that run at the same time out of each other's folders.
    static fs::path Base() { return fs::temp_directory_path() / ("assetgen_data_" + std::to_string(::getpid())); }
    static const fs::path& Run(int which) {
        // An empty path marks a run that has not been made yet. The statics last as long as the
        // process, so a second call with the same number returns at once; which must be 0 or 1.
        static fs::path roots[2];
        fs::path& root = roots[which];
        if (root.empty()) {
            root = Base() / std::to_string(which);
            // Clears what an earlier process with the same id may have left. The generator keeps
            // tables it finds in place, so old ones would otherwise pass for new output.
            fs::remove_all(root);
            assetgen::OutputFolder out(root);
            assetgen::WriteDataFolder(out);
        }
        return root;
    }
    static void TearDownTestSuite() { fs::remove_all(Base()); }

    // The file as the game finds it: backslashes and the game's own letter case, resolved.
    static std::string GamePath(const std::string& gamePath) {
        // The first call generates run 0. The application folder stays set to it afterwards, and
        // the game's paths start with a backslash, so they can be appended as they are.
        platform::SetAppFolder(Run(0).string());
        return platform::ResolvePath(platform::AppFolder() + gamePath);
    }
};

// The bounds are in pixels and include both ends: TRAM.bmp passes at 74 x 33 and at 120 x 40, but
// not at 73 x 33.
struct NamedPicture {
    const char* path;  // as the game writes it
    int minWidth, minHeight, maxWidth, maxHeight;
};

// The pictures the screens load, with the room each has where it is drawn (equal bounds: the size
// the screen relies on).
const NamedPicture NamedPictures[] = {
    {"\\QLR\\SCR\\K1.BMP", 600, 552, 600, 552},
    {"\\QLR\\SCR\\K6.BMP", 600, 552, 600, 552},
    {"\\QLR\\SCR\\K10.BMP", 600, 552, 600, 552},
    {"\\QLR\\SCR\\K00.BMP", 180, 600, 200, 600},
    {"\\QLR\\SCR\\BERZA.BMP", 195, 34, 195, 34},
    {"\\QLR\\SCR\\TRAM.bmp", 74, 33, 120, 40},  // holds the clock window up to (73, 32)
    {"\\QLR\\SCR\\cupa.JPG", 800, 600, 800, 600},
    {"\\QLR\\SCR\\ramIGR2.bmp", 667, 135, 800, 200},  // round the portrait strip
    {"\\QLR\\SCR\\NEBO.jpg", 451, 285, 451, 285},
    {"\\QLR\\SCR\\COMram.JPG", 213, 93, 234, 123},
    {"\\QLR\\SCR\\COMram.jpg", 213, 93, 234, 123},
    {"\\QLR\\SCR\\alltank.BMP", 524, 200, 524, 236},
    {"\\QLR\\SCR\\VOSK.BMP", 524, 200, 524, 236},
    {"\\QLR\\SCR\\Abrams2.BMP", 524, 200, 524, 236},
    {"\\QLR\\SCR\\avio1.BMP", 524, 200, 524, 236},
    {"\\QLR\\SCR\\avojnik.BMP", 524, 200, 524, 236},
    {"\\QLR\\SCR\\WMD.BMP", 524, 200, 524, 236},
    {"\\QLR\\SCR\\techsec.BMP", 524, 200, 524, 236},
    {"\\QLR\\SCR\\CARGOBUY.BMP", 524, 150, 524, 175},
    {"\\QLR\\SCR\\BAZA1.JPG", 800, 600, 800, 600},
    {"\\QLR\\SCR\\POZADINA.JPG", 1, 1, 800, 600},
    {"\\QLR\\SCR\\ramComDep.BMP", 433, 126, 800, 152},
    {"\\QLR\\SCR\\FULL\\paris.bmp", 800, 600, 800, 600},
    {"\\QLR\\SCR\\FULL\\grad4.JPG", 770, 600, 800, 600},
    {"\\QLR\\SCR\\FULL\\MISSION.JPG", 800, 600, 800, 600},
    {"\\QLR\\SCR\\FULL\\NEBO1.JPG", 364, 253, 800, 600},
    {"\\QLR\\SCR\\full\\NEBOhel.JPG", 800, 600, 800, 600},
    {"\\QLR\\SCR\\FULL\\grad3.JPG", 800, 600, 800, 600},
    {"\\QLR\\SCR\\FULL\\GRAD2.JPG", 800, 600, 800, 600},
    {"\\QLR\\SCR\\full\\city4orvek.JPG", 800, 600, 800, 600},
    {"\\QLR\\SCR\\full\\ZEMazi.JPG", 800, 600, 800, 600},
    {"\\QLR\\SCR\\full\\skyOrvek.JPG", 800, 600, 800, 600},
    {"\\QLR\\SCR\\LABEL\\LOGO.BMP", 1, 1, 270, 210},
    {"\\QLR\\SCR\\LABEL\\lamV2L.BMP", 1, 1, 200, 600},
    {"\\QLR\\SCR\\LABEL\\igrLAM1.BMP", 40, 20, 135, 80},
    {"\\QLR\\SCR\\LABEL\\igrLAM2.BMP", 100, 50, 440, 185},
    {"\\QLR\\SCR\\LABEL\\RAMigr.BMP", 166, 152, 359, 203},  // round the card and the ratings
    {"\\QLR\\SCR\\LABEL\\RAMme.BMP", 13, 20, 200, 185},
    {"\\QLR\\SCR\\LABEL\\labESC.BMP", 400, 20, 800, 50},
    {"\\QLR\\SCR\\LABEL\\LUK.BMP", 150, 8, 260, 14},
    {"\\QLR\\SCR\\LABEL\\PRbox.BMP", 196, 94, 260, 130},
    {"\\QLR\\SCR\\LABEL\\PRlamD.BMP", 10, 540, 20, 550},
    {"\\QLR\\SCR\\LABEL\\PRlamL.BMP", 10, 540, 20, 550},
    {"\\QLR\\SCR\\LABEL\\lamH1.BMP", 190, 10, 195, 20},
    {"\\QLR\\SCR\\LOV\\GREENdolarM.BMP", 20, 10, 36, 20},
    {"\\QLR\\SCR\\lov\\GREENdolarM.BMP", 20, 10, 36, 20},
    {"\\QLR\\SCR\\LOV\\REDdolarM.BMP", 20, 10, 36, 20},
    {"\\QLR\\SCR\\LOV\\GREENdolar.BMP", 30, 14, 44, 24},
    {"\\QLR\\SCR\\lov\\greenDolar.BMP", 30, 14, 44, 24},
    {"\\QLR\\SCR\\LOV\\REDdolar.BMP", 30, 14, 44, 24},
    {"\\QLR\\SCR\\lov\\dol5000.JPG", 100, 40, 228, 120},
    {"\\QLR\\SCR\\LOV\\D100.JPG", 56, 56, 100, 100},  // quartered into a 25 x 25 box
    {"\\QLR\\SCR\\LOV\\bigDOL.JPG", 450, 155, 450, 155},
    {"\\QLR\\SCR\\LOV\\DOL10.JPG", 200, 40, 200, 65},  // rows at y 3 and 68 must not overlap
    {"\\QLR\\SCR\\LOV\\DOL100.JPG", 200, 40, 200, 65},
    {"\\QLR\\SCR\\LOV\\DOL1000.JPG", 200, 40, 200, 65},
    {"\\QLR\\SCR\\LOV\\DOL10000.JPG", 200, 40, 200, 65},
    {"\\QLR\\SCR\\LOV\\DOL100000.JPG", 200, 40, 200, 65},
    {"\\QLR\\SCR\\baz\\BZlabH.BMP", 74, 104, 320, 136},  // keeps the battle clock's window
    {"\\QLR\\SCR\\BAZ\\BZrmLEFT.BMP", 184, 435, 220, 460},
    {"\\QLR\\SCR\\BAZ\\BZrmRGT.BMP", 199, 415, 199, 415},
    {"\\QLR\\SCR\\BAZ\\bzTRAN.BMP", 120, 265, 120, 265},
    {"\\QLR\\SCR\\LET\\AV00.BMP", 110, 140, 110, 140},
    {"\\QLR\\SCR\\LET\\AV35.BMP", 110, 140, 110, 140},
    {"\\QLR\\SCR\\LET\\RAV55.BMP", 110, 140, 110, 140},
    {"\\QLR\\SCR\\LET\\RAV02.BMP", 110, 140, 110, 140},
    {"\\QLR\\SCR\\LET\\EN1.BMP", 40, 30, 98, 140},
    {"\\QLR\\SCR\\LET\\EN2.BMP", 40, 30, 98, 140},
    {"\\QLR\\SCR\\LET\\EN3.BMP", 40, 30, 98, 140},
    {"\\QLR\\SCR\\POR\\porCITY.JPG", 356, 240, 356, 240},
    {"\\QLR\\SCR\\POR\\porCITY2.JPG", 356, 240, 356, 240},
    {"\\QLR\\SCR\\POR\\porLAND.JPG", 356, 240, 356, 240},
    {"\\QLR\\SCR\\POR\\porSKY.JPG", 356, 240, 356, 240},
    {"\\HELP\\QHELPmap.bmp", 400, 300, 699, 525},
    {"\\HELP\\QHELPcom.bmp", 400, 300, 699, 525},
    {"\\HELP\\QHELPbuy.bmp", 400, 300, 699, 525},
    {"\\HELP\\QHELPstats.bmp", 400, 300, 699, 525},
};

TEST_F(DataFolder, EveryPictureTheScreensNameExistsDecodesAndFitsItsRoom) {
    for (const NamedPicture& p : NamedPictures) {
        SCOPED_TRACE(p.path);
        const std::string path = GamePath(p.path);
        // A missing file ends the whole test here, as there would be no bytes to decode; a wrong
        // size below is only recorded and the loop goes on to the next picture.
        ASSERT_TRUE(platform::FileExists(path));
        const platform::Surface picture = platform::DecodePicture(ReadBytes(path), p.path);
        EXPECT_GE(picture.Width(), p.minWidth);
        EXPECT_LE(picture.Width(), p.maxWidth);
        EXPECT_GE(picture.Height(), p.minHeight);
        EXPECT_LE(picture.Height(), p.maxHeight);
    }
    // All 36 pairs of digits are tried in both directions, 72 names in all: cargo 3 with escort 5
    // asks for AV35.BMP and RAV35.BMP. Only their existence is checked here; the test of the
    // formations looks at the pixels.
    for (int cargo = 0; cargo <= 5; ++cargo)
        for (int escort = 0; escort <= 5; ++escort)
            for (const char* way : {"AV", "RAV"}) {
                const std::string name =
                    "\\QLR\\SCR\\LET\\" + std::string(way) + std::to_string(cargo) + std::to_string(escort) + ".BMP";
                EXPECT_TRUE(platform::FileExists(GamePath(name))) << name;
            }
    // The picture list spells this folder in capitals. On a case-sensitive file system both
    // spellings have to lead to the files.
    EXPECT_TRUE(platform::FileExists(GamePath("\\help\\help.htm")));
    EXPECT_TRUE(platform::FileExists(GamePath("\\help\\submit.htm")));
}

TEST_F(DataFolder, WrittenPicturesAreThePaintedOnes) {
    // BMPs hold the painted pixels exactly; JPEGs decode to the painted size.
    for (const auto& picture : assetgen::ScreenPictures()) {
        SCOPED_TRACE(picture.path);
        // Painted afresh with the key colour the picture is registered with, so this also needs
        // paint to give the same pixels on each call.
        const platform::Surface painted = picture.paint(assetgen::art::KeyColour(picture.key));
        const platform::Surface file = platform::DecodePicture(ReadBytes(Run(0) / picture.path), picture.path);
        // JPEG compression is lossy, so a comparison of pixels would fail even for a correct file.
        if (picture.jpeg) {
            EXPECT_EQ(file.Width(), painted.Width());
            EXPECT_EQ(file.Height(), painted.Height());
        } else {
            EXPECT_TRUE(file == painted);
        }
    }
}

TEST_F(DataFolder, BattleClockWindowStaysClearInTheLabelFrame) {
    // In battle the frame lies at (483, 464) and the clock's window (491..556, 553..567) must show.
    const platform::Surface frame = platform::LoadPicture(GamePath("\\QLR\\SCR\\baz\\BZlabH.BMP"));
    // In the frame's own coordinates this is x 8..73 and y 89..103, both ends included. The
    // minimum size of 74 x 104 in the picture list is just enough to hold the last pixel, (73,
    // 103).
    for (int y = 553 - 464; y <= 567 - 464; ++y)
        for (int x = 491 - 483; x <= 556 - 483; ++x) ASSERT_EQ(frame.Pixel(x, y), platform::clWhite) << x << "," << y;
}

// The mean brightness (0..255) of a rectangle, and its darkest and brightest pixel.
struct Brightness {
    double mean = 0;
    // Both start at the opposite end of the scale, so the first pixel measured replaces them.
    int low = 255, high = 0;
};
// Right and Bottom are excluded, so {0, 587, 228, 600} covers 13 rows of 228 pixels. The rectangle
// must hold at least one pixel, because the mean is divided by the number of pixels.
Brightness Measure(const platform::Surface& s, const platform::TRect& r) {
    Brightness b;
    long sum = 0, n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const platform::TColor c = s.Pixel(x, y);
            // The weights add up to 1000, which keeps the result within 0..255 in whole numbers,
            // rounded down. Full yellow (255, 255, 0) gives 225930 / 1000 = 225.
            const int luma = (299 * c.R + 587 * c.G + 114 * c.B) / 1000;
            sum += luma, ++n;
            b.low = std::min(b.low, luma);
            b.high = std::max(b.high, luma);
        }
    b.mean = double(sum) / double(n);
    return b;
}

TEST_F(DataFolder, BackgroundsAreCalmWhereTheScreensWriteText) {
    struct Area {
        const char* path;
        platform::TRect rect;
        bool dark;  // dark for yellow or white text, else light for black text
    };
    const Area areas[] = {
        {"\\QLR\\SCR\\FULL\\paris.bmp", {20, 40, 160, 420}, true},    // the menu buttons' yellow captions
        {"\\QLR\\SCR\\FULL\\MISSION.JPG", {0, 264, 800, 585}, true},  // the briefing lines
        {"\\QLR\\SCR\\FULL\\grad4.JPG", {0, 0, 800, 585}, true},
        {"\\QLR\\SCR\\FULL\\grad4.JPG", {230, 585, 800, 600}, true},
        // The small dark credit lines of the mission list, the boss screen and the briefing.
        {"\\QLR\\SCR\\FULL\\grad4.JPG", {0, 587, 228, 600}, false},
        {"\\QLR\\SCR\\cupa.JPG", {0, 587, 228, 600}, false},
        {"\\QLR\\SCR\\FULL\\MISSION.JPG", {0, 587, 228, 600}, false},
        {"\\QLR\\SCR\\BAZA1.JPG", {0, 0, 395, 366}, true},
        {"\\QLR\\SCR\\K00.BMP", {0, 0, 200, 600}, true},
        {"\\QLR\\SCR\\FULL\\NEBO1.JPG", {0, 0, 364, 253}, false},  // black bold dialog text
        {"\\QLR\\SCR\\POR\\porCITY.JPG", {10, 28, 346, 154}, false},
        {"\\QLR\\SCR\\POR\\porCITY2.JPG", {10, 28, 346, 154}, false},
        {"\\QLR\\SCR\\POR\\porSKY.JPG", {10, 28, 346, 154}, false},
        {"\\QLR\\SCR\\alltank.BMP", {0, 0, 524, 236}, false},  // grid text over the category scenes
        {"\\QLR\\SCR\\VOSK.BMP", {0, 0, 524, 236}, false},
        {"\\QLR\\SCR\\Abrams2.BMP", {0, 0, 524, 236}, false},
        {"\\QLR\\SCR\\avio1.BMP", {0, 0, 524, 236}, false},
        {"\\QLR\\SCR\\avojnik.BMP", {0, 0, 524, 236}, false},
        {"\\QLR\\SCR\\WMD.BMP", {0, 0, 524, 236}, false},
        {"\\QLR\\SCR\\techsec.BMP", {0, 0, 524, 236}, false},
        {"\\QLR\\SCR\\CARGOBUY.BMP", {0, 0, 524, 175}, false},
    };
    for (const Area& a : areas) {
        SCOPED_TRACE(a.path);
        // Measured on the decoded file and not on the painted surface, so the changes that JPEG
        // compression makes count as well.
        const Brightness b = Measure(platform::LoadPicture(GamePath(a.path)), a.rect);
        // The mean judges the general tone and the extreme a single spot. A black area of 100 x
        // 100 with one white pixel has a mean of about 0.03 and passes the first limit, but its
        // high of 255 breaks the second.
        if (a.dark) {
            EXPECT_LT(b.mean, 70);
            EXPECT_LT(b.high, 150);  // no bright spot that would swallow a yellow letter
        } else {
            EXPECT_GT(b.mean, 170);
            EXPECT_GT(b.low, 120);  // no dark patch under black text
        }
    }
}

TEST(ScreenPictures, NoKeyedPictureUsesItsKeyInItsArt) {
    // Painted with a second key, a picture's art must stay the same and the key must move exactly
    // with the background: a pixel of the key colour in the art would stay put.
    const platform::TColor otherKey{1, 2, 3};
    int keyed = 0;
    for (const auto& picture : assetgen::ScreenPictures()) {
        if (picture.key == assetgen::art::Key::Opaque) continue;
        SCOPED_TRACE(picture.path);
        ++keyed;
        const platform::TColor key = assetgen::art::KeyColour(picture.key);
        const platform::Surface a = picture.paint(key), b = picture.paint(otherKey);
        // The loops below read both surfaces with the coordinates of the first, so equal sizes are
        // a condition for going on.
        ASSERT_EQ(a.Width(), b.Width());
        ASSERT_EQ(a.Height(), b.Height());
        int mismatches = 0, background = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x) {
                const bool isKey = a.Pixel(x, y) == key;
                background += isKey;
                // Art painted in the key colour is key in the first surface but does not turn into
                // otherKey in the second, which counts. Art that happens to use (1, 2, 3) counts
                // too, as it looks like background only in the second.
                if (isKey != (b.Pixel(x, y) == otherKey) || (!isKey && a.Pixel(x, y) != b.Pixel(x, y))) ++mismatches;
            }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(background, 0);  // a keyed picture that shows nothing through is keyed for no reason
        // For these pictures the key is taken from the bottom-left pixel, as the formation test
        // does below, so no art may cover that corner.
        if (picture.key == assetgen::art::Key::Corner) {
            EXPECT_EQ(a.Pixel(0, a.Height() - 1), key);
        }
    }
    // At least 76 pictures must have been examined. Without this floor the test would also pass if
    // every picture were marked opaque and skipped.
    EXPECT_GT(keyed, 75);  // the frames and the plane sprites
}

TEST_F(DataFolder, SameBytesOnEveryRun) {
    const auto a = Tree(Run(0)), b = Tree(Run(1));
    // With equal counts, finding each path of the first run in the second also proves that the
    // second has no extra files.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        const auto other = b.find(path);
        ASSERT_NE(other, b.end()) << path;
        EXPECT_TRUE(other->second == bytes) << path;
    }
}

TEST_F(DataFolder, TablesShipBlankAndTheGamesOwnCopiesAreKept) {
    const fs::path& root = Run(0);
    BuildWorld();
    int missions = 0;
    for (const TMission& mission : Missions) {
        // Entries numbered 0 are not counted, so the 31 expected below are the entries with a
        // number.
        if (mission.Number == 0) continue;
        ++missions;
        const fs::path table = root / "BIN/BAZ" / ("SK" + std::to_string(mission.ScoreTable) + ".OBJ");
        SCOPED_TRACE(table.string());
        const auto bytes = ReadBytes(table);
        // The size has to be checked first: a missing table reads as an empty vector, and all_of
        // is true for an empty range.
        ASSERT_EQ(bytes.size(), ScoreTableSize);
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t v) { return v == 0; }));
    }
    EXPECT_EQ(missions, 31);
    const StoredNames names = DecodeNameFile(ReadBytes(root / "BIN/BAZ/NAME.OBJ"));
    EXPECT_EQ(names.PlayerName.view(), "John Smith");
    EXPECT_EQ(names.AgencyName.view(), "Blue Eagle Inc.");
    EXPECT_EQ(ReadBytes(root / "BIN/BAZ/NAME.OBJ").size(), NameFileSize);

    // The player has played: a rerun over the folder writes nothing and keeps both files.
    const std::vector<uint8_t> played(ScoreTableSize, 7);
    const std::vector<uint8_t> renamed = EncodeNameFile({"Ann", "Owl Ltd."});
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the generator runs again. Opening it this way also empties the old file first.
        std::ofstream(root / "BIN/BAZ/SK105.OBJ", std::ios::binary)
            .write(reinterpret_cast<const char*>(played.data()), played.size());
    }
    {
        std::ofstream(root / "BIN/BAZ/NAME.OBJ", std::ios::binary)
            .write(reinterpret_cast<const char*>(renamed.data()), renamed.size());
    }
    assetgen::OutputFolder again(root);
    assetgen::WriteDataFolder(again);
    // Zero covers the whole folder: the unchanged pictures are not written again either, and not
    // just the two files changed above.
    EXPECT_EQ(again.Written(), 0);
    EXPECT_EQ(ReadBytes(root / "BIN/BAZ/SK105.OBJ"), played);
    EXPECT_EQ(ReadBytes(root / "BIN/BAZ/NAME.OBJ"), renamed);
}

}  // namespace

namespace {

// The sizes (in pixels) of the separate shapes of a sprite: 8-connected areas of non-key colour.
std::vector<int> ShapeSizes(const platform::Surface& s, platform::TColor key) {
    std::vector<int> sizes;
    // One flag per pixel, row by row. A pixel is marked when it is put on the list and not when it
    // is taken off; otherwise several neighbours could add it and it would be counted more than
    // once.
    std::vector<char> seen(size_t(s.Width()) * size_t(s.Height()), 0);
    auto index = [&](int x, int y) { return size_t(y) * size_t(s.Width()) + size_t(x); };
    for (int y0 = 0; y0 < s.Height(); ++y0)
        for (int x0 = 0; x0 < s.Width(); ++x0) {
            if (seen[index(x0, y0)] || s.Pixel(x0, y0) == key) continue;
            int size = 0;
            // A list of open pixels takes the place of recursion, so a large shape cannot use up
            // the call stack.
            std::vector<platform::TPoint> todo{{x0, y0}};
            seen[index(x0, y0)] = 1;
            while (!todo.empty()) {
                const platform::TPoint p = todo.back();
                todo.pop_back();
                ++size;
                // The diagonals belong to the neighbourhood: two pixels that touch only at a
                // corner form one shape of size 2. The centre itself is visited too, but is
                // already marked.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.X + dx, y = p.Y + dy;
                        // InBounds has to come first, since the index is not checked. For x = -1
                        // and y = 1 it would wrap round to the last pixel of row 0.
                        if (!s.InBounds(x, y) || seen[index(x, y)] || s.Pixel(x, y) == key) continue;
                        seen[index(x, y)] = 1;
                        todo.push_back({x, y});
                    }
            }
            sizes.push_back(size);
        }
    return sizes;
}

TEST_F(DataFolder, FormationsShowTheirCargoPlanesAndEscortsApartAndMirrorForTheReturn) {
    // The first digit counts the cargo planes (the large shapes), the second the escort aircraft.
    constexpr int LargeShape = 250;
    for (int cargo = 0; cargo <= 5; ++cargo)
        for (int escort = 0; escort <= 5; ++escort) {
            const std::string tail = std::to_string(cargo) + std::to_string(escort) + ".BMP";
            SCOPED_TRACE(tail);
            const platform::Surface out = platform::LoadPicture(GamePath("\\QLR\\SCR\\LET\\AV" + tail));
            const platform::Surface back = platform::LoadPicture(GamePath("\\QLR\\SCR\\LET\\RAV" + tail));
            // The background colour is read from the picture itself, at the bottom-left pixel. If
            // a plane covered that corner, its colour would be taken for the background.
            const platform::TColor key = out.Pixel(0, out.Height() - 1);
            EXPECT_EQ(back.Pixel(0, back.Height() - 1), key);
            const std::vector<int> sizes = ShapeSizes(out, key);
            if (cargo + escort == 0) {
                // This check is needed beside the next one, which an empty list would pass. The
                // marker must stay below 250 pixels so that it does not count as a cargo plane.
                EXPECT_FALSE(sizes.empty());  // a marker, so the flight still shows something
                EXPECT_TRUE(std::all_of(sizes.begin(), sizes.end(), [](int n) { return n < LargeShape; }));
                continue;
            }
            // A shape of 250 pixels counts as a cargo plane, one of 249 as an escort. Planes that
            // touch, even at a corner, merge into one shape: two joined cargo planes in AV21 would
            // give 1 large shape where 2 are expected.
            EXPECT_EQ(std::count_if(sizes.begin(), sizes.end(), [](int n) { return n >= LargeShape; }), cargo);
            EXPECT_EQ(std::count_if(sizes.begin(), sizes.end(), [](int n) { return n < LargeShape; }), escort);
            // Column x is compared with column width - 1 - x of the return picture: at a width of
            // 110, column 0 with 109 and column 54 with 55.
            for (int y = 0; y < out.Height(); ++y)
                for (int x = 0; x < out.Width(); ++x)
                    ASSERT_EQ(out.Pixel(x, y), back.Pixel(out.Width() - 1 - x, y)) << x << "," << y;
        }
}

}  // namespace
