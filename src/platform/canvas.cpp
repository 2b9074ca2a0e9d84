/*
 * Draws lines, shapes, fills, pictures and text into a surface's pixels. Coordinates arrive
 * relative to origin_, are shifted to surface coordinates, and are cut to SurfaceClip before a
 * pixel is written; the pen and brush helpers expect them already shifted. Rectangles leave out
 * their right and bottom edges, while the span helpers include both ends, hence the many steps of
 * one between them. Areas touched are reported through Drew, and AddDrawn gathers such areas in a
 * list of rectangles. LineTo carries the current position in penPos_, which Polygon borrows and
 * puts back.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/bitmap.h"

namespace platform {

namespace {

// The offsets a pen of this width covers around the line it draws: 1 -> 0..0, 2 -> -1..0, 3 -> -1..1.
void PenReach(int width, int& lo, int& hi) {
    // A width below 1 counts as 1. An even width cannot be centred, so the extra pixel goes up and
    // to the left: 4 gives -2..1.
    const int w = std::max(width, 1);
    lo = -(w / 2);
    hi = lo + w - 1;
}

// Walks a Bresenham line from a to b; the end point is visited only when withEnd is set.
template <class Plot>
void WalkLine(TPoint a, TPoint b, bool withEnd, Plot plot) {
    // dy is kept negative, so err holds the balance of both axes in one number. From (0,0) to
    // (3,1) it starts at 3 - 1 = 2 and the walk visits (0,0), (1,0), (2,1), then (3,1) if the end
    // is wanted. Equal points give one pixel with withEnd and none without.
    const int dx = std::abs(b.X - a.X), sx = a.X < b.X ? 1 : -1;
    const int dy = -std::abs(b.Y - a.Y), sy = a.Y < b.Y ? 1 : -1;
    int err = dx + dy;
    int x = a.X, y = a.Y;
    for (;;) {
        const bool atEnd = x == b.X && y == b.Y;
        if (atEnd && !withEnd) return;
        plot(x, y);
        if (atEnd) return;
        // Both tests use the error from before either step, so one round may move in x and y
        // together, which is the diagonal step. Testing the updated err instead would change the
        // line's course.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// A set of pixels inside a rectangle, so that each is drawn once even when a shape touches it twice.
class PixelMask {
public:
    // One byte for each pixel of the area, row by row. Callers pass an area already cut to the
    // clip, so a line running far off the surface does not make the mask grow.
    explicit PixelMask(const TRect& area)
        : area_(area), bits_(area.Empty() ? 0 : size_t(area.Width()) * size_t(area.Height()), 0) {}
    void Mark(int x, int y) {
        if (area_.Contains(x, y)) bits_[Index(x, y)] = 1;
    }
    // x0 and x1 are both included. The cut to the area comes before Index, which checks nothing
    // itself.
    void MarkSpan(int x0, int x1, int y) {
        if (y < area_.Top || y >= area_.Bottom) return;
        x0 = std::max(x0, area_.Left);
        x1 = std::min(x1, area_.Right - 1);
        for (int x = x0; x <= x1; ++x) bits_[Index(x, y)] = 1;
    }
    template <class Paint>
    void ForEach(Paint paint) const {
        for (int y = area_.Top; y < area_.Bottom; ++y)
            for (int x = area_.Left; x < area_.Right; ++x)
                if (bits_[Index(x, y)]) paint(x, y);
    }

private:
    size_t Index(int x, int y) const { return size_t(y - area_.Top) * size_t(area_.Width()) + size_t(x - area_.Left); }
    TRect area_;
    std::vector<uint8_t> bits_;
};

}  // namespace

// The rectangle is kept in canvas coordinates and shifted only when SurfaceClip uses it, so a
// later change of origin_ moves the clip along with the drawing.
void TCanvas::SetClipRect(const TRect& r) {
    clip_ = r;
    clipSet_ = true;
}

void TCanvas::ResetClipRect() { clipSet_ = false; }

// SurfaceClip shifted back, so the result is in the coordinates callers draw with, and never
// reaches past the surface even if a larger rectangle was set.
TRect TCanvas::ClipRect() const {
    const TRect c = SurfaceClip();
    return c.Offset(-origin_.X, -origin_.Y);
}

// The area open to writing, in surface coordinates; empty without a target. A clip of {0, 0, 50,
// 50} with the origin at (100, 20) on an 800 x 600 surface gives {100, 20, 150, 70}.
TRect TCanvas::SurfaceClip() const {
    if (!Target()) return {};
    const TRect all = surface_->BoundsRect();
    return clipSet_ ? Intersect(clip_.Offset(origin_.X, origin_.Y), all) : all;
}

// Only the newest rectangle is compared, which keeps the list short for runs of neighbouring
// strokes at little cost. Touching edges count: {0,0,10,10} followed by {10,0,20,10} becomes
// {0,0,20,10}, while {30,0,40,10} after that starts a new entry. The joined box may cover pixels
// nobody drew, and earlier entries may overlap later ones. drawn_ must be set.
void TCanvas::AddDrawn(const TRect& r) {
    if (r.Empty()) return;
    if (!drawn_->empty()) {
        TRect& last = drawn_->back();
        if (r.Left <= last.Right && r.Right >= last.Left && r.Top <= last.Bottom && r.Bottom >= last.Top) {
            last = {std::min(last.Left, r.Left), std::min(last.Top, r.Top), std::max(last.Right, r.Right),
                    std::max(last.Bottom, r.Bottom)};
            return;
        }
    }
    drawn_->push_back(r);
}

// In pmNot the pixel's 24 colour bits are inverted and the top byte is left zero. Inverting twice
// brings the old colour back, so a shape that visits a pixel twice would leave a gap there; the
// callers' masks and split spans exist for this.
void TCanvas::PenPixel(int sx, int sy, const TRect& clip) {
    if (!clip.Contains(sx, sy)) return;
    if (Pen.Mode == pmNot)
        surface_->SetRaw(sx, sy, ~surface_->Raw(sx, sy) & 0xFFFFFFu);
    else
        surface_->SetRaw(sx, sy, Pen.Color.ToPixel());
}

// Both ends are included, so clip.Right - 1 is the last column allowed, and std::fill needs one
// past sx1.
void TCanvas::PenSpan(int sx0, int sx1, int sy, const TRect& clip) {
    if (sy < clip.Top || sy >= clip.Bottom) return;
    sx0 = std::max(sx0, clip.Left);
    sx1 = std::min(sx1, clip.Right - 1);
    if (sx0 > sx1) return;
    uint32_t* row = surface_->Row(sy);
    if (Pen.Mode == pmNot) {
        for (int x = sx0; x <= sx1; ++x) row[x] = ~row[x] & 0xFFFFFFu;
    } else {
        std::fill(row + sx0, row + sx1 + 1, Pen.Color.ToPixel());
    }
}

// Brush.Style is not looked at here: the caller must have checked for bsSolid.
void TCanvas::BrushSpan(int sx0, int sx1, int sy, const TRect& clip) {
    if (sy < clip.Top || sy >= clip.Bottom) return;
    sx0 = std::max(sx0, clip.Left);
    sx1 = std::min(sx1, clip.Right - 1);
    if (sx0 > sx1) return;
    std::fill(surface_->Row(sy) + sx0, surface_->Row(sy) + sx1 + 1, Brush.Color.ToPixel());
}

// Fills without an outline, so the pen plays no part. A rectangle whose right lies left of its
// left is not turned round, unlike in Rectangle.
void TCanvas::FillRect(const TRect& r) {
    if (!surface_ || Brush.Style == bsClear) return;
    const TRect area = Intersect(r.Offset(origin_.X, origin_.Y), SurfaceClip());
    if (area.Empty()) return;
    Drew(area);
    // The rows at once: the pixels are taken for writing once, not once a row.
    uint32_t* const pixels = surface_->Data();
    // Rows lie in Data() without padding, so pixel (5, 2) of an 800 wide surface is at 2 * 800 + 5
    // = 1605.
    const uint32_t paint = Brush.Color.ToPixel();
    for (int y = area.Top; y < area.Bottom; ++y)
        std::fill_n(pixels + size_t(y) * size_t(surface_->Width()) + size_t(area.Left), area.Width(), paint);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (!surface_) return;
    // Corners may come in any order. From here r and b name the last column and row inside, not
    // the edge beyond them.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    const TRect clip = SurfaceClip();
    const int l = left + origin_.X, t = top + origin_.Y, r = right - 1 + origin_.X, b = bottom - 1 + origin_.Y;
    int lo, hi;
    PenReach(Pen.Width, lo, hi);
    // The pen's bands lie around the brush's rectangle.
    if (Pen.Style == psSolid)
        Drew(Intersect(Rect(l + lo, t + lo, r + hi + 1, b + hi + 1), clip));
    else if (Brush.Style == bsSolid)
        Drew(Intersect(Rect(l, t, r + 1, b + 1), clip));
    // The brush also covers the boundary pixels, and goes first so that the pen lies on top; with
    // pmNot the pen then inverts the brush's colour, not the old picture. With a clear pen the
    // fill reaches the full rectangle.
    if (Brush.Style == bsSolid)
        for (int y = t; y <= b; ++y) BrushSpan(l, r, y, clip);
    if (Pen.Style == psClear) return;
    // Four bands centred on the boundary; rows are split into spans so that no pixel is drawn twice.
    for (int y = t + lo; y <= b + hi; ++y) {
        // The side bands stay apart only if a gap remains between them. With a pen of 3 and l = 0,
        // r = 9 they are -1..1 and 8..10; with r = 3 they are -1..1 and 2..4, which meet, so one
        // span from -1 to 4 does for both.
        const bool inTopOrBottom = y <= t + hi || y >= b + lo;
        if (inTopOrBottom || l + hi + 1 >= r + lo) {
            PenSpan(l + lo, r + hi, y, clip);
        } else {
            PenSpan(l + lo, l + hi, y, clip);
            PenSpan(r + lo, r + hi, y, clip);
        }
    }
}

// The position moves even when nothing can be drawn, so a chain of calls keeps its course with a
// clear pen.
void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_, to{x, y};
    penPos_ = to;
    if (!surface_ || Pen.Style == psClear) return;
    if (Pen.Width > 1) {
        DrawWideLine(from, to, true);
        return;
    }
    const TRect clip = SurfaceClip();
    Drew(Intersect(
        Rect(std::min(from.X, to.X), std::min(from.Y, to.Y), std::max(from.X, to.X) + 1, std::max(from.Y, to.Y) + 1)
            .Offset(origin_.X, origin_.Y),
        clip));
    // The end point is left out: the next line of a chain starts there and draws it, so with pmNot
    // a shared corner is inverted once.
    WalkLine(from, to, false, [&](int px, int py) { PenPixel(px + origin_.X, py + origin_.Y, clip); });
}

// Stamps a square of the pen's width on each point of the line, then paints the union. The squares
// overlap heavily, and painting them directly would invert pixels repeatedly in pmNot. Width 3
// from (10,10) to (20,10) covers columns 9..21 and rows 9..11.
void TCanvas::DrawWideLine(TPoint from, TPoint to, bool withEnd) {
    int lo, hi;
    PenReach(Pen.Width, lo, hi);
    const TRect clip = SurfaceClip();
    const TRect box{std::min(from.X, to.X) + lo + origin_.X, std::min(from.Y, to.Y) + lo + origin_.Y,
                    std::max(from.X, to.X) + hi + 1 + origin_.X, std::max(from.Y, to.Y) + hi + 1 + origin_.Y};
    Drew(Intersect(box, clip));
    PixelMask mask(Intersect(box, clip));
    WalkLine(from, to, withEnd, [&](int px, int py) {
        for (int dy = lo; dy <= hi; ++dy) mask.MarkSpan(px + lo + origin_.X, px + hi + origin_.X, py + dy + origin_.Y);
    });
    mask.ForEach([&](int sx, int sy) { PenPixel(sx, sy, clip); });
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    if (!surface_ || points.empty()) return;
    const TRect clip = SurfaceClip();
    // Fewer than three points enclose nothing, so only the outline is drawn for them.
    if (Brush.Style == bsSolid && points.size() >= 3) {
        int minY = INT_MAX, maxY = INT_MIN, minX = INT_MAX, maxX = INT_MIN;
        for (const TPoint& p : points) {
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
        }
        // The runs' ends lie between the points' columns; the outline records its own lines.
        Drew(Intersect(Rect(minX, minY, maxX, maxY).Offset(origin_.X, origin_.Y), clip));
        std::vector<double> xs;
        for (int y = minY; y < maxY; ++y) {
            // Alternate rule on pixel centres: a pixel is filled when its centre lies inside.
            const double yc = y + 0.5;
            xs.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                const TPoint a = points[i], b = points[(i + 1) % points.size()];
                // A level edge never crosses a row's centre line and would divide by zero below.
                // As yc always ends in .5 it cannot hit a vertex either, so the closed outline is
                // crossed an even number of times and the sorted crossings pair up.
                if (a.Y == b.Y) continue;
                if (yc < std::min(a.Y, b.Y) || yc >= std::max(a.Y, b.Y)) continue;
                xs.push_back(a.X + (yc - a.Y) * double(b.X - a.X) / double(b.Y - a.Y));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                // A centre exactly on the left crossing is inside, one on the right crossing is
                // outside, so polygons sharing an edge do not both fill it. For (0,0), (4,0),
                // (0,4) row 1 is crossed at 0 and 2.5, which fills columns 0 and 1.
                const int x0 = int(std::ceil(xs[i] - 0.5)), x1 = int(std::ceil(xs[i + 1] - 0.5)) - 1;
                BrushSpan(x0 + origin_.X, x1 + origin_.X, y + origin_.Y, clip);
            }
        }
    }
    // The outline runs through every vertex and back to the first; the current position stays.
    const TPoint saved = penPos_;
    MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
    LineTo(points[0].X, points[0].Y);
    penPos_ = saved;
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (!surface_) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int w = right - left, h = bottom - top;
    if (w <= 0 || h <= 0) return;
    // Each row of the ellipse inscribed in the box is one run of pixels whose centres lie inside it.
    const double a = w / 2.0, b = h / 2.0;
    // The runs of all rows are worked out first, because telling edge from inside needs the rows
    // above and below. Columns are relative to the box, and last below first marks an empty row.
    std::vector<int> first(size_t(h), 0), last(size_t(h), -1);
    for (int j = 0; j < h; ++j) {
        const double dy = (j + 0.5 - b) / b;
        const double rest = 1.0 - dy * dy;
        if (rest < 0) continue;
        const double half = a * std::sqrt(rest);
        // The half turns pixel columns into centres. In a 4 x 4 box row 0 has half = 1.32 and
        // gives 1..2; row 1 has 1.94 and gives 0..3.
        const int x0 = int(std::ceil(a - half - 0.5)), x1 = int(std::floor(a + half - 0.5));
        first[size_t(j)] = std::max(x0, 0);
        last[size_t(j)] = std::min(x1, w - 1);
    }
    const TRect clip = SurfaceClip();
    const int ox = left + origin_.X, oy = top + origin_.Y;
    if (Pen.Style == psSolid || Brush.Style == bsSolid) Drew(Intersect(Bounds(ox, oy, w, h), clip));
    // The edge is one pixel thick whatever Pen.Width says. With a clear pen the brush paints these
    // pixels instead, so the ellipse keeps its size.
    auto edge = [&](int i0, int i1, int j) {
        for (int i = i0; i <= i1; ++i) {
            if (Pen.Style == psSolid)
                PenPixel(ox + i, oy + j, clip);
            else if (Brush.Style == bsSolid)
                BrushSpan(ox + i, ox + i, oy + j, clip);
        }
    };
    for (int j = 0; j < h; ++j) {
        const int f = first[size_t(j)], l = last[size_t(j)];
        // Narrow, tall ellipses can have such rows: 2 wide and 100 high, row 0 gives 1..0 because
        // its half width of 0.14 reaches no centre.
        if (f > l) continue;
        // A pixel is on the edge unless its four neighbours are inside: the run's ends, and what the runs
        // above and below do not cover. The rest is one interval, the brush's.
        int i0 = f + 1, i1 = l - 1;
        // The first and last rows have nothing beyond them, so they are all edge; this also keeps
        // j - 1 and j + 1 within the arrays.
        if (j == 0 || j == h - 1) {
            i1 = i0 - 1;
        } else {
            i0 = std::max({i0, first[size_t(j - 1)], first[size_t(j + 1)]});
            i1 = std::min({i1, last[size_t(j - 1)], last[size_t(j + 1)]});
        }
        // The bounds may have crossed by more than one. With i0 = 5 and i1 = 2 the two edge calls
        // below would both paint columns 3 and 4, which pmNot would show.
        if (i0 > i1) {
            edge(f, l, j);
            continue;
        }
        edge(f, i0 - 1, j);
        if (Brush.Style == bsSolid) BrushSpan(ox + i0, ox + i1, oy + j, clip);
        edge(i1 + 1, l, j);
    }
}

// With fsBorder the fill spreads over everything up to pixels of the given colour; otherwise it
// spreads over pixels of that colour only. It works run by run from a stack of seeds, not by
// recursion, so large areas do not use up the call stack.
void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
    if (!surface_ || Brush.Style == bsClear) return;
    const TRect clip = SurfaceClip();
    const int sx = x + origin_.X, sy = y + origin_.Y;
    if (!clip.Contains(sx, sy)) return;
    const uint32_t key = color.ToPixel(), paint = Brush.Color.ToPixel();
    const int cw = clip.Width();
    // Needed for the fill to end: where the brush's colour itself passes the test, painted pixels
    // would otherwise be taken as open again and again.
    std::vector<uint8_t> done(size_t(cw) * size_t(clip.Height()), 0);
    auto index = [&](int px, int py) { return size_t(py - clip.Top) * size_t(cw) + size_t(px - clip.Left); };
    // Pixels are tested on their original colour: a painted pixel is marked done and never tested again.
    auto open = [&](int px, int py) {
        if (done[index(px, py)]) return false;
        const bool isKey = surface_->Raw(px, py) == key;
        return style == fsBorder ? !isKey : isKey;
    };
    std::vector<TPoint> seeds{{sx, sy}};
    // Empty until the first run is painted, so a start pixel that is not open reports no area.
    TRect painted{sx, sy, sx, sy};
    while (!seeds.empty()) {
        const TPoint s = seeds.back();
        seeds.pop_back();
        // A seed may have been painted through another run since it was pushed.
        if (!open(s.X, s.Y)) continue;
        int xl = s.X, xr = s.X;
        while (xl > clip.Left && open(xl - 1, s.Y)) --xl;
        while (xr < clip.Right - 1 && open(xr + 1, s.Y)) ++xr;
        painted = {std::min(painted.Left, xl), std::min(painted.Top, s.Y), std::max(painted.Right, xr + 1),
                   std::max(painted.Bottom, s.Y + 1)};
        uint32_t* row = surface_->Row(s.Y);
        for (int px = xl; px <= xr; ++px) {
            row[px] = paint;
            done[index(px, s.Y)] = 1;
        }
        for (const int ny : {s.Y - 1, s.Y + 1}) {
            if (ny < clip.Top || ny >= clip.Bottom) continue;
            bool inRun = false;
            for (int px = xl; px <= xr; ++px) {
                const bool o = open(px, ny);
                // One seed for each open stretch is enough, since the run is widened when the seed
                // is taken. A row above that reads open, open, closed, open gets two seeds, at its
                // first and last pixel.
                if (o && !inRun) seeds.push_back({px, ny});
                inRun = o;
            }
        }
    }
    // Reported last, as the extent is known only once the fill has ended.
    Drew(painted);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    DrawPixels(x, y, bitmap.Pixels(), bitmap.Transparent, bitmap.TransparentColor().ToPixel());
}

void TCanvas::Draw(int x, int y, const Surface& pixels, bool transparent) {
    // Must come before the key is read: an empty picture has no bottom-left pixel.
    if (pixels.Width() == 0 || pixels.Height() == 0) return;
    DrawPixels(x, y, pixels, transparent, pixels.Raw(0, pixels.Height() - 1));
}

// holes has one byte for each pixel of src, row by row at src's width; a byte other than zero
// keeps what is already on the surface. A null pointer means no holes.
void TCanvas::DrawMasked(int x, int y, const Surface& src, const uint8_t* holes) {
    if (!holes) {
        DrawPixels(x, y, src, false, 0);
        return;
    }
    if (!surface_) return;
    const int dx = x + origin_.X, dy = y + origin_.Y;
    const TRect area = Intersect(Bounds(dx, dy, src.Width(), src.Height()), SurfaceClip());
    Drew(area);
    for (int py = area.Top; py < area.Bottom; ++py) {
        const uint32_t* from = src.Row(py - dy);
        const uint8_t* hole = holes + size_t(py - dy) * size_t(src.Width());
        uint32_t* to = surface_->Row(py);
        for (int px = area.Left; px < area.Right; ++px) to[px] = hole[px - dx] ? to[px] : from[px - dx];
    }
}

void TCanvas::DrawPixels(int x, int y, const Surface& src, bool keyed, uint32_t key) {
    if (!surface_) return;
    const TRect clip = SurfaceClip();
    const int dx = x + origin_.X, dy = y + origin_.Y;
    const TRect area = Intersect(Bounds(dx, dy, src.Width(), src.Height()), clip);
    if (area.Empty()) return;
    Drew(area);
    for (int py = area.Top; py < area.Bottom; ++py) {
        // Skips the columns cut off on the left: drawn at dx = -5 with the clip starting at 0,
        // reading begins at source column 5.
        const uint32_t* from = src.Row(py - dy) + (area.Left - dx);
        uint32_t* to = surface_->Row(py) + area.Left;
        if (!keyed) {
            std::copy_n(from, area.Width(), to);
            continue;
        }
        // A select rather than a branch, so that the loop runs on whole vectors.
        for (int i = 0; i < area.Width(); ++i) to[i] = from[i] != key ? from[i] : to[i];
    }
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& src, const TRect& srcRect) {
    if (!Target() || !src.Target()) return;
    const int dw = dest.Right - dest.Left, dh = dest.Bottom - dest.Top;
    const int sw = srcRect.Right - srcRect.Left, sh = srcRect.Bottom - srcRect.Top;
    // Only the destination may have negative extents; a source that is empty or turned round
    // copies nothing.
    if (dw == 0 || dh == 0 || sw <= 0 || sh <= 0) return;
    // A copy within one surface reads from a snapshot, so overlapping areas copy as if at once.
    Surface snapshot;
    const Surface* from = src.surface_;
    if (from == surface_) {
        snapshot = *from;
        from = &snapshot;
    }
    // The source rectangle is shifted by the source canvas's own origin. That canvas's clip is not
    // applied, so pixels outside it can still be read.
    const int sl = srcRect.Left + src.origin_.X, st = srcRect.Top + src.origin_.Y;
    const int stepX = dw > 0 ? 1 : -1, stepY = dh > 0 ? 1 : -1;
    const int aw = std::abs(dw), ah = std::abs(dh);
    const TRect clip = SurfaceClip();
    if (dw == sw && dh == sh) {
        // Same size, same direction: whole rows at a time.
        const int dx = dest.Left + origin_.X, dy = dest.Top + origin_.Y;
        TRect area = Intersect(Bounds(dx, dy, dw, dh), clip);
        // The source's bounds, moved to where they would land, cut off what the source does not
        // have. With sl = -3 and dx = 10, source column 0 lands at 13, and 10..12 stay as they
        // were.
        area = Intersect(area, from->BoundsRect().Offset(dx - sl, dy - st));
        Drew(area);
        for (int y = area.Top; y < area.Bottom; ++y)
            std::copy_n(from->Row(y - dy + st) + (area.Left - dx + sl), area.Width(), surface_->Row(y) + area.Left);
        return;
    }
    // Destination index i takes the source pixel under its centre; a negative extent walks the
    // destination backwards, which mirrors (left w-1, right -1 maps x to w-1-x).
    // The columns' pairs of destination and source, the same on every row: -1 where either lies outside.
    std::vector<int> columns(size_t(aw) * 2, -1);
    for (int i = 0; i < aw; ++i) {
        const int tx = dest.Left + origin_.X + stepX * i;
        // Doubling both sides keeps the half pixel in whole numbers, and 64 bits keep the product
        // from overflowing. Two columns stretched to four read 0, 0, 1, 1; four shrunk to two read
        // 1, 3. The result stays below sl + sw.
        const int fx = sl + int((2LL * i + 1) * sw / (2LL * aw));
        if (tx < clip.Left || tx >= clip.Right || fx < 0 || fx >= from->Width()) continue;
        columns[size_t(i) * 2] = tx;
        columns[size_t(i) * 2 + 1] = fx;
    }
    const int tx0 = dest.Left + origin_.X, ty0 = dest.Top + origin_.Y;
    // The ones added and taken away serve both directions: from tx0 = 10, dw = 5 gives columns
    // 10..14 and dw = -5 gives 6..10.
    Drew(Intersect(Rect(std::min(tx0, tx0 + dw + 1), std::min(ty0, ty0 + dh + 1), std::max(tx0, tx0 + dw - 1) + 1,
                        std::max(ty0, ty0 + dh - 1) + 1),
                   clip));
    for (int j = 0; j < ah; ++j) {
        const int ty = dest.Top + origin_.Y + stepY * j;
        if (ty < clip.Top || ty >= clip.Bottom) continue;
        const int fy = st + int((2LL * j + 1) * sh / (2LL * ah));
        if (fy < 0 || fy >= from->Height()) continue;
        const uint32_t* fromRow = from->Row(fy);
        uint32_t* toRow = surface_->Row(ty);
        for (size_t i = 0; i < columns.size(); i += 2)
            if (columns[i] >= 0) toRow[columns[i]] = fromRow[columns[i + 1]];
    }
}

void TCanvas::TextOut(int x, int y, std::string_view text1252) {
    if (!Target()) return;
    const TRect clip = SurfaceClip();
    const int sx = x + origin_.X, sy = y + origin_.Y;
    // A solid brush paints the whole text cell first; with a clear one the picture stays visible
    // behind the letters.
    if (Brush.Style == bsSolid) {
        const TRect cell = Bounds(sx, sy, TextWidth(text1252), TextHeight());
        Drew(Intersect(cell, clip));
        for (int py = cell.Top; py < cell.Bottom; ++py) BrushSpan(cell.Left, cell.Right - 1, py, clip);
    }
    Drew(DrawText(*surface_, clip, sx, sy, Font, text1252));
}

// Reading ignores the clip rectangle, unlike SetPixel. Without a target the answer is black.
TColor TCanvas::Pixel(int x, int y) const { return Target() ? surface_->Pixel(x + origin_.X, y + origin_.Y) : clBlack; }

// Takes its own colour and leaves Pen out altogether, pmNot included. A point outside the clip is
// dropped and reports no area.
void TCanvas::SetPixel(int x, int y, TColor c) {
    if (!Target()) return;
    const int sx = x + origin_.X, sy = y + origin_.Y;
    if (!SurfaceClip().Contains(sx, sy)) return;
    Drew({sx, sy, sx + 1, sy + 1});
    surface_->SetRaw(sx, sy, c.ToPixel());
}

}  // namespace platform
