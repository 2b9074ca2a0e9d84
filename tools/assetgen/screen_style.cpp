/*
 * Draws the shared frame parts and emblems straight onto a surface given by the caller, keeping no
 * state between calls. Rectangles exclude their right and bottom edges, and y grows downward.
 */
#include "screen_style.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::style {

void FrameBand(Surface& s, const TRect& r, int width) {
    art::BevelFrame(s, r, width, FrameFace, FrameLight, FrameDark);
}

void CaptionPlate(Surface& s, const TRect& r, std::string_view caption) {
    art::VerticalGradient(s, r, Mix(FrameFace, FrameLight, 0.35), Mix(FrameFace, FrameDark, 0.4));
    art::Box(s, r, Mix(FrameFace, FrameLight, 0.35), FrameDark);
    // The box's fill covers the first gradient, so it is painted again one pixel in, leaving the
    // edge visible.
    art::VerticalGradient(s, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, Mix(FrameFace, FrameLight, 0.35),
                          Mix(FrameFace, FrameDark, 0.4));
    // A plate 20 high gets size 9, one 15 high gets 7, and one 12 high gets 6.
    art::TextStyle text{r.Height() >= 18 ? 9 : (r.Height() >= 14 ? 7 : 6), CaptionText, true};
    const int y = r.Top + (r.Height() - art::TextHeight(text)) / 2;
    art::CentredText(s, (r.Left + r.Right) / 2, y, caption, text, true);
}

void RoundCorners(Surface& s, TColor key) {
    const int w = s.Width(), h = s.Height();
    // Each corner loses six pixels: three in its outermost column, then two, then one.
    for (int d = 0; d < 3; ++d)
        for (int k = 0; k < 3 - d; ++k) {
            s.SetPixel(d, k, key);
            s.SetPixel(w - 1 - d, k, key);
            s.SetPixel(d, h - 1 - k, key);
            s.SetPixel(w - 1 - d, h - 1 - k, key);
        }
}

void Star(Surface& s, int cx, int cy, int r, TColor fill) {
    std::vector<platform::TPoint> points;
    for (int k = 0; k < 10; ++k) {
        // Starting at -90 degrees puts the first tip at the top; steps of 36 degrees alternate
        // tips and notches.
        const double angle = -1.5708 + k * 3.14159265 / 5;
        const double radius = k % 2 == 0 ? r : r * 0.42;
        points.push_back(
            {int(std::lround(cx + radius * std::cos(angle))), int(std::lround(cy + radius * std::sin(angle)))});
    }
    art::Polygon(s, points, fill, FrameDark);
}

void CreditStrip(Surface& s, TColor colour) { Fill(s, {0, 585, 230, 600}, colour); }

void Compass(Surface& s, int cx, int cy, int r) {
    art::EllipseOutline(s, {cx - r, cy - r, cx + r + 1, cy + r + 1}, FrameLight);
    art::EllipseOutline(s, {cx - r + 4, cy - r + 4, cx + r - 3, cy + r - 3}, FrameFace);
    const int w = std::max(3, r / 5);
    for (int k = 0; k < 4; ++k) {
        const int dx = k == 1 ? 1 : (k == 3 ? -1 : 0), dy = k == 0 ? -1 : (k == 2 ? 1 : 0);
        const platform::TPoint tip{cx + dx * r, cy + dy * r};
        // The base corners lie at right angles to the direction. For k = 0, pointing up, left is
        // (cx + w, cy) and right is (cx - w, cy).
        const platform::TPoint left{cx - dy * w, cy + dx * w}, right{cx + dy * w, cy - dx * w};
        art::Polygon(s, {tip, left, {cx, cy}}, Accent, FrameDark);
        art::Polygon(s, {tip, right, {cx, cy}}, Mix(Accent, FrameDark, 0.45), FrameDark);
    }
    art::Text(s, cx - 3, cy - r - 14, "N", {7, Accent, true});
}

}  // namespace assetgen::style
