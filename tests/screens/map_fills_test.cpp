// The remembered border fills of the map against the canvas's border fill, on pictures drawn for it.
#include "screens/map/map_fills.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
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

// One pixel in two black: more areas than 16 bits can number.
void Checkers(Surface& s) {
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if ((x + y) % 2 == 0) s.SetPixel(x, y, clBlack);
}

// A picture of the size, drawn for a case.
struct PictureCase {
    const char* what;
    int width, height;
    std::function<void(Surface&)> draw;
};

TEST(MapFills, EveryFillPaintsWhatTheCanvasBorderFillPaints) {
    const PictureCase cases[] = {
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
    for (const PictureCase& c : cases) {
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

// Each pixel's 4-connected area of pixels that are not black, numbered by a plain search; -1 for black.
std::vector<int> PlainAreas(const Surface& s) {
    std::vector<int> areas(size_t(s.Width()) * size_t(s.Height()), -1);
    int count = 0;
    for (int y0 = 0; y0 < s.Height(); ++y0)
        for (int x0 = 0; x0 < s.Width(); ++x0) {
            if (s.Raw(x0, y0) == 0 || areas[size_t(y0 * s.Width() + x0)] >= 0) continue;
            std::vector<TPoint> open{{x0, y0}};
            areas[size_t(y0 * s.Width() + x0)] = count;
            while (!open.empty()) {
                const TPoint p = open.back();
                open.pop_back();
                for (const TPoint n :
                     {TPoint{p.X - 1, p.Y}, TPoint{p.X + 1, p.Y}, TPoint{p.X, p.Y - 1}, TPoint{p.X, p.Y + 1}}) {
                    if (!s.InBounds(n.X, n.Y) || s.Raw(n.X, n.Y) == 0) continue;
                    int& area = areas[size_t(n.Y * s.Width() + n.X)];
                    if (area < 0) open.push_back(n), area = count;
                }
            }
            ++count;
        }
    return areas;
}

// Every pixel asked, row by row: the cache's areas are the picture's, one number for each.
void ExpectAreasOf(MapFillCache& cache, const Surface& s, const MapFillCache* same, const std::string& what) {
    const std::vector<int> plain = PlainAreas(s);
    std::map<int, int> cacheOf, plainOf;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const int area = cache.AreaAt(s, x, y, same), expected = plain[size_t(y * s.Width() + x)];
            if (expected < 0) {
                ASSERT_EQ(area, -1) << what << ": black pixel " << x << "," << y;
                continue;
            }
            ASSERT_GE(area, 0) << what << ": pixel " << x << "," << y;
            ASSERT_EQ(cacheOf.emplace(expected, area).first->second, area) << what << ": pixel " << x << "," << y;
            ASSERT_EQ(plainOf.emplace(area, expected).first->second, expected) << what << ": pixel " << x << "," << y;
        }
}

// Random walls with rows that are black whole, black rows but for their first and last pixels, and a
// black column on a word's edge: rows without runs, and runs on the first and last pixels of their rows.
void WallsAndEmptyRows(Surface& s) {
    Walls(s);
    TCanvas c(&s);
    c.Pen.Color = clBlack;
    for (const int y : {0, 9, 10, s.Height() - 1}) {
        c.MoveTo(0, y);
        c.LineTo(s.Width(), y);
    }
    c.MoveTo(1, 20);
    c.LineTo(s.Width() - 1, 20);
    c.MoveTo(64, 0);
    c.LineTo(64, s.Height());
}

// Each pixel's area as the areas are found on a new picture, found again where a drawing changed the
// borders, forgotten when painted black, and taken by another cache of the same picture.
TEST(MapFills, EveryPointFindsTheAreaThatHoldsIt) {
    const PictureCase cases[] = {
        {"walls and rows without runs", 130, 60, WallsAndEmptyRows},
        {"combs, a spiral and a ring", 200, 150, Shapes},
        {"a checkerboard", 66, 40, Checkers},
    };
    for (const PictureCase& c : cases) {
        Surface picture(c.width, c.height);
        c.draw(picture);
        MapFillCache cache;
        ExpectAreasOf(cache, picture, nullptr, std::string(c.what) + ", new");
        const MapFillCache fresh = cache;
        const Surface original = picture;
        // A drawing that closes some borders and opens others.
        const TRect over{c.width / 4, c.height / 4, c.width * 3 / 4, c.height * 3 / 4};
        cache.BeginDrawingOver(picture, {over});
        TCanvas canvas(&picture);
        canvas.Pen.Color = clBlack;
        canvas.MoveTo(over.Left, over.Top);
        canvas.LineTo(over.Right - 1, over.Bottom - 1);
        canvas.Pen.Color = clWhite;
        canvas.MoveTo(over.Left, over.Bottom - 1);
        canvas.LineTo(over.Right - 1, over.Top);
        cache.EndDrawingOver(picture);
        ExpectAreasOf(cache, picture, nullptr, std::string(c.what) + ", drawn over");
        // Asked again, every area is known.
        const uint64_t searches = cache.Searches();
        ExpectAreasOf(cache, picture, nullptr, std::string(c.what) + ", asked again");
        EXPECT_EQ(cache.Searches(), searches) << c.what;
        // Taken whole by a cache of the same pixels, none searched.
        MapFillCache taker;
        ExpectAreasOf(taker, picture, &cache, std::string(c.what) + ", taken");
        EXPECT_EQ(taker.Searches(), 0u) << c.what;
        // The drawing taken off again: the areas it changed are forgotten, and taken back from the fresh
        // picture's whole, none searched.
        cache.BeginDrawingOver(picture, {over});
        picture = original;
        cache.EndDrawingOver(picture);
        const uint64_t drawnOff = cache.Searches();
        ExpectAreasOf(cache, picture, &fresh, std::string(c.what) + ", drawn off");
        EXPECT_EQ(cache.Searches(), drawnOff) << c.what;
        // The area of the middle painted black: border from then on.
        int x = c.width / 2;
        while (picture.Raw(x, c.height / 2) == 0) ++x;
        const int middle = cache.AreaAt(picture, x, c.height / 2);
        cache.PaintArea(picture, nullptr, middle, 0);
        ExpectAreasOf(cache, picture, nullptr, std::string(c.what) + ", an area painted black");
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
