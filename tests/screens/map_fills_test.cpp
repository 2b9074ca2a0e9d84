// The remembered border fills of the map against the canvas's border fill, on pictures drawn for it.
#include "screens/map/map_fills.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/canvas.h"

namespace {

using namespace platform;

void Walls(Surface& s) {
    TCanvas c(&s);
    c.Pen.Color = clBlack;
    uint32_t seed = 7;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % uint32_t(n));
    };
    for (int i = 0; i < 60; ++i) {
        c.MoveTo(next(s.Width()), next(s.Height()));
        c.LineTo(next(s.Width()), next(s.Height()));
    }
}

// Areas whose rows meet only further down or up: a comb of U shapes, a spiral, a ring round an island.
void Shapes(Surface& s) {
    TCanvas c(&s);
    c.Pen.Color = clBlack;
    for (int x = 10; x < 110; x += 10) {
        c.MoveTo(x, 5);
        c.LineTo(x, 60);
    }
    c.MoveTo(0, 70);
    c.LineTo(120, 70);
    const TPoint spiral[] = {{130, 10}, {190, 10}, {190, 90}, {140, 90}, {140, 20}, {180, 20}, {180, 80},
                             {150, 80}, {150, 30}, {170, 30}, {170, 70}, {160, 70}, {160, 40}};
    c.MoveTo(spiral[0].X, spiral[0].Y);
    for (const TPoint& p : spiral) c.LineTo(p.X, p.Y);
    c.Brush.Style = bsClear;
    c.Ellipse(20, 90, 100, 140);
    c.Ellipse(50, 105, 70, 125);
}

// One pixel in two black: more areas than the labels can number.
void Checkers(Surface& s) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if ((x + y) % 2 == 0) s.SetPixel(x, y, clBlack);
}

TEST(MapFills, EveryFillPaintsWhatTheCanvasBorderFillPaints) {
    struct Case {
        const char* what;
        int width, height;
        std::function<void(Surface&)> draw;
    } cases[] = {
        {"random walls", 200, 150, Walls},
        {"combs, a spiral and a ring", 200, 150, Shapes},
        {"a checkerboard of single pixels", 600, 552, Checkers},
        // Rows read 64 pixels a word: runs that end on the last pixel of a word, of the row, or both.
        {"random walls, a row of two words", 128, 90, Walls},
        {"random walls, a row of a word and a pixel", 65, 70, Walls},
        {"random walls, a row of less than a word", 63, 70, Walls},
        {"a checkerboard, a row of two words", 128, 60, Checkers},
    };
    const TColor colours[] = {clRed, clGreen, clYellow, clBlue, clBlack, clAqua, clFuchsia, clRed};
    for (const Case& c : cases) {
        Surface picture(c.width, c.height);
        c.draw(picture);
        Surface plain = picture;
        TCanvas canvas(&plain);
        MapFillCache cache;
        uint32_t seed = 11;
        for (int i = 0; i < 80; ++i) {
            seed = seed * 1103515245u + 12345u;
            const int x = int((seed >> 8) % uint32_t(c.width)), y = int((seed >> 4) % uint32_t(c.height));
            const TColor colour = colours[size_t(i) % std::size(colours)];
            cache.Fill(picture, x, y, colour);
            canvas.Brush.Color = colour;
            canvas.FloodFill(x, y, clBlack, fsBorder);
            ASSERT_TRUE(picture == plain) << c.what << ": fill " << i << " at " << x << "," << y;
        }
        EXPECT_GT(cache.Searches(), 0u) << c.what;
    }
}

// A row's bits, eight pixels at a time and one by one, against its pixels, on widths on either side of a
// word's and of the eight pixels' boundaries; the words start out all set so a bit left unwritten shows.
TEST(MapFills, RowBitsSayWhichPixelsAreNotBlack) {
    const int widths[] = {1, 7, 8, 9, 63, 64, 65, 127, 128, 600};
    std::vector<bool> ways = {false};
    if (MapWideUnits()) ways.push_back(true);
    uint32_t seed = 5;
    for (const int width : widths)
        for (const bool wide : ways) {
            std::vector<uint32_t> row(static_cast<size_t>(width));
            for (uint32_t& pixel : row) {
                seed = seed * 1103515245u + 12345u;
                pixel = (seed >> 16) % 3 == 0 ? 0u : (seed >> 8) & 0xFFFFFFu;
            }
            std::vector<uint64_t> bits(size_t(width + 63) / 64, ~uint64_t(0));
            MapRowOpenBits(row.data(), width, bits.data(), wide);
            for (int x = 0; x < int(bits.size()) * 64; ++x) {
                const bool open = x < width && row[size_t(x)] != 0;
                ASSERT_EQ(((bits[size_t(x / 64)] >> (x % 64)) & 1) != 0, open)
                    << "width " << width << (wide ? ", wide" : ", plain") << ", pixel " << x;
            }
        }
}

}  // namespace
