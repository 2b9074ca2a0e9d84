/*
 * Checks how pictures get into and out of memory: BMP and JPEG data decoded from bytes or files,
 * bad or oversized input refused with a FileError naming the file, strips cut into image lists,
 * and bitmaps resized. Bytes come either from HandBmp, which writes a BMP field by field so that
 * the decoder is not tested against its own encoder, or from the library's encoders, sometimes
 * altered at a known offset afterwards. Results are mostly compared as text, one letter a pixel,
 * through FromText and ToText. The tests of class PictureFiles go through real files and path
 * lookup; the others stay in memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "pixel_art.h"
#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "platform/picture_io.h"
#include "platform_base/files.h"
#include "temp_folder.h"

namespace {

using namespace platform;
using pixel_art::FromText;
using pixel_art::ToText;

// A BMP file built by hand: BITMAPINFOHEADER, palette, rows padded to four bytes.
std::vector<uint8_t> HandBmp(int w, int h, int bits, const std::vector<uint32_t>& palette,
                             const std::vector<std::vector<uint8_t>>& rowsBottomUp, bool topDown = false,
                             uint32_t compression = 0, const std::vector<uint32_t>& masks = {}) {
    std::vector<uint8_t> out;
    // Appends the low n bytes of v, lowest first, as BMP fields are stored: le(54, 4) gives 54, 0,
    // 0, 0.
    auto le = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    // The pixels start after 14 bytes of file header, 40 of info header, and four for each mask
    // and palette entry. The 3 x 2 picture with six colours has its pixels at 54 + 24 = 78. The
    // fields below must add up to the same 54 bytes, or every offset after them shifts.
    const uint32_t offset = 54 + uint32_t(masks.size()) * 4 + uint32_t(palette.size()) * 4;
    out.push_back('B');
    out.push_back('M');
    // The file size field stays 0, so a picture built here decodes only if the decoder does not
    // rely on it.
    le(0, 4);
    le(0, 4);
    le(offset, 4);
    le(40, 4);
    le(uint32_t(w), 4);
    // A negative height marks rows stored from the top down; the cast keeps its two's complement
    // bits.
    le(uint32_t(topDown ? -h : h), 4);
    le(1, 2);
    le(uint32_t(bits), 2);
    le(compression, 4);
    le(0, 4);
    le(2835, 4);
    le(2835, 4);
    le(uint32_t(palette.size()), 4);
    le(0, 4);
    for (uint32_t m : masks) le(m, 4);
    for (uint32_t c : palette) le(c, 4);  // 0x00RRGGBB as B, G, R, 0
    // Each row is taken by value so that the padding stays out of the caller's data. Three pixels
    // of 24 bits are 9 bytes and become 12.
    for (auto row : rowsBottomUp) {
        while (row.size() % 4) row.push_back(0);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

TEST(Pictures, BmpOfEveryDepthDecodes) {
    // Every case holds the same 3 x 2 picture: top row red, white, blue; bottom row black, yellow, lime.
    const std::vector<std::string> want = {"r.b", "#y?"};
    const uint32_t red = 0xFF0000, white = 0xFFFFFF, blue = 0x0000FF, black = 0, yellow = 0xFFFF00, lime = 0x00FF00;
    // The position in this list is the pixel value: the 4-bit row 0x04, 0x50 reads as 0, 4, 5 from
    // the high half of each byte, which is black, yellow, lime.
    const std::vector<uint32_t> pal = {black, red, white, blue, yellow, lime};
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    } cases[] = {
        {"4 bits", HandBmp(3, 2, 4, pal, {{0x04, 0x50}, {0x12, 0x30}})},
        {"8 bits", HandBmp(3, 2, 8, pal, {{0, 4, 5}, {1, 2, 3}})},
        {"24 bits bottom-up",
         HandBmp(3, 2, 24, {}, {{0, 0, 0, 0, 255, 255, 0, 255, 0}, {0, 0, 255, 255, 255, 255, 255, 0, 0}})},
        {"24 bits top-down",
         HandBmp(3, 2, 24, {}, {{0, 0, 255, 255, 255, 255, 255, 0, 0}, {0, 0, 0, 0, 255, 255, 0, 255, 0}}, true)},
        {"32 bits",
         HandBmp(3, 2, 32, {},
                 {{0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 0, 0}, {0, 0, 255, 0, 255, 255, 255, 0, 255, 0, 0, 0}})},
        {"16 bits 5-5-5",
         HandBmp(3, 2, 16, {}, {{0x00, 0x00, 0xE0, 0x7F, 0xE0, 0x03}, {0x00, 0x7C, 0xFF, 0x7F, 0x1F, 0x00}})},
        {"16 bits 5-6-5 bit fields",
         HandBmp(3, 2, 16, {}, {{0x00, 0x00, 0xE0, 0xFF, 0xE0, 0x07}, {0x00, 0xF8, 0xFF, 0xFF, 0x1F, 0x00}}, false, 3,
                 {0xF800, 0x07E0, 0x001F})},
    };
    for (const Case& c : cases) {
        // In the 16-bit cases the largest channel value must widen to a full 255, or the colours
        // would differ from those of the 24-bit cases. Stored E0 7F is 0x7FE0, red 31 and green
        // 31, so yellow; with the 5-6-5 masks the same yellow is 0xFFE0.
        const Surface s = DecodePicture(c.file, c.what);
        ASSERT_EQ(s.Width(), 3) << c.what;
        ASSERT_EQ(s.Height(), 2) << c.what;
        EXPECT_EQ(ToText(s), want) << c.what;
        // ToText has no letter for lime and gives "?", so this pixel is compared by its colour.
        EXPECT_EQ(s.Pixel(2, 1), clLime) << c.what;
    }
    // 1 bit: two colours, bits from the high end of each byte.
    const Surface mono = DecodePicture(HandBmp(3, 2, 1, {black, white}, {{0b01000000}, {0b10100000}}), "1 bit");
    // The bottom row comes first in the data: 0b01000000 gives black, white, black, and 0b10100000
    // above it white, black, white.
    EXPECT_EQ(ToText(mono), (std::vector<std::string>{".#.", "#.#"}));
}

TEST(Pictures, DamagedOrUnknownFilesAreRefusedByName) {
    const std::vector<uint8_t> good = HandBmp(3, 2, 8, {0, 0xFFFFFF}, {{0, 1, 0}, {1, 0, 1}});
    // The last row is three pixels and one byte of padding, so taking three bytes off loses two
    // real pixels and not just the padding.
    std::vector<uint8_t> cut(good.begin(), good.end() - 3);
    std::vector<uint8_t> rle = good;
    // Byte 30 is the low byte of the compression field: 14 bytes of file header and 16 into the
    // info header.
    rle[30] = 1;  // RLE8
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    // This begins with JPEG markers and ends right after a segment length, so it looks like a JPEG
    // but holds no picture.
    const std::vector<uint8_t> badJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 2};
    // The first element names std::pair so that the type is known and the others can be plain
    // braces.
    for (const auto& [name, bytes] :
         {std::pair{"cut.bmp", cut}, {"rle.bmp", rle}, {"text.bmp", text}, {"bad.jpg", badJpeg}}) {
        try {
            DecodePicture(bytes, name);
            ADD_FAILURE() << name << " decoded";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

// A header may not ask for more pixels than any picture of the game holds, nor a height whose
// negation overflows: each is refused naming the file, before any pixel is allocated or decoded.
TEST(Pictures, OversizedOrOverflowingHeadersAreRefusedByName) {
    const int side = 4097;  // side x side is just above the bound
    // All the rows are really there, 513 bytes each before padding, so the file cannot be refused
    // for being cut short, only for its size.
    const std::vector<std::vector<uint8_t>> blankRows(side, std::vector<uint8_t>((side + 7) / 8, 0));
    const std::vector<uint8_t> bigBmp = HandBmp(side, side, 1, {0, 0xFFFFFF}, blankRows);
    std::vector<uint8_t> minHeight = HandBmp(1, 1, 24, {}, {{1, 2, 3}});
    // The height is at bytes 22 to 25, lowest first, so 0x80 in the last one makes 0x80000000.
    minHeight[22] = 0, minHeight[23] = 0, minHeight[24] = 0, minHeight[25] = 0x80;  // height -2^31
    // A small JPEG whose frame header claims side x side.
    std::vector<uint8_t> bigJpeg = EncodeJpeg(FromText({"#."}));
    const uint8_t frameMarker[] = {0xFF, 0xC0};
    const auto frame = std::search(bigJpeg.begin(), bigJpeg.end(), std::begin(frameMarker), std::end(frameMarker));
    // The writes below go through this iterator, so the test must stop here if the marker was not
    // found.
    ASSERT_NE(frame, bigJpeg.end());
    // Counted from the marker, two bytes of marker, two of length and one of precision come first,
    // then height at 5 and width at 7. JPEG stores the high byte first: 4097 is 0x10, 0x01.
    for (int at : {5, 7}) frame[at] = uint8_t(side >> 8), frame[at + 1] = uint8_t(side);
    for (const auto& [name, bytes] : {std::pair{"big.bmp", bigBmp}, {"min.bmp", minHeight}, {"big.jpg", bigJpeg}}) {
        // The decoding asks for quarter scale, at which the big JPEG would be only 1025 x 1025:
        // the size in the header decides, not the size asked for.
        for (const bool headerOnly : {true, false}) {
            try {
                if (headerOnly)
                    ReadPictureSize(bytes, name);
                else
                    DecodePicture(bytes, name, 4);
                ADD_FAILURE() << name << " accepted";
            } catch (const FileError& e) {
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            }
        }
    }
}

// Paths under AppFolder() lead to files under Root() on the disk, and the tests use both names for
// one file.
class PictureFiles : public TempFolderTest {};

TEST_F(PictureFiles, BmpStripIsCutIntoAnImageList) {
    // 2 x 2 cells of 3 x 2, one pixel apart (grey between), cell (i, j) at (4 i, 3 j).
    const std::vector<std::string> strip = {
        "rrrsbbb",  //
        "r.rsbbb",  //
        "sssssss",  //
        "yyys###",  //
        "yyys#.#",  //
    };
    CreateFolders(AppFolder() + "\\QLR\\il");
    SaveBmp(AppFolder() + "\\QLR\\il\\MR_TEST.BMP", FromText(strip));

    TBitmap work;
    // The file was saved as il\MR_TEST.BMP: the lookup must find it whatever the letter case.
    work.LoadFromFile(AppFolder() + "\\QLR\\IL\\mr_test.bmp");
    ASSERT_EQ(work.Width(), 7);
    ASSERT_EQ(work.Height(), 5);
    EXPECT_EQ(ToText(work.Pixels()), strip);

    // The two lists get the same cells, but only the masked one is told that white is transparent.
    // Cells are numbered along each row first: cell 1 is the blue one at (4, 0), cell 2 the yellow
    // one at (0, 3).
    TImageList plain(3, 2), masked(3, 2, true);
    EXPECT_EQ(plain.AddStrip(work, 2, 2), 0);
    EXPECT_EQ(masked.AddStrip(work, 2, 2, clWhite), 0);
    EXPECT_EQ(plain.Count(), 4);
    EXPECT_EQ(masked.Count(), 4);

    struct Case {
        int index;
        std::vector<std::string> plain, masked;
    } cases[] = {
        {0, {"nnnnn", "nrrrn", "nr.rn", "nnnnn"}, {"nnnnn", "nrrrn", "nrnrn", "nnnnn"}},
        {1, {"nnnnn", "nbbbn", "nbbbn", "nnnnn"}, {"nnnnn", "nbbbn", "nbbbn", "nnnnn"}},
        {2, {"nnnnn", "nyyyn", "nyyyn", "nnnnn"}, {"nnnnn", "nyyyn", "nyyyn", "nnnnn"}},
        {3, {"nnnnn", "n###n", "n#.#n", "nnnnn"}, {"nnnnn", "n###n", "n#n#n", "nnnnn"}},
        {4, {"nnnnn", "nnnnn", "nnnnn", "nnnnn"}, {"nnnnn", "nnnnn", "nnnnn", "nnnnn"}},   // out of range: nothing
        {-1, {"nnnnn", "nnnnn", "nnnnn", "nnnnn"}, {"nnnnn", "nnnnn", "nnnnn", "nnnnn"}},  // likewise
    };
    for (const Case& c : cases) {
        for (const bool useMask : {false, true}) {
            // The target is one pixel larger than a cell on each side, so drawing outside the 3 x
            // 2 area would show in the border.
            Surface s = FromText({"nnnnn", "nnnnn", "nnnnn", "nnnnn"});
            TCanvas canvas(&s);
            (useMask ? masked : plain).Draw(canvas, 1, 1, c.index);
            EXPECT_EQ(ToText(s), useMask ? c.masked : c.plain) << "image " << c.index << (useMask ? " masked" : "");
        }
    }
    TBitmap cell;
    EXPECT_TRUE(masked.GetBitmap(3, cell));
    // Taken out as a bitmap, the masked pixel is white again, where Draw let the background
    // through.
    EXPECT_EQ(ToText(cell.Pixels()), (std::vector<std::string>{"###", "#.#"}));
    EXPECT_FALSE(masked.GetBitmap(4, cell));
}

// A 64 x 40 test card: four blocks of solid colour, each 32 x 20, so the colours survive compression.
Surface TestCard(int w, int h) {
    Surface s(w, h);
    // Odd sizes split unevenly: 61 x 39 has 30 columns on the left and 31 on the right, 19 rows
    // above and 20 below.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.SetPixel(x, y, x < w / 2 ? (y < h / 2 ? clRed : clBlue) : (y < h / 2 ? clLime : clWhite));
    return s;
}

bool Near(TColor a, TColor b) {
    // JPEG does not keep exact values, so each channel may be off by 12. The card's colours differ
    // by 255 in at least one channel, so no block can pass for another.
    return std::abs(a.R - b.R) <= 12 && std::abs(a.G - b.G) <= 12 && std::abs(a.B - b.B) <= 12;
}

TEST_F(PictureFiles, JpegDecodesAtFullHalfAndQuarterScale) {
    CreateFolders(AppFolder() + "\\QLR\\ROB\\9a");
    // Unit pictures are JPEG data under a ".bin" name: the format is told by content.
    SaveJpeg(AppFolder() + "\\QLR\\ROB\\9a\\U1.bin", TestCard(64, 40));
    SaveJpeg(AppFolder() + "\\QLR\\ROB\\9a\\ODD.JPG", TestCard(61, 39));
    const std::string even = AppFolder() + "\\QLR\\ROB\\9A\\u1.BIN", odd = AppFolder() + "\\QLR\\ROB\\9A\\odd.jpg";
    EXPECT_EQ(ReadPictureSize(even), (PictureSize{64, 40}));
    EXPECT_EQ(ReadPictureSize(odd), (PictureSize{61, 39}));

    // Odd sizes round up when scaled: 61 x 39 gives 31 x 20 at half and 16 x 10 at quarter scale.
    struct Case {
        int scale;
        int evenW, evenH, oddW, oddH;
    } cases[] = {{1, 64, 40, 61, 39}, {2, 32, 20, 31, 20}, {4, 16, 10, 16, 10}};
    for (const Case& c : cases) {
        TBitmap bmp;
        // Set beforehand so that the check below proves that loading clears it.
        bmp.Transparent = true;
        bmp.LoadFromFile(even, c.scale);
        EXPECT_FALSE(bmp.Transparent) << "a photograph is drawn opaque";
        EXPECT_EQ(bmp.Width(), c.evenW) << c.scale;
        EXPECT_EQ(bmp.Height(), c.evenH) << c.scale;
        EXPECT_EQ(ScaledJpegSize({64, 40}, c.scale), (PictureSize{c.evenW, c.evenH}));
        // Block centres keep their colours at every scale.
        EXPECT_TRUE(Near(bmp.Pixels().Pixel(c.evenW / 4, c.evenH / 4), clRed)) << c.scale;
        // At quarter scale the points are (4, 2), (12, 2), (4, 7) and (12, 7), well inside blocks
        // of 8 x 5, away from edges where colours may blend.
        EXPECT_TRUE(Near(bmp.Pixels().Pixel(3 * c.evenW / 4, c.evenH / 4), clLime)) << c.scale;
        EXPECT_TRUE(Near(bmp.Pixels().Pixel(c.evenW / 4, 3 * c.evenH / 4), clBlue)) << c.scale;
        EXPECT_TRUE(Near(bmp.Pixels().Pixel(3 * c.evenW / 4, 3 * c.evenH / 4), clWhite)) << c.scale;
        bmp.LoadFromFile(odd, c.scale);
        EXPECT_EQ(bmp.Width(), c.oddW) << c.scale;
        EXPECT_EQ(bmp.Height(), c.oddH) << c.scale;
        EXPECT_EQ(ScaledJpegSize({61, 39}, c.scale), (PictureSize{c.oddW, c.oddH}));
    }
    // The encoder is deterministic: the same pixels give the same bytes.
    EXPECT_EQ(EncodeJpeg(TestCard(64, 40)), EncodeJpeg(TestCard(64, 40)));
    EXPECT_EQ(ReadPictureFile(even), EncodeJpeg(TestCard(64, 40)));
}

// A picture may hold no more bytes than its header's size and depth need, with a MiB of room for
// headers and metadata: a longer file is refused naming the file, its size and the picture's size,
// before more than its head is read, by every call that reads a picture file.
TEST_F(PictureFiles, AFileLongerThanItsHeaderAllowsIsRefusedBeforeItIsRead) {
    const std::vector<uint8_t> bmp = EncodeBmp(Surface(800, 600, clNavy));
    const std::vector<uint8_t> jpeg = EncodeJpeg(TestCard(64, 40));
    // The BMP needs 800 x 3 = 2400 bytes a row, already a multiple of four: 1048576 + 1440000 =
    // 2488576. The JPEG is allowed 8 bytes a pixel: 1048576 + 20480 = 1069056. The messages
    // expected below repeat these sums, so they change together.
    const uint64_t bmpBound = (1 << 20) + 2400 * 600, jpegBound = (1 << 20) + 64 * 40 * 8;
    // The casts matter: neither value fits in a 32-bit int.
    const uint64_t twoGb = uint64_t(2) << 30, oneTb = uint64_t(1) << 40;
    const std::vector<uint8_t> noPicture;
    const struct Case {
        const char* what;
        const std::vector<uint8_t>& start;
        uint64_t size;
        std::string refusal;  // empty: the picture loads
    } cases[] = {
        {"a BMP of its own size", bmp, bmp.size(), ""},
        {"a BMP at its bound", bmp, bmpBound, ""},
        {"a BMP one byte past its bound", bmp, bmpBound + 1,
         "it is 2488577 bytes long, more than the 2488576 bytes a 800 x 600 picture can hold"},
        {"a BMP of 2 GB", bmp, twoGb, "it is 2147483648 bytes long"},
        {"a BMP of 1 TB", bmp, oneTb, "it is 1099511627776 bytes long"},
        {"a JPEG at its bound", jpeg, jpegBound, ""},
        {"a JPEG one byte past its bound", jpeg, jpegBound + 1,
         "it is 1069057 bytes long, more than the 1069056 bytes a 64 x 40 picture can hold"},
        {"a JPEG of 2 GB", jpeg, twoGb, "it is 2147483648 bytes long"},
        {"no picture, 2 GB long", noPicture, twoGb, "not a BMP or JPEG picture"},
    };
    const std::string path = AppFolder() + "\\QLR\\SCR\\HUGE.BMP";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetFolderListings();
        CreateFolders(AppFolder() + "/QLR/SCR");
        WriteFileAtomic(AppFolder() + "/QLR/SCR/HUGE.BMP", c.start);
        // The file just written holds only the start of the picture; resizing it adds zeros up to
        // the wanted length without the test having to write them.
        std::filesystem::resize_file(Root() + "/QLR/SCR/HUGE.BMP", c.size);
        const std::function<void()> reads[] = {
            [&] { LoadPicture(path); },
            [&] { ReadPictureSize(path); },
            [&] {
                TBitmap picture;
                picture.LoadFromFile(path);
            },
        };
        for (const auto& read : reads) {
            try {
                read();
                EXPECT_EQ(c.refusal, "");
            } catch (const FileError& e) {
                const std::string text = e.what();
                EXPECT_NE(c.refusal, "") << text;
                // Searching backwards from position 0 can match only at the very start, so the
                // message must open with the file's name; the reason may stand anywhere in it.
                EXPECT_EQ(text.rfind("file \"" + ShownPath(path) + "\": ", 0), 0u) << text;
                EXPECT_NE(text.find(c.refusal), std::string::npos) << text;
            }
        }
    }
}

TEST_F(PictureFiles, MissingPictureNamesTheFileAndLeavesTheBitmap) {
    TBitmap bmp(5, 4);
    const std::string path = AppFolder() + "\\QLR\\SCR\\BERZA.BMP";
    try {
        bmp.LoadFromFile(path);
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The path was given with backslashes under AppFolder(), but the message shows where the
        // file was looked for on the disk.
        EXPECT_NE(std::string(e.what()).find("\"" + Root() + "/QLR/SCR/BERZA.BMP\""), std::string::npos) << e.what();
    }
    EXPECT_EQ(bmp.Width(), 5);
    EXPECT_EQ(bmp.Height(), 4);
}

TEST(Bitmaps, SetSizeKeepsWhatFitsAndWhitensTheRest) {
    TBitmap bmp;
    EXPECT_TRUE(bmp.Empty());
    bmp.SetSize(2, 2);
    bmp.Canvas.Brush.Color = clRed;
    bmp.Canvas.FillRect(Rect(0, 0, 2, 2));
    bmp.SetSize(3, 1);
    // The added third column is white and the second row is gone. With one row left, the
    // bottom-left pixel is the red one at (0, 0).
    EXPECT_EQ(ToText(bmp.Pixels()), (std::vector<std::string>{"rr."}));
    // Auto mode reads the bottom-left pixel at the time of use; fixed keeps its colour.
    EXPECT_EQ(bmp.TransparentColor(), clRed);
    // Setting a colour also switches the mode to tmFixed, so the answer no longer follows the
    // pixels: the bottom-left one is still red.
    bmp.SetTransparentColor(TColor(128, 0, 128));
    EXPECT_EQ(bmp.TransparentMode, tmFixed);
    EXPECT_EQ(bmp.TransparentColor(), TColor(128, 0, 128));
}

}  // namespace
