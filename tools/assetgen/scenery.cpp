/*
 * Paints simple scenery and props straight onto a surface the caller supplies: skies, skylines,
 * ridges, vehicles, weapons and a few objects. Most silhouettes are polygons in a 100-wide design
 * space that one helper scales and places, while the figure of a soldier scales by height instead.
 * The scattered and irregular elements draw their variation from a noise source built afresh from
 * the seed argument, so no state passes between calls. Everything paints over or blends with what
 * is already there, so callers have to draw from back to front.
 */
#include "scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen::scenery {

using platform::TPoint;

namespace {
// Rounds to the nearest pixel instead of cutting off: 13 at a factor of 0.5 is 6.5 and gives 7.
int Scaled(int base, double f) { return int(std::lround(base * f)); }

// A polygon given in a 100-wide design space, placed at (x, y) and scaled to width.
void Shape(Surface& s, int x, int y, int width, const std::vector<TPoint>& design, TColor colour) {
    // Width sets the scale of both axes: at width 50 the design point (118, 12) lands at (x + 59,
    // y + 6). Design points may lie beyond 100. Corners shared by two shapes round to the same
    // pixel, so neighbouring parts meet without a gap.
    const double f = width / 100.0;
    std::vector<TPoint> points;
    for (const TPoint p : design) points.push_back({x + Scaled(p.X, f), y + Scaled(p.Y, f)});
    art::Polygon(s, points, colour, colour);
}
}  // namespace

// The rectangle bounds the clouds' centres only; the puffs may reach beyond it. The order of the
// noise calls is part of the look: one more or one fewer changes all that follows for the same
// seed.
void Clouds(Surface& s, const TRect& r, int count, double size, TColor colour, double alpha, uint32_t seed) {
    art::Noise noise(seed);
    for (int c = 0; c < count; ++c) {
        const double cx = r.Left + noise.Unit() * r.Width(), cy = r.Top + noise.Unit() * r.Height();
        const double scale = size * (0.6 + 0.8 * noise.Unit());
        // A flat-bottomed puff: a wide base and a few rounder heads on top.
        art::SoftEllipse(s, cx, cy, scale * 1.8, scale * 0.45, colour, alpha);
        // The heads sit 0.15 to 0.5 of the scale above the base's centre, which keeps the
        // underside flat, and are fainter so that their overlaps do not turn solid.
        for (int k = 0; k < 4; ++k) {
            const double hx = cx + (noise.Unit() - 0.5) * scale * 2.2;
            const double hy = cy - scale * (0.15 + 0.35 * noise.Unit());
            const double hr = scale * (0.45 + 0.35 * noise.Unit());
            art::SoftEllipse(s, hx, hy, hr * 1.2, hr * 0.8, colour, alpha * 0.8);
        }
    }
}

void Stars(Surface& s, const TRect& r, int count, uint32_t seed) {
    art::Noise noise(seed);
    for (int k = 0; k < count; ++k) {
        // The upper limits are one less because the rectangle's right and bottom edges are
        // exclusive.
        const int x = noise.Range(r.Left, r.Right - 1), y = noise.Range(r.Top, r.Bottom - 1);
        const int glow = noise.Range(120, 230);
        // Blue is 10 lower for a slightly warm light; glow starts at 120, so the subtraction
        // cannot wrap below zero. Mixing lets some of the sky show through.
        s.SetPixel(x, y, art::Mix(s.Pixel(x, y), TColor(uint8_t(glow), uint8_t(glow), uint8_t(glow - 10)), 0.8));
    }
}

void Skyline(Surface& s, int baseY, const SkylineLook& look, uint32_t seed) {
    art::Noise noise(seed);
    // Starts up to 20 pixels off the left edge, so the first building is cut at a varying place.
    int x = -noise.Range(0, 20);
    while (x < s.Width()) {
        const int w = noise.Range(34, 78), h = noise.Range(look.minHeight, look.maxHeight);
        const int top = baseY - h;
        art::Fill(s, {x, top, x + w, baseY}, look.building);
        // Some roofs carry a small step or mast.
        if (noise.Range(0, 3) == 0) art::Fill(s, {x + w / 3, top - 10, x + 2 * w / 3, top}, look.building);
        if (noise.Range(0, 5) == 0) art::Fill(s, {x + w / 2, top - 26, x + w / 2 + 2, top - 10}, look.building);
        // A number is drawn for each window place, lit or not, so a change of litShare alone
        // leaves the buildings where they are.
        for (int wy = top + 6; wy < baseY - 6; wy += 9)
            for (int wx = x + 5; wx < x + w - 6; wx += 8)
                if (noise.Unit() < look.litShare) art::Fill(s, {wx, wy, wx + 4, wy + 5}, look.window);
        // Neighbours overlap by up to 6 pixels or stand up to 4 apart. With a width of at least 34
        // the step is at least 28, so the loop ends.
        x += w + noise.Range(-6, 4);
    }
}

