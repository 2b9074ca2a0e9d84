/*
 * Checks the drawing calls of TCanvas pixel by pixel on small surfaces written as text. Most tests
 * list cases with a picture before, a drawing step and the picture expected after; RunCases or a
 * loop in the test draws each on a fresh surface and compares the text. A character stands for one
 * pixel: a dot is white, # is the black default pen, and letters such as r, b and f are red, blue
 * and fuchsia. The last test works differently: it compares the rectangles a canvas records while
 * drawing with the pixels that really changed.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <functional>

#include "pixel_art.h"
#include "platform/bitmap.h"

namespace {

using namespace platform;
using pixel_art::FromText;
using pixel_art::ToText;

// The rows of both pictures run from top to bottom, one string for each, and before also sets the
// size of the surface.
struct DrawCase {
    const char* what;
    std::vector<std::string> before;
    std::function<void(TCanvas&)> draw;
    std::vector<std::string> after;
};

void RunCases(const std::vector<DrawCase>& cases) {
    for (const DrawCase& c : cases) {
        Surface s = FromText(c.before);
        // A new canvas for each case brings back the default pen, brush, clip and origin, so
        // settings from one case can't reach the next.
        TCanvas canvas(&s);
        c.draw(canvas);
        EXPECT_EQ(ToText(s), c.after) << c.what;
    }
}

const std::vector<std::string> kBlank7x5 = {".......", ".......", ".......", ".......", "......."};

TEST(Canvas, RectanglesCoverLeftTopToRightMinusOneBottomMinusOne) {
    RunCases({
        {"FillRect fills with the brush only, right and bottom excluded",
         kBlank7x5,
         [](TCanvas& c) {
             // Rect(1, 1, 4, 3) covers columns 1 to 3 and rows 1 to 2. The blue pen is set to show
             // that FillRect takes no notice of it.
             c.Brush.Color = clRed;
             c.Pen.Color = clBlue;
             c.FillRect(Rect(1, 1, 4, 3));
         },
         {".......", ".rrr...", ".rrr...", ".......", "......."}},
        {"Rectangle outlines with the pen on the same boundary and fills inside",
         kBlank7x5,
         [](TCanvas& c) {
             c.Brush.Color = clRed;
             // The outline runs through columns 1 and 5 and rows 1 and 4, one less than the right
             // and bottom given. The brush gets what lies between, columns 2 to 4 and rows 2 to 3.
             c.Rectangle(1, 1, 6, 5);
         },
         {".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#####."}},
        {"a clear brush leaves the inside",
         {".......", ".bbbbb.", ".bbbbb.", ".bbbbb.", "......."},
         [](TCanvas& c) {
             c.Brush.Style = bsClear;
             c.Rectangle(1, 1, 6, 4);
         },
         {".......", ".#####.", ".#bbb#.", ".#####.", "......."}},
        {"reversed corners draw the same rectangle",
         kBlank7x5,
         [](TCanvas& c) {
             c.Brush.Style = bsClear;
             // The corners are put in order first: (5, 4, 1, 1) draws as (1, 1, 5, 4), with
             // columns 1 to 4 and rows 1 to 3. Column 5 and row 4 stay excluded although they were
             // given first.
             c.Rectangle(5, 4, 1, 1);
         },
         {".......", ".####..", ".#..#..", ".####..", "......."}},
        {"a 3-pixel pen is centred on the boundary",
         std::vector<std::string>(9, "........."),
         [](TCanvas& c) {
             c.Brush.Style = bsClear;
             // The boundary lies on columns and rows 2 and 6. One pixel more on either side covers
             // 1 to 3 and 5 to 7, which leaves the single pixel at (4, 4) open.
             c.Pen.Width = 3;
             c.Rectangle(2, 2, 7, 7);
         },
         {".........", ".#######.", ".#######.", ".#######.", ".###.###.", ".#######.", ".#######.", ".#######.",
          "........."}},
        {"a 2-pixel pen covers the boundary and the pixel before it",
         std::vector<std::string>(8, "........"),
         [](TCanvas& c) {
             c.Brush.Style = bsClear;
             // An even width has no centre, so the extra pixel goes to the left and top: boundary
             // 2 covers 1 and 2, boundary 6 covers 5 and 6, and a hole of two by two pixels
             // remains.
             c.Pen.Width = 2;
             c.Rectangle(2, 2, 7, 7);
         },
         {"........", ".######.", ".######.", ".##..##.", ".##..##.", ".######.", ".######.", "........"}},
    });
}

TEST(Canvas, PenLinesOmitTheirEndPointUnlessWide) {
    RunCases({
        {"horizontal",
         kBlank7x5,
         [](TCanvas& c) {
             c.MoveTo(1, 2);
             // Columns 1 to 4 are drawn; column 5, the end point, is left out.
             c.LineTo(5, 2);
         },
         {".......", ".......", ".####..", ".......", "......."}},
        {"vertical, drawn upwards",
         kBlank7x5,
         [](TCanvas& c) {
             c.MoveTo(3, 4);
             // The end point is left out by direction, not by position: going up, row 0 stays
             // blank while the start in row 4 is drawn.
             c.LineTo(3, 0);
         },
         {".......", "...#...", "...#...", "...#...", "...#..."}},
        {"diagonal",
         kBlank7x5,
         [](TCanvas& c) {
             c.MoveTo(0, 0);
             c.LineTo(4, 4);
         },
         {"#......", ".#.....", "..#....", "...#...", "......."}},
        {"shallow slope steps at the half",
         kBlank7x5,
         [](TCanvas& c) {
             c.MoveTo(0, 0);
             // The height is half the column, and halves round down the picture: column 1 lies at
             // 0.5 and goes to row 1, column 3 at 1.5 goes to row 2. Column 4 is the omitted end.
             c.LineTo(4, 2);
         },
         {"#......", ".##....", "...#...", ".......", "......."}},
        {"joined segments leave no gap and draw no point twice",
         kBlank7x5,
         [](TCanvas& c) {
             // A not pen inverts what it meets, so a pixel drawn twice would turn white again.
             // Each corner is the omitted end of one segment and the drawn start of the next, so
             // it is inverted once.
             c.Pen.Mode = pmNot;
             c.MoveTo(1, 1);
             c.LineTo(5, 1);
             c.LineTo(5, 4);
             c.LineTo(1, 1);
         },
         {".......", ".#####.", "..##.#.", "....##.", ".....#."}},
        {"a 3-pixel line is a centred band including the end",
         kBlank7x5,
         [](TCanvas& c) {
             // A wide line keeps its end and reaches one pixel past both points: from 1 to 4 it
             // covers columns 0 to 5, in rows 1 to 3.
             c.Pen.Width = 3;
             c.MoveTo(1, 2);
             c.LineTo(4, 2);
         },
         {".......", "######.", "######.", "######.", "......."}},
    });
}

TEST(Canvas, PolygonAndEllipse) {
    RunCases({
        {"triangle: brush inside, pen through every vertex and the closing edge",
         std::vector<std::string>(6, "......."),
         [](TCanvas& c) {
             c.Brush.Color = clRed;
             // The last point is not a repeat of the first; Polygon adds the closing edge from (1,
             // 4) to (1, 0) itself.
             const TPoint pts[] = {{1, 0}, {5, 4}, {1, 4}};
             c.Polygon(pts);
         },
         {".#.....", ".##....", ".#r#...", ".#rr#..", ".#####.", "......."}},
        {"clear brush gives the outline; the pen position stays",
         std::vector<std::string>(6, "......."),
         [](TCanvas& c) {
             c.Brush.Style = bsClear;
             c.MoveTo(6, 5);
             const TPoint pts[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
             c.Polygon(pts);
             // Shows that Polygon left the pen at (6, 5): the line up to (6, 4) draws its start
             // alone. Had the pen moved to a vertex, a longer line would appear.
             c.LineTo(6, 4);
         },
         {"#####..", "#...#..", "#...#..", "#####..", ".......", "......#"}},
        {"ellipse inscribed in its box",
         std::vector<std::string>(8, "........"),
         [](TCanvas& c) {
             c.Brush.Style = bsClear;
             // The box excludes its right and bottom, so the curve touches columns and rows 0 and
             // 6 and leaves the last column and row of the surface blank.
             c.Ellipse(0, 0, 7, 7);
         },
         {"..###...", ".#...#..", "#.....#.", "#.....#.", "#.....#.", ".#...#..", "..###...", "........"}},
    });
}

TEST(Canvas, BorderFloodFillStopsOnlyAtTheBorderColour) {
    // Left room: closed by a diagonal step, which a 4-connected fill cannot pass. Right room: a one-pixel
    // gap to the outside, a red pixel and a line already in the brush colour; the fill runs through all.
    const std::vector<std::string> picture = {
        "............",  //
        ".#########..",  //
        ".#..#..f..#.",  //
        ".#..#..fr...",  //
        ".#...#.f..#.",  //
        ".#########..",  //
    };
    RunCases({
        {"fill from the right room",
         picture,
         [](TCanvas& c) {
             c.Brush.Color = clFuchsia;
             // The fuchsia line in column 7 spans the height of the room and cuts it in two. A
             // fill that took pixels already in the brush colour as done would never get from
             // column 6 to the red pixel or the gap in column 10.
             c.FloodFill(6, 3, clBlack, fsBorder);
         },
         {"ffffffffffff", "f#########ff", "f#..#fffff#f", "f#..#fffffff", "f#...#ffff#f", "f#########ff"}},
        {"a start on the border colour fills nothing", picture,
         [](TCanvas& c) {
             c.Brush.Color = clFuchsia;
             c.FloodFill(1, 1, clBlack, fsBorder);
         },
         picture},
        {"the fill stays inside the clip rectangle",
         picture,
         [](TCanvas& c) {
             c.Brush.Color = clFuchsia;
             // The clip ends before row 3, so the fill takes two pixels in row 2 and leaves the
             // rest of the left room white, though no border stands between them.
             c.SetClipRect(Rect(0, 0, 11, 3));
             c.FloodFill(2, 2, clBlack, fsBorder);
         },
         {"............", ".#########..", ".#ff#..f..#.", ".#..#..fr...", ".#...#.f..#.", ".#########.."}},
        {"surface fill replaces one colour",
         picture,
         [](TCanvas& c) {
             c.Brush.Color = clBlue;
             // With fsSurface the colour names what to replace, not where to stop. The fill
             // spreads over white pixels joined to the start and ends at any other colour.
             c.FloodFill(2, 2, clWhite, fsSurface);
         },
         {"............", ".#########..", ".#bb#..f..#.", ".#bb#..fr...", ".#bbb#.f..#.", ".#########.."}},
    });
}

TEST(Canvas, NotPenInvertsEachOutlinePixelOnceAndRestoresWhenDrawnTwice) {
    const TColor ground(10, 20, 30);
    for (const int width : {1, 2, 3}) {
        Surface s(12, 12, ground);
        TCanvas c(&s);
        c.Pen.Mode = pmNot;
        c.Pen.Width = width;
        c.Brush.Style = bsClear;
        c.Rectangle(3, 3, 9, 9);
        // The corners need their own check. If one call inverted a corner twice, it would look
        // untouched here, and the comparison after the second drawing would still pass.
        EXPECT_EQ(s.Pixel(3, 3), ground.Inverted()) << "corner, width " << width;
        EXPECT_EQ(s.Pixel(8, 8), ground.Inverted()) << "far corner, width " << width;
        // Even with width 3 the near edges reach no further than column and row 4 and the far ones
        // start at 7, so (5, 5) lies inside for all three widths.
        EXPECT_EQ(s.Pixel(5, 5), ground) << "inside, width " << width;
        c.Rectangle(3, 3, 9, 9);
        EXPECT_EQ(s, Surface(12, 12, ground)) << "width " << width;
    }
}

TEST(Canvas, ClipsAtNegativeAndOversizeCoordinates) {
    RunCases({
        {"fill reaching past every edge",
         {"....", "....", "...."},
         [](TCanvas& c) {
             c.Brush.Color = clRed;
             // Just columns 0 and 1 of rows 0 and 1 are on the surface; the next call leaves the
             // single pixel (3, 2).
             c.FillRect(Rect(-5, -5, 2, 2));
             c.FillRect(Rect(3, 2, 900, 900));
         },
         {"rr..", "rr..", "...r"}},
        {"rectangle and line from far outside",
         {"....", "....", "...."},
         [](TCanvas& c) {
             c.Brush.Style = bsClear;
             // Three sides fall outside the surface. What remains is the bottom edge in row 1,
             // drawn across the full width.
             c.Rectangle(-3, -3, 10, 2);
             c.MoveTo(-1000, 2);
             c.LineTo(2, 2);
         },
         {"....", "####", "##.."}},
        {"clip rectangle and origin",
         {"....", "....", "...."},
         [](TCanvas& c) {
             c.SetOrigin(1, 0);
             // The clip is given in the shifted coordinates: with the origin at (1, 0), columns 0
             // to 1 become columns 1 to 2 of the surface. Rows 1 to 2 stay as they are.
             c.SetClipRect(Rect(0, 1, 2, 3));
             c.Brush.Color = clBlue;
             c.FillRect(Rect(-10, -10, 10, 10));
         },
         {"....", ".bb.", ".bb."}},
    });
}

TEST(Canvas, DrawHonoursTheTransparentColour) {
    TBitmap bmp;
    // Top left is yellow and bottom left is red, so the automatic key shows which corner it was
    // taken from.
    bmp.Pixels() = FromText({"y.r", "rry"});
    struct Case {
        const char* what;
        bool transparent;
        TTransparentMode mode;
        std::vector<std::string> after;
    } cases[] = {
        {"opaque", false, tmAuto, {"bbbb", "by.r", "brry"}},
        {"auto key is the bottom-left pixel (red), not the top-left", true, tmAuto, {"bbbb", "by.b", "bbby"}},
        {"fixed white key", true, tmFixed, {"bbbb", "bybr", "brry"}},
    };
    for (const Case& c : cases) {
        Surface s = FromText({"bbbb", "bbbb", "bbbb"});
        // One bitmap serves the three cases, so each sets the transparent flag and the mode again.
        bmp.Transparent = c.transparent;
        if (c.mode == tmFixed) bmp.SetTransparentColor(clWhite);
        bmp.TransparentMode = c.mode;
        TCanvas canvas(&s);
        canvas.Draw(1, 1, bmp);
        EXPECT_EQ(ToText(s), c.after) << c.what;
    }
}

TEST(Canvas, CopyRectMirrorsExactlyAndScalesToNearest) {
    const Surface source = FromText({"rgb.", "#ysn"});
    // The canvas wants a surface it may write to, but this one is const. It may serve as the
    // source of a copy and must never be drawn on.
    TCanvas from(const_cast<Surface*>(&source));
    struct Case {
        const char* what;
        // Dest may have its edges swapped to mirror the copy. Left is then the first column and
        // Right the one after the last in walking direction: 3 to -1 fills columns 3, 2, 1 and 0.
        TRect dest, src;
        std::vector<std::string> after;
    } cases[] = {
        {"equal size", Rect(0, 0, 4, 2), Rect(0, 0, 4, 2), {"rgb.", "#ysn", "...."}},
        {"equal size, cut at the left edge", Rect(-1, 1, 3, 3), Rect(0, 0, 4, 2), {"....", "gb..", "ysn."}},
        {"source rectangle partly outside its surface", Rect(0, 0, 3, 2), Rect(2, 1, 5, 3), {"sn..", "....", "...."}},
        {"mirrored left-right", Rect(3, 0, -1, 2), Rect(0, 0, 4, 2), {".bgr", "nsy#", "...."}},
        {"mirrored top-bottom", Rect(0, 1, 4, -1), Rect(0, 0, 4, 2), {"#ysn", "rgb.", "...."}},
        {"doubled", Rect(0, 0, 4, 2), Rect(0, 0, 2, 1), {"rrgg", "rrgg", "...."}},
        {"halved takes the pixel under each centre", Rect(0, 0, 2, 1), Rect(0, 0, 4, 2), {"yn..", "....", "...."}},
    };
    for (const Case& c : cases) {
        Surface s(4, 3);
        TCanvas to(&s);
        // When sizes differ, the source pixel under the centre of each target pixel is taken.
        // Halving 4 by 2 to 2 by 1 puts the centres at (1, 1) and (3, 1), which gives y and n.
        // Parts of the source rectangle that lie off its surface leave the target unchanged.
        to.CopyRect(c.dest, from, c.src);
        EXPECT_EQ(ToText(s), c.after) << c.what;
    }
    // Within one surface, overlapping areas copy as if at once.
    Surface s = FromText({"rgb.", "...."});
    TCanvas self(&s);
    // Moves r, g, b one column to the right over themselves. Copying pixel by pixel from the left
    // would read r again at each step and give rrrr instead of rrgb.
    self.CopyRect(Rect(1, 0, 4, 1), self, Rect(0, 0, 3, 1));
    // Mirrors the row just changed, so rrgb becomes bgrr in the row below.
    self.CopyRect(Rect(3, 1, -1, 2), self, Rect(0, 0, 4, 1));
    EXPECT_EQ(ToText(s), (std::vector<std::string>{"rrgb", "bgrr"}));
}

}  // namespace

namespace {

// The recorded rectangles of every primitive hold every pixel it changed and lie inside the surface and
// its clip; where they are exact (each written pixel changes, the shape fills its box), their bounds are
// those of the changes.
TEST(Canvas, RecordedDrawingHoldsEveryPixelAPrimitiveChanged) {
    TBitmap image;
    image.Pixels() = FromText({"y.r", "rry"});
    const Surface source = FromText({"rgb.", "#ysn"});
    TCanvas from(const_cast<Surface*>(&source));
    struct Case {
        const char* what;
        std::function<void(TCanvas&)> draw;
        // Where this is false, the recorded area may be larger than the change, and just the
        // containment checks apply.
        bool exact;  // every pixel the primitive writes changes
    } cases[] = {
        {"fill rect cut at the edges", [](TCanvas& c) { c.FillRect(Rect(-3, 20, 8, 40)); }, true},
        {"wide pen rectangle",
         [](TCanvas& c) {
             c.Pen.Width = 3;
             c.Rectangle(4, 4, 15, 12);
         },
         true},
        {"lines apart",
         [](TCanvas& c) {
             c.MoveTo(1, 1);
             c.LineTo(9, 6);
             c.MoveTo(30, 20);
             c.LineTo(22, 28);
         },
         false},
        {"not pen line",
         [](TCanvas& c) {
             c.Pen.Mode = pmNot;
             c.MoveTo(0, 29);
             c.LineTo(39, 0);
         },
         false},
        {"polygon",
         [](TCanvas& c) {
             c.Polygon(std::vector<TPoint>{{5, 5}, {20, 8}, {9, 25}});
         },
         false},
        {"wide line",
         [](TCanvas& c) {
             c.Pen.Width = 4;
             c.MoveTo(3, 27);
             c.LineTo(30, 3);
         },
         true},
        {"ellipse past the right edge", [](TCanvas& c) { c.Ellipse(30, 2, 50, 18); }, true},
        {"border flood fill",
         [](TCanvas& c) {
             // The loop below hands over a blue pen. The outline must be black here, since the
             // fill looks for black as its border and would run out over the surface otherwise.
             c.Pen.Color = clBlack;
             c.Rectangle(10, 10, 20, 20);
             c.Brush.Color = clRed;
             c.FloodFill(12, 12, clBlack, fsBorder);
         },
         true},
        {"keyed picture", [&](TCanvas& c) { c.Draw(37, 28, image.Pixels(), true); }, false},
        {"opaque picture", [&](TCanvas& c) { c.Draw(-1, -1, image); }, false},
        {"masked picture",
         [&](TCanvas& c) {
             // One byte for each pixel of the picture, row by row: six for three columns and two
             // rows.
             const uint8_t holes[] = {1, 0, 0, 1, 0, 1};
             c.DrawMasked(3, 26, image.Pixels(), holes);
         },
         false},
        {"copied rectangle", [&](TCanvas& c) { c.CopyRect(Rect(36, 1, 40, 3), from, Rect(0, 0, 4, 2)); }, false},
        {"mirrored and scaled rectangle", [&](TCanvas& c) { c.CopyRect(Rect(20, 10, 12, 14), from, Rect(0, 0, 4, 2)); },
         false},
        {"pixels",
         [](TCanvas& c) {
             c.SetPixel(0, 0, clRed);
             c.SetPixel(39, 29, clRed);
             // Column 40 is one past the surface, so this call must change nothing and record
             // nothing outside.
             c.SetPixel(40, 29, clRed);
         },
         true},
        {"text on a solid brush", [](TCanvas& c) { c.TextOut(2, 8, "Agency"); }, false},
        {"text on a clear brush",
         [](TCanvas& c) {
             c.Brush.Style = bsClear;
             c.TextOut(-4, 18, "Status W");
         },
         false},
        {"clipped",
         [](TCanvas& c) {
             // Both shapes are larger than the clip, so the recorded rectangles have to be cut to
             // it: the bounds must come out as 5 to 15 both ways.
             c.SetClipRect(Rect(5, 5, 15, 15));
             c.FillRect(Rect(0, 0, 40, 30));
             c.Ellipse(0, 0, 30, 30);
         },
         true},
    };
    for (const Case& c : cases) {
        // The ground differs from the brush, pen and font colours set below, so that pixels
        // written in those colours count as changed.
        const TColor ground = TColor::FromBGR(0x336699);
        Surface s(40, 30, ground);
        TCanvas canvas(&s);
        canvas.Brush.Color = clYellow;
        canvas.Pen.Color = clBlue;
        canvas.Font.Name = "Arial";
        canvas.Font.Color = clRed;
        std::vector<TRect> drawn;
        // The canvas fills this vector while recording is on, so it must outlive the recording;
        // passing null ends it.
        canvas.RecordDrawing(&drawn);
        c.draw(canvas);
        canvas.RecordDrawing(nullptr);
        EXPECT_FALSE(drawn.empty()) << c.what;
        // Both start inside out, with the near edges at the far corner and the far edges at 0, so
        // the first rectangle or pixel sets them through min and max.
        TRect changes{40, 30, 0, 0}, bounds{40, 30, 0, 0};
        for (const TRect& r : drawn) {
            // A rectangle equal to its intersection with the clip lies wholly inside it.
            EXPECT_EQ(Intersect(r, canvas.ClipRect()), r) << c.what;
            bounds = {std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top), std::max(bounds.Right, r.Right),
                      std::max(bounds.Bottom, r.Bottom)};
        }
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                if (s.Pixel(x, y) == ground) continue;
                // Adding 1 makes the right and bottom exclusive like those of the recorded
                // rectangles, so the two bounds can be compared directly.
                changes = {std::min(changes.Left, x), std::min(changes.Top, y), std::max(changes.Right, x + 1),
                           std::max(changes.Bottom, y + 1)};
                // One rectangle that holds the pixel is enough; a primitive may record several,
                // and they may overlap.
                bool inside = false;
                for (const TRect& r : drawn) inside = inside || r.Contains(x, y);
                EXPECT_TRUE(inside) << c.what << ": " << x << "," << y << " changed outside the recorded rectangles";
            }
        const size_t recorded = drawn.size();
        // Draws over the whole surface after recording has ended, and so has to come after the
        // pixel scan above.
        canvas.FillRect(Rect(0, 0, 40, 30));
        EXPECT_EQ(drawn.size(), recorded) << c.what << ": recorded after the recording stopped";
        if (c.exact) {
            // For the fill from (-3, 20) to (8, 40), both bounds must be columns 0 to 8 and rows
            // 20 to 30, with right and bottom excluded.
            EXPECT_EQ(bounds, changes) << c.what;
        }
    }
}

}  // namespace