void Ridge(Surface& s, int baseY, int amplitude, TColor colour, uint32_t seed) {
    art::Noise noise(seed);
    // Two waves with random phases: a long one of about 630 to 1570 pixels and a shorter one of
    // about 270 to 480. Their weights add up to 1, so the crest stays within amplitude of baseY.
    const double p1 = 0.004 + 0.006 * noise.Unit(), p2 = 0.013 + 0.01 * noise.Unit(), o1 = noise.Unit() * 6.28,
                 o2 = noise.Unit() * 6.28;
    for (int x = 0; x < s.Width(); ++x) {
        const int top = baseY + int(amplitude * (0.65 * std::sin(x * p1 + o1) + 0.35 * std::sin(x * p2 + o2)));
        // Each column is filled down to the surface's bottom, so a nearer ridge has to be drawn
        // after a farther one.
        art::Fill(s, {x, top, x + 1, s.Height()}, colour);
    }
}

void Tank(Surface& s, int x, int y, int width, TColor colour) {
    Shape(s, x, y, width, {{4, 30}, {96, 30}, {88, 44}, {12, 44}}, colour);     // tracks
    Shape(s, x, y, width, {{10, 22}, {90, 22}, {94, 30}, {6, 30}}, colour);     // hull
    Shape(s, x, y, width, {{30, 10}, {66, 10}, {72, 22}, {26, 22}}, colour);    // turret
    // The gun reaches design x 118, past the nominal width: a tank 200 wide ends at x + 236.
    Shape(s, x, y, width, {{66, 13}, {118, 12}, {118, 16}, {66, 18}}, colour);  // gun
}

// The nose points right and y is the top of the fin. The whole plane is 40 high in design units,
// so 150 wide means 60 tall.
void SidePlane(Surface& s, int x, int y, int width, TColor colour) {
    Shape(s, x, y, width, {{0, 20}, {8, 14}, {86, 14}, {100, 19}, {86, 24}, {8, 24}}, colour);  // fuselage
    Shape(s, x, y, width, {{36, 18}, {62, 18}, {44, 40}, {34, 40}}, colour);                    // wing
    Shape(s, x, y, width, {{4, 15}, {12, 15}, {6, 0}, {0, 0}}, colour);                         // fin
    Shape(s, x, y, width, {{2, 20}, {18, 20}, {6, 28}, {0, 28}}, colour);                       // tail plane
}

void Helicopter(Surface& s, int x, int y, int width, TColor colour) {
    Shape(s, x, y, width, {{40, 14}, {80, 14}, {92, 24}, {86, 34}, {44, 34}, {36, 24}}, colour);  // cabin
    Shape(s, x, y, width, {{0, 20}, {40, 18}, {40, 24}, {0, 24}}, colour);                        // boom
    Shape(s, x, y, width, {{20, 8}, {100, 8}, {100, 10}, {20, 10}}, colour);                      // rotor
    // The short mast that joins the rotor, ending at 10, to the cabin roof at 14.
    Shape(s, x, y, width, {{58, 10}, {62, 10}, {62, 14}, {58, 14}}, colour);
    Shape(s, x, y, width, {{46, 38}, {88, 38}, {88, 40}, {46, 40}}, colour);  // skids
}

void Rifle(Surface& s, int x, int y, int width, TColor colour) {
    Shape(
        s, x, y, width,
        {{0, 6}, {22, 4}, {30, 2}, {100, 2}, {100, 5}, {44, 6}, {40, 12}, {34, 12}, {30, 8}, {22, 9}, {4, 14}, {0, 13}},
        colour);
}

void Pistol(Surface& s, int x, int y, int width, TColor colour) {
    Shape(s, x, y, width, {{0, 0}, {100, 0}, {100, 24}, {44, 24}, {40, 34}, {36, 80}, {6, 80}, {14, 30}, {0, 24}},
          colour);
}

void Soldier(Surface& s, int x, int y, int height, TColor colour) {
    // Scaled by height, with y at the head and y + height at the feet; the figure with its rifle
    // is 45 hundredths of the height wide.
    const double f = height / 100.0;
    auto at = [&](int px, int py) { return TPoint{x + Scaled(px, f), y + Scaled(py, f)}; };
    art::Ellipse(s, {at(16, 0).X, at(16, 0).Y, at(32, 14).X, at(32, 14).Y}, colour, colour);  // head
    art::Polygon(s, {at(12, 1), at(36, 1), at(38, 6), at(10, 6)}, colour, colour);            // helmet brim
    art::Polygon(s, {at(10, 16), at(38, 16), at(42, 50), at(36, 52), at(6, 52), at(4, 50)}, colour, colour);
    art::Polygon(s, {at(8, 50), at(22, 50), at(20, 100), at(10, 100)}, colour, colour);  // legs
    art::Polygon(s, {at(26, 50), at(40, 50), at(40, 100), at(30, 100)}, colour, colour);
    art::Polygon(s, {at(0, 46), at(40, 4), at(45, 8), at(5, 50)}, colour, colour);  // rifle held across the chest
}

void Hazard(Surface& s, int cx, int cy, int radius, TColor colour, TColor background) {
    art::Polygon(s, {{cx, cy - radius}, {cx + radius, cy + radius * 3 / 4}, {cx - radius, cy + radius * 3 / 4}}, colour,
                 colour);
    // The inner triangle leaves a coloured rim. With radius 40, inner is 30 and my is cy + 5, so
    // it runs from cy - 19 to cy + 22 inside an outer one from cy - 40 to cy + 30.
    const int inner = radius * 3 / 4;
    const int my = cy + radius / 8;
    art::Polygon(s, {{cx, my - inner + 6}, {cx + inner - 4, my + inner / 2 + 2}, {cx - inner + 4, my + inner / 2 + 2}},
                 background, background);
    // Three blades round a hub.
    for (int k = 0; k < 3; ++k) {
        // Starts at minus a quarter turn, which is straight up as y grows downwards, then steps by
        // a third of a turn.
        const double a = -1.5708 + k * 2.0944;
        const int bx = cx + int(inner * 0.38 * std::cos(a)), by = my + int(inner * 0.38 * std::sin(a));
        const int br = std::max(2, inner / 5);
        art::Ellipse(s, {bx - br, by - br, bx + br + 1, by + br + 1}, colour, colour);
    }
    const int hub = std::max(1, inner / 10);
    art::Ellipse(s, {cx - hub, my - hub, cx + hub + 1, my + hub + 1}, colour, colour);
}

void Documents(Surface& s, int x, int y, int width, TColor paper, TColor ink) {
    const int h = width * 13 / 10;
    // Counts down so that the rearmost sheet goes first and the front one, at (x, y), covers the
    // others. At width 80 the sheets are 10 and 8 pixels apart, and the stack measures 100 by 120.
    for (int k = 2; k >= 0; --k) {
        const int ox = x + k * width / 8, oy = y + k * width / 10;
        art::Box(s, {ox, oy, ox + width, oy + h}, paper, ink);
        // Only the front sheet gets lines of text. The step is at least 3; at widths below 10,
        // width / 10 is zero and the loop would never end.
        if (k == 0)
            for (int line = oy + width / 6; line < oy + h - width / 8; line += std::max(3, width / 10))
                art::Fill(s, {ox + width / 8, line, ox + width - width / 8, line + 1}, ink);
    }
}

void Crate(Surface& s, int x, int y, int width, int height, TColor wood, TColor dark) {
    art::Box(s, {x, y, x + width, y + height}, wood, dark);
    art::Box(s, {x + 4, y + 4, x + width - 4, y + height - 4}, wood, dark);
    // The braces end at 5 from the far edges, not 4, because the inner box's right and bottom are
    // exclusive.
    art::Line(s, {x + 4, y + 4}, {x + width - 5, y + height - 5}, dark, 2);
    art::Line(s, {x + width - 5, y + 4}, {x + 4, y + height - 5}, dark, 2);
}

void ColumnFront(Surface& s, int x, int y, int width, int height, TColor stone, TColor shade) {
    const int roof = height / 5, base = height / 10;
    art::Polygon(s, {{x, y + roof}, {x + width / 2, y}, {x + width, y + roof}}, stone, shade);
    art::Box(s, {x + 2, y + roof, x + width - 2, y + roof + base / 2 + 2}, stone, shade);
    const int columns = 6, colWidth = width / 13;
    for (int c = 0; c < columns; ++c) {
        // Multiplies before dividing, so rounding does not add up across the columns. At width 130
        // they start at 9, 29, 49, 70, 90 and 111, and the last ends at 121, 9 from the right edge
        // like the first from the left.
        const int cx = x + width / 14 + c * (width - width / 7 - colWidth) / (columns - 1);
        art::Box(s, {cx, y + roof + base / 2 + 2, cx + colWidth, y + height - base}, stone, shade);
    }
    // The two steps jut out by a fixed 4 and 10 pixels whatever the width, so the front takes up
    // 20 pixels more than width.
    art::Box(s, {x - 4, y + height - base, x + width + 4, y + height - base / 2}, stone, shade);
    art::Box(s, {x - 10, y + height - base / 2, x + width + 10, y + height}, stone, shade);
}

}  // namespace assetgen::scenery
