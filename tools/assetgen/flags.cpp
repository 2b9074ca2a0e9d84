/*
 * Paints small flags from code: a flag number picks an entry in one fixed table, and the entry's
 * function paints layers on a fresh Painter whose surface is the result. Coordinates run from 0 to
 * 20 across and 0 to 13 down, fractions included. Later shapes cover earlier ones, so the order of
 * calls inside an entry is part of its design. Numbers without a drawing function share one grey
 * picture, which lets the strip builder draw consecutive numbers without gaps.
 */
#include "flags.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

#include "painter.h"
#include "strips.h"

namespace assetgen {

using platform::TColor;

namespace {

// The flag palette: a few strong colours, as flags use them.
constexpr TColor Red{206, 17, 38};
constexpr TColor White{255, 255, 255};
constexpr TColor Blue{0, 56, 168};
constexpr TColor Navy{1, 33, 105};
constexpr TColor Sky{117, 170, 219};
constexpr TColor Green{0, 122, 61};
constexpr TColor Yellow{252, 209, 22};
constexpr TColor Gold{230, 170, 20};
constexpr TColor Orange{255, 130, 0};
constexpr TColor Black{24, 24, 24};
constexpr TColor Maroon{140, 28, 48};
constexpr TColor Brown{139, 90, 43};

// Being doubles, these keep the layout fractional: H / 2 is 6.5, where the int constant would give
// 6 and shift centred shapes up by half a unit.
constexpr double W = FlagWidth, H = FlagHeight;

// Weights are relative, since each is divided by their sum. Canada's 1, 2, 1 sum to 4, so its
// vertical bands end at x = 5, 15 and 20. The sum must not be zero, and the bands together cover
// the whole flag, so other shapes go on after this call.
void Bands(Painter& p, std::initializer_list<std::pair<TColor, double>> bands, bool vertical) {
    double total = 0;
    for (const auto& b : bands) total += b.second;
    double at = 0;
    for (const auto& [colour, weight] : bands) {
        const double next = at + weight / total;
        if (vertical)
            p.Box(at * W, 0, next * W, H, colour);
        else
            p.Box(0, at * H, W, next * H, colour);
        at = next;
    }
}
void H3(Painter& p, TColor a, TColor b, TColor c) { Bands(p, {{a, 1}, {b, 1}, {c, 1}}, false); }
void V3(Painter& p, TColor a, TColor b, TColor c) { Bands(p, {{a, 1}, {b, 1}, {c, 1}}, true); }
void H2(Painter& p, TColor a, TColor b) { Bands(p, {{a, 1}, {b, 1}}, false); }
void Field(Painter& p, TColor c) { p.Box(0, 0, W, H, c); }

// Alternating stripes, starting with the first colour.
void Stripes(Painter& p, int count, TColor a, TColor b) {
    // H is a double and is multiplied first, so no integer division takes place. With 13 stripes
    // each is exactly 1 high. An odd count ends on the first colour, an even one on the second; a
    // count of zero paints nothing.
    for (int i = 0; i < count; ++i) p.Box(0, H * i / count, W, H * (i + 1) / count, i % 2 ? b : a);
}

// Builds one closed outline whose corners alternate between the full radius and 0.42 of it. Five
// points give ten corners 36 degrees apart; more points give a finer burst, as in Uruguay's
// 16-pointed sun.
void Star(Painter& p, double cx, double cy, double r, TColor c, int points = 5) {
    std::vector<Vec> v;
    for (int i = 0; i < points * 2; ++i) {
        // Minus a quarter turn puts corner 0 straight above the centre, because y grows downwards.
        // Each step is pi / points, half the angle between neighbouring tips.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double rr = i % 2 ? r * 0.42 : r;
        v.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
    }
    p.Poly(v, c);
}

void Disc(Painter& p, double cx, double cy, double r, TColor c) { p.Ellipse({cx, cy}, r, r, c); }

// A crescent opening to the right: a disc with a disc of the ground colour cut from it.
void Crescent(Painter& p, double cx, double cy, double r, TColor c, TColor ground) {
    // For r = 3.6 at x = 7 the first disc spans 3.4 to 10.6 and the second 5.38 to 11.14, leaving
    // a body 1.98 thick on the left and an open right side. The second disc also paints past the
    // first there, so `ground` has to match what lies behind, and a star set in the opening must
    // be drawn afterwards.
    Disc(p, cx, cy, r, c);
    Disc(p, cx + r * 0.35, cy, r * 0.8, ground);
}

// A Scandinavian cross set towards the hoist, optionally with a narrower cross inside it.
void Nordic(Painter& p, TColor ground, TColor cross, std::optional<TColor> inner = {}) {
    // Both arms are 3.2 wide, centred on y = 6.5 and x = 7. The inner cross is 1.4 wide on the
    // same centre lines, which leaves 0.9 of the outer colour on either side of it.
    Field(p, ground);
    p.Box(0, 4.9, W, 8.1, cross);
    p.Box(5.4, 0, 8.6, H, cross);
    if (inner) {
        p.Box(0, 5.8, W, 7.2, *inner);
        p.Box(6.3, 0, 7.7, H, *inner);
    }
}

// A triangle from the whole hoist to a point `depth` into the flag.
void Hoist(Painter& p, TColor c, double depth) { p.Poly({{0, 0}, {depth, H / 2}, {0, H}}, c); }

// Paints the whole 20 x 13 area, field included, so a smaller copy is made by scaling the Painter
// first. The upright cross comes last because it has to cover the crossing diagonals in the
// middle.
void UnionJack(Painter& p) {
    Field(p, Navy);
    p.Line({0, 0}, {W, H}, 2.8, White);
    p.Line({W, 0}, {0, H}, 2.8, White);
    // Both white diagonals are down before either red one, otherwise the second white would cut
    // across the first red. A red of 1.0 on a white of 2.8 leaves 0.9 showing on each side.
    p.Line({0, 0}, {W, H}, 1.0, Red);
    p.Line({W, 0}, {0, H}, 1.0, Red);
    p.Box(0, 4.6, W, 8.4, White);
    p.Box(8.1, 0, 11.9, H, White);
    p.Box(0, 5.4, W, 7.6, Red);
    p.Box(8.9, 0, 11.1, H, Red);
}

// The union flag in the top-left quarter, as the Pacific dominions carry it.
void UnionCanton(Painter& p) {
    // Half scale from the top-left corner turns the 20 x 13 drawing into 10 x 6.5. The caller's
    // field has to be painted before this, or it would cover the canton.
    p.SetTransform({0, 0}, 0, 0.5);
    UnionJack(p);
    // Without the reset, the stars that follow would be placed and sized at half scale as well.
    p.ResetTransform();
}

void Emblem(Painter& p, TColor c, double r = 1.8) { Disc(p, W / 2, H / 2, r, c); }

// `draw` is a plain function pointer, which the table's lambdas convert to because they capture
// nothing. A null `draw` marks a number without a flag; `country` is null in that entry too. The
// names are string literals, so views of them stay valid for the whole run.
struct FlagDesign {
    const char* country;
    void (*draw)(Painter&);
};

// Flag number n is entry n - 1; the names are the country table's, misspellings included.
const std::array<FlagDesign, HighestFlagNumber> Designs = {{
    {"Emirates", [](Painter& p) { H3(p, Green, White, Black); p.Box(0, 0, 5, H, Red); }},
    {"Argentina", [](Painter& p) { H3(p, Sky, White, Sky); Disc(p, 10, 6.5, 1.6, Gold); }},
    {"Austria", [](Painter& p) { H3(p, Red, White, Red); }},
    {"Australia", [](Painter& p) {
         Field(p, Navy); UnionCanton(p); Star(p, 5, 10, 1.8, White, 7);
         Star(p, 15, 3, 1, White, 7); Star(p, 13, 7, 1, White, 7); Star(p, 17, 6, 1, White, 7); Star(p, 15, 11, 1, White, 7); }},
    {"Belgium", [](Painter& p) { V3(p, Black, Yellow, Red); }},
    {"Brazil", [](Painter& p) {
         Field(p, Green); p.Poly({{10, 1.3}, {18.5, 6.5}, {10, 11.7}, {1.5, 6.5}}, Yellow); Disc(p, 10, 6.5, 3, Navy);
         p.Line({7.2, 5.8}, {12.8, 7.0}, 0.7, White); }},
    {"Canada", [](Painter& p) {
         Bands(p, {{Red, 1}, {White, 2}, {Red, 1}}, true);
         // The corners run down the right side and back up the left, mirrored about x = 10: 12.6
         // pairs with 7.4 and 13.4 with 6.6. Move them in pairs to keep the leaf even.
         p.Poly({{10, 2.3}, {11, 4.2}, {12.6, 3.6}, {12, 6.4}, {13.4, 6}, {12.2, 8.4}, {10.4, 8.2}, {10.4, 10.4},
                 {9.6, 10.4}, {9.6, 8.2}, {7.8, 8.4}, {6.6, 6}, {8, 6.4}, {7.4, 3.6}, {9, 4.2}}, Red); }},
    {"Spain", [](Painter& p) { Bands(p, {{Red, 1}, {Yellow, 2}, {Red, 1}}, false); p.Box(4.5, 5, 6.5, 8, Maroon); }},
    {"Finland", [](Painter& p) { Nordic(p, White, Blue); }},
    {"France", [](Painter& p) { V3(p, Blue, White, Red); }},
    {"Great Britain", [](Painter& p) { UnionJack(p); }},
    {"Greece", [](Painter& p) {
         Stripes(p, 9, Blue, White); p.Box(0, 0, 7.2, 7.2, Blue); p.Box(0, 2.9, 7.2, 4.3, White); p.Box(2.9, 0, 4.3, 7.2, White); }},
    {"Hungary", [](Painter& p) { H3(p, Red, White, Green); }},
    {"Ireland", [](Painter& p) { V3(p, Green, White, Orange); }},
    {"Netherlands", [](Painter& p) { H3(p, Red, White, Blue); }},
    {"Norway", [](Painter& p) { Nordic(p, Red, White, Navy); }},
    {"New Zealend", [](Painter& p) {
         Field(p, Navy); UnionCanton(p);
         for (const Vec s : {Vec{15, 2.5}, Vec{13, 6.5}, Vec{17.5, 6}, Vec{15, 10.5}}) { Star(p, s.x, s.y, 1.4, White); Star(p, s.x, s.y, 0.9, Red); } }},
    {"Panama", [](Painter& p) {
         Field(p, White); p.Box(10, 0, W, 6.5, Red); p.Box(0, 6.5, 10, H, Blue);
         Star(p, 5, 3.25, 1.8, Blue); Star(p, 15, 9.75, 1.8, Red); }},
    {"Philipines", [](Painter& p) { H2(p, Blue, Red); p.Poly({{0, 0}, {11, 6.5}, {0, H}}, White); Disc(p, 3.6, 6.5, 1.5, Gold); }},
    {"Poland", [](Painter& p) { H2(p, White, Red); }},
    {"Romania", [](Painter& p) { V3(p, Blue, Yellow, Red); }},
    {"Russia", [](Painter& p) { H3(p, White, Blue, Red); }},
    {"Saudi Arabia", [](Painter& p) {
         Field(p, Green); p.Line({5, 4.5}, {15, 4.5}, 1.0, White); p.Line({6, 6.3}, {14, 6.3}, 0.8, White);
         p.Line({5, 9.2}, {15, 9.2}, 0.9, White); }},
    {"Sweden", [](Painter& p) { Nordic(p, Blue, Yellow); }},
    {"Thailand", [](Painter& p) { Bands(p, {{Red, 1}, {White, 1}, {Navy, 2}, {White, 1}, {Red, 1}}, false); }},
    {"Turkey", [](Painter& p) { Field(p, Red); Crescent(p, 7, 6.5, 3.6, White, Red); Star(p, 11.8, 6.5, 1.6, White); }},
    {"Taiwan", [](Painter& p) { Field(p, Red); p.Box(0, 0, 10, 6.5, Blue); Star(p, 5, 3.25, 2.2, White, 12); Disc(p, 5, 3.25, 1.2, Blue); Disc(p, 5, 3.25, 0.9, White); }},
    {"Ukraina", [](Painter& p) { H2(p, Blue, Yellow); }},
    {"United States", [](Painter& p) {
         Stripes(p, 13, Red, White); p.Box(0, 0, 8.6, 7, Navy);
         // Odd rows shift right by 0.8, about half the 1.65 spacing, which staggers the dots: row
         // 0 starts at x = 1.0 and row 1 at 1.8.
         for (int r = 0; r < 4; ++r)
             for (int c = 0; c < 5; ++c) Disc(p, 1.0 + c * 1.65 + (r % 2) * 0.8, 1.0 + r * 1.65, 0.38, White); }},
    {"Yugoslavia", [](Painter& p) { H3(p, Blue, White, Red); }},
    {"Lithuania", [](Painter& p) { H3(p, Yellow, Green, Red); }},
    {"Estonia", [](Painter& p) { H3(p, Blue, Black, White); }},
    {"Chile", [](Painter& p) { H2(p, White, Red); p.Box(0, 0, 6.5, 6.5, Blue); Star(p, 3.25, 3.25, 1.9, White); }},
    {"Venezuela", [](Painter& p) {
         H3(p, Yellow, Blue, Red);
         for (int i = 0; i < 7; ++i) {
             // Dividing by 6 for seven dots puts one on each end of the arc, from 1.1 pi to 1.9
             // pi. The middle dot, i = 3, gets 1.5 pi, which points straight up, and lands on (10,
             // 4.6).
             const double a = std::numbers::pi * (1.1 + 0.8 * i / 6.0);
             Disc(p, 10 + 4.2 * std::cos(a), 8.8 + 4.2 * std::sin(a), 0.45, White);
         } }},
    {"Jordan", [](Painter& p) { H3(p, Black, White, Green); Hoist(p, Red, 10); Star(p, 3.6, 6.5, 1.2, White, 7); }},
    {"Namibia", [](Painter& p) {
         Field(p, Green); p.Poly({{0, 0}, {W, 0}, {0, H}}, Blue); p.Line({0, H}, {W, 0}, 4.6, White);
         p.Line({0, H}, {W, 0}, 3.2, Red); Star(p, 4, 3.2, 1.9, Gold, 12); }},
    {nullptr, nullptr},
    {"Mozambique", [](Painter& p) {
         Bands(p, {{Green, 5}, {White, 1}, {Black, 5}, {White, 1}, {Yellow, 5}}, false); Hoist(p, Red, 9);
         Star(p, 3.4, 6.5, 1.7, Yellow); }},
    {"Kenya", [](Painter& p) {
         Bands(p, {{Black, 5}, {White, 1}, {Red, 5}, {White, 1}, {Green, 5}}, false);
         p.Ellipse({10, 6.5}, 2.2, 4.5, Red, Black, 0.7); p.Line({10, 3}, {10, 10}, 0.6, White); }},
    {"Guinea", [](Painter& p) { V3(p, Red, Yellow, Green); }},
    {"Pakistan", [](Painter& p) {
         Field(p, Green); p.Box(0, 0, 5, H, White); Crescent(p, 12.3, 6.8, 3.6, White, Green); Star(p, 14.6, 5.2, 1.3, White); }},
    {"Mexico", [](Painter& p) { V3(p, Green, White, Red); Disc(p, 10, 6.5, 1.9, Brown); Disc(p, 10, 6.9, 1.0, Green); }},
    {"Switzerland", [](Painter& p) { Field(p, Red); p.Box(8.5, 2.5, 11.5, 10.5, White); p.Box(6, 5, 14, 8, White); }},
    {"China", [](Painter& p) {
         Field(p, Red); Star(p, 3.5, 3.5, 2.3, Yellow);
         for (const Vec s : {Vec{7, 1.3}, Vec{8.3, 2.8}, Vec{8.3, 4.8}, Vec{7, 6.2}}) Star(p, s.x, s.y, 0.75, Yellow); }},
    {"Cuba", [](Painter& p) { Stripes(p, 5, Blue, White); Hoist(p, Red, 9.5); Star(p, 3.3, 6.5, 1.8, White); }},
    {"Chech Rep", [](Painter& p) { H2(p, White, Red); Hoist(p, Blue, 10); }},
    {"Germany", [](Painter& p) { H3(p, Black, Red, Gold); }},
    {"Denmark", [](Painter& p) { Nordic(p, Red, White); }},
    {"Egypt", [](Painter& p) { H3(p, Red, White, Black); p.Poly({{10, 4.9}, {11.3, 6.4}, {10.7, 8.1}, {9.3, 8.1}, {8.7, 6.4}}, Gold); }},
    {"Israel", [](Painter& p) {
         Field(p, White); p.Box(0, 1.2, W, 2.8, Blue); p.Box(0, 10.2, W, 11.8, Blue);
         // The second pair of triangles is the first mirrored about y = 6.5: 3.6 becomes 9.4 and
         // 7.9 becomes 5.1. In each pair the smaller white triangle follows the blue one and
         // hollows it out.
         p.Poly({{10, 3.6}, {12.5, 7.9}, {7.5, 7.9}}, Blue); p.Poly({{10, 4.6}, {11.7, 7.4}, {8.3, 7.4}}, White);
         p.Poly({{10, 9.4}, {12.5, 5.1}, {7.5, 5.1}}, Blue); p.Poly({{10, 8.4}, {11.7, 5.6}, {8.3, 5.6}}, White); }},
    {"Iraq", [](Painter& p) { H3(p, Red, White, Black); for (const double x : {6.5, 10.0, 13.5}) Star(p, x, 6.5, 1.2, Green); }},
    {"Italy", [](Painter& p) { V3(p, Green, White, Red); }},
    {"Japan", [](Painter& p) { Field(p, White); Disc(p, 10, 6.5, 3.9, Red); }},
    {"South Korea", [](Painter& p) {
         Field(p, White); Disc(p, 10, 6.5, 3.2, Blue); p.Ellipse({10, 6.5}, 3.2, 3.2, Blue);
         // The red polygon runs from 180 to 360 degrees, the upper half, and closes along the
         // diameter. Two discs of half the radius, centred 1.6 left and right of the middle, then
         // bend that straight edge into an S: red dips down on the left and blue rises on the
         // right.
         p.Poly(EllipsePoints({10, 6.5}, 3.2, 3.2, 24, 180, 360), Red); Disc(p, 8.4, 6.5, 1.6, Red); Disc(p, 11.6, 6.5, 1.6, Blue);
         for (const Vec b : {Vec{3, 2.5}, Vec{17, 2.5}, Vec{3, 10.5}, Vec{17, 10.5}}) p.Line({b.x - 1.3, b.y - 1}, {b.x + 1.3, b.y + 1}, 1.3, Black); }},
    {"Kuwait", [](Painter& p) { H3(p, Green, White, Red); p.Poly({{0, 0}, {5, 4.33}, {5, 8.67}, {0, H}}, Black); }},
    {"Uruguay", [](Painter& p) { Stripes(p, 9, White, Blue); p.Box(0, 0, 7.2, 7.2, White); Star(p, 3.6, 3.6, 2.6, Gold, 16); }},
    {"Latvia", [](Painter& p) { Bands(p, {{Maroon, 2}, {White, 1}, {Maroon, 2}}, false); }},
    {"Portugal", [](Painter& p) { Bands(p, {{Green, 2}, {Red, 3}}, true); Disc(p, 8, 6.5, 2.6, Yellow); Disc(p, 8, 6.5, 1.5, White); }},
    {"Bulgaria", [](Painter& p) { H3(p, White, Green, Red); }},
    {"Belarus", [](Painter& p) {
         Bands(p, {{Red, 2}, {Green, 1}}, false); p.Box(0, 0, 3, H, White);
         // A diamond is 2.6 high and so is the step, so each one's lower tip meets the next one's
         // upper tip: the first ends at y = 3.2, where the second begins.
         for (int i = 0; i < 5; ++i) p.Poly({{1.5, 0.6 + i * 2.6}, {2.6, 1.9 + i * 2.6}, {1.5, 3.2 + i * 2.6}, {0.4, 1.9 + i * 2.6}}, Red); }},
    {"Guatemala", [](Painter& p) { V3(p, Sky, White, Sky); Emblem(p, Green, 1.7); }},
    {"El Salvador", [](Painter& p) { H3(p, Blue, White, Blue); Emblem(p, Gold, 1.6); }},
    {"Belize", [](Painter& p) {
         Bands(p, {{Red, 1}, {Blue, 8}, {Red, 1}}, false); Disc(p, 10, 6.5, 3.4, White); p.Arc({10, 6.5}, 2.6, 0, 360, 0.8, Green); }},
    {"Honduras", [](Painter& p) {
         H3(p, Blue, White, Blue);
         for (const Vec s : {Vec{10, 6.5}, Vec{7, 5.2}, Vec{7, 7.8}, Vec{13, 5.2}, Vec{13, 7.8}}) Star(p, s.x, s.y, 0.8, Blue); }},
    {"Nicaragua", [](Painter& p) { H3(p, Blue, White, Blue); p.Poly({{10, 4.8}, {11.8, 8}, {8.2, 8}}, Gold); }},
    {"Costa Rica", [](Painter& p) { Bands(p, {{Blue, 1}, {White, 1}, {Red, 2}, {White, 1}, {Blue, 1}}, false); }},
    {"Jamaica", [](Painter& p) {
         Field(p, Green); Hoist(p, Black, 10); p.Poly({{W, 0}, {10, 6.5}, {W, H}}, Black);
         p.Line({0, 0}, {W, H}, 2.2, Gold); p.Line({W, 0}, {0, H}, 2.2, Gold); }},
    {"Haiti", [](Painter& p) { H2(p, Blue, Red); p.Box(7, 4.3, 13, 8.7, White); Disc(p, 10, 6.8, 1.2, Green); }},
    {"Dominicana", [](Painter& p) {
         Field(p, White); p.Box(0, 0, 8.5, 5.2, Blue); p.Box(11.5, 7.8, W, H, Blue); p.Box(11.5, 0, W, 5.2, Red);
         p.Box(0, 7.8, 8.5, H, Red); }},
    {"Bahamas", [](Painter& p) { H3(p, TColor{0, 171, 201}, Gold, TColor{0, 171, 201}); Hoist(p, Black, 9); }},
    {"Colombia", [](Painter& p) { Bands(p, {{Yellow, 2}, {Blue, 1}, {Red, 1}}, false); }},
    {"Guyana", [](Painter& p) {
         // The four triangles go on deepest first: 20, 18.8, 10 and 8.8. Each leaves a strip of
         // the one beneath it, white round gold and black round red; a deeper one painted later
         // would cover the shallower.
         Field(p, Green); p.Poly({{0, 0}, {W, 6.5}, {0, H}}, White); p.Poly({{0, 0.6}, {18.8, 6.5}, {0, 12.4}}, Gold);
         p.Poly({{0, 0}, {10, 6.5}, {0, H}}, Black); p.Poly({{0, 0.9}, {8.8, 6.5}, {0, 12.1}}, Red); }},
    {"Suriname", [](Painter& p) {
         Bands(p, {{Green, 2}, {White, 1}, {Red, 4}, {White, 1}, {Green, 2}}, false); Star(p, 10, 6.5, 2, Yellow); }},
    {"Ecuador", [](Painter& p) { Bands(p, {{Yellow, 2}, {Blue, 1}, {Red, 1}}, false); Disc(p, 10, 6.5, 1.7, Brown); Disc(p, 10, 6.2, 0.9, Sky); }},
    {"Peru", [](Painter& p) { V3(p, Red, White, Red); }},
    {"Bolivia", [](Painter& p) { H3(p, Red, Yellow, Green); }},
    {"Paraguay", [](Painter& p) { H3(p, Red, White, Blue); p.Arc({10, 6.5}, 1.6, 0, 360, 0.7, Gold); }},
    {"Syria", [](Painter& p) { H3(p, Red, White, Black); Star(p, 7.2, 6.5, 1.4, Green); Star(p, 12.8, 6.5, 1.4, Green); }},
    {"Yemen", [](Painter& p) { H3(p, Red, White, Black); }},
    {"Oman", [](Painter& p) { H3(p, White, Red, Green); p.Box(0, 0, 6, H, Red); p.Line({1.5, 1.3}, {4.5, 3.3}, 0.7, White); p.Line({4.5, 1.3}, {1.5, 3.3}, 0.7, White); }},
    {"Iran", [](Painter& p) {
         H3(p, Green, White, Red); p.Arc({10, 6.5}, 1.4, 0, 360, 0.6, Red); p.Line({10, 5}, {10, 8}, 0.6, Red); }},
    {"Uzbekistan", [](Painter& p) {
         Bands(p, {{Sky, 10}, {Red, 1}, {White, 8}, {Red, 1}, {Green, 10}}, false); Crescent(p, 3.8, 2.3, 1.6, White, Sky); }},
    {"Tajikistan", [](Painter& p) {
         Bands(p, {{Red, 2}, {White, 3}, {Green, 2}}, false);
         p.Poly({{8.5, 7.4}, {8.5, 5.6}, {9.3, 6.4}, {10, 5.2}, {10.7, 6.4}, {11.5, 5.6}, {11.5, 7.4}}, Gold); }},
    {"Turkmenistan", [](Painter& p) {
         Field(p, Green); p.Box(2.5, 0, 6, H, Maroon);
         for (int i = 0; i < 5; ++i) Disc(p, 4.25, 1.3 + i * 2.6, 0.8, Orange);
         Crescent(p, 9, 3, 1.8, White, Green); }},
    {"Azerbejdzan", [](Painter& p) { H3(p, Sky, Red, Green); Crescent(p, 9.4, 6.5, 1.7, White, Red); Star(p, 11.4, 6.5, 0.8, White, 8); }},
    {"Kazakhstan", [](Painter& p) {
         Field(p, TColor{0, 175, 202}); Star(p, 10.5, 5.2, 2.4, Gold, 14); Disc(p, 10.5, 5.2, 1.4, Gold);
         p.Poly({{7, 8.4}, {10.5, 9.8}, {14, 8.4}, {10.5, 8.9}}, Gold); p.Box(1, 0, 2.4, H, Gold); }},
    {"Afghanistan", [](Painter& p) { V3(p, Black, Red, Green); p.Arc({10, 6.5}, 2, 0, 360, 0.7, White); }},
    {"India", [](Painter& p) { H3(p, Orange, White, Green); p.Arc({10, 6.5}, 1.6, 0, 360, 0.5, Navy); Disc(p, 10, 6.5, 0.4, Navy); }},
    {"Sri Lanka", [](Painter& p) {
         Field(p, Gold); p.Box(1, 1, 4, 12, Green); p.Box(4, 1, 7, 12, Orange); p.Box(8, 1, 19, 12, Maroon);
         p.Poly({{10.5, 10}, {11, 5}, {13, 3.5}, {15, 5}, {16.5, 10}}, Gold); }},
    {"Bangladesh", [](Painter& p) { Field(p, TColor{0, 106, 78}); Disc(p, 9, 6.5, 3.8, Red); }},
    {"Burma", [](Painter& p) { H3(p, Yellow, Green, Red); Star(p, 10, 7, 4.4, White); }},
    {"Cambodia", [](Painter& p) {
         Bands(p, {{Blue, 1}, {Red, 2}, {Blue, 1}}, false);
         p.Poly({{6, 9}, {6, 7}, {7.5, 6}, {8.5, 4}, {10, 6.5}, {10, 3.2}, {10, 3.2}, {11.5, 4}, {12.5, 6}, {14, 7}, {14, 9}}, White); }},
    {"Vietnam", [](Painter& p) { Field(p, Red); Star(p, 10, 6.8, 4.2, Yellow); }},
    {"Mongolia", [](Painter& p) {
         V3(p, Red, Blue, Red); Disc(p, 3.33, 4, 1, Gold); p.Box(2.3, 5.5, 4.4, 6.3, Gold); p.Box(2.3, 7, 4.4, 10.5, Gold); }},
    {"North Korea", [](Painter& p) {
         // Weights of 6, 1, 11, 1, 6 sum to 25 and put the red band between y = 3.64 and 9.36. The
         // white disc spans 3.8 to 9.2 and so just fits inside it.
         Bands(p, {{Blue, 6}, {White, 1}, {Red, 11}, {White, 1}, {Blue, 6}}, false); Disc(p, 6.5, 6.5, 2.7, White); Star(p, 6.5, 6.6, 2.5, Red); }},
    {"Malaysia", [](Painter& p) {
         Stripes(p, 14, Red, White); p.Box(0, 0, 10, 7, Navy); Crescent(p, 4, 3.5, 2.6, Yellow, Navy); Star(p, 7.4, 3.5, 1.6, Yellow, 14); }},
    {"Indonesia", [](Painter& p) { H2(p, Red, White); }},
    {"Morocco", [](Painter& p) {
         // The smaller star repeats the field's colour, which leaves only the outline of the green
         // one. The two literals have to be changed together.
         Field(p, TColor{193, 39, 45}); Star(p, 10, 6.8, 3.6, TColor{0, 98, 51}); Star(p, 10, 6.8, 2.4, TColor{193, 39, 45}); }},
    {"Algeria", [](Painter& p) { Bands(p, {{Green, 1}, {White, 1}}, true); Crescent(p, 9.8, 6.5, 3.2, Red, White); Star(p, 12.3, 6.5, 1.4, Red); }},
    {"Tunisia", [](Painter& p) { Field(p, Red); Disc(p, 10, 6.5, 3.6, White); Crescent(p, 9.8, 6.5, 2.7, Red, White); Star(p, 11.4, 6.5, 1.3, Red); }},
    {"Libya", [](Painter& p) { Bands(p, {{Red, 1}, {Black, 2}, {Green, 1}}, false); Crescent(p, 9.5, 6.5, 1.9, White, Black); Star(p, 11.2, 6.5, 0.9, White); }},
    {"Mauritania", [](Painter& p) { Field(p, TColor{0, 98, 51}); p.Poly(EllipsePoints({10, 5.5}, 4, 4, 20, 20, 160), Gold); Disc(p, 10, 4.6, 4, TColor{0, 98, 51}); Star(p, 10, 5.2, 1.4, Gold); }},
    {"Mali", [](Painter& p) { V3(p, Green, Yellow, Red); }},
    {"Niger", [](Painter& p) { H3(p, Orange, White, Green); Disc(p, 10, 6.5, 1.6, Orange); }},
    {"Chad", [](Painter& p) { V3(p, Navy, Yellow, Red); }},
    {"Sudan", [](Painter& p) { H3(p, Red, White, Black); Hoist(p, Green, 7); }},
    {"Ethiopia", [](Painter& p) { H3(p, Green, Yellow, Red); Disc(p, 10, 6.5, 3, Blue); Star(p, 10, 6.6, 2.3, Yellow); }},
    {"Somalia", [](Painter& p) { Field(p, TColor{65, 137, 221}); Star(p, 10, 6.8, 4, White); }},
    {"Ghana", [](Painter& p) { H3(p, Red, Gold, Green); Star(p, 10, 6.7, 2.1, Black); }},
    {"Nigeria ", [](Painter& p) { V3(p, Green, White, Green); }},
    {"Cameron", [](Painter& p) { V3(p, Green, Red, Yellow); Star(p, 10, 6.7, 2.1, Yellow); }},
    {"Congo", [](Painter& p) {
         Field(p, Yellow); p.Poly({{0, 0}, {13, 0}, {0, H}}, Green); p.Poly({{W, 0}, {W, H}, {7, H}}, Red); }},
    {"Tanzania", [](Painter& p) {
         Field(p, TColor{0, 163, 221}); p.Poly({{0, 0}, {W, 0}, {0, H}}, TColor{30, 181, 58}); p.Line({0, H}, {W, 0}, 5, Yellow);
         p.Line({0, H}, {W, 0}, 3.4, Black); }},
    {"Angola", [](Painter& p) { H2(p, Red, Black); p.Arc({10, 6.8}, 2.2, 200, 430, 0.8, Gold); p.Line({8.5, 8.5}, {11.8, 5}, 0.8, Gold); }},
    {"Zambia", [](Painter& p) {
         Field(p, TColor{25, 138, 0}); p.Box(12, 5, 14.6, H, Red); p.Box(14.6, 5, 17.3, H, Black); p.Box(17.3, 5, W, H, Orange);
         p.Poly({{13.5, 3.2}, {16, 1.2}, {18.5, 3.2}, {16, 2.4}}, Orange); }},
    {"Botswana", [](Painter& p) { Field(p, TColor{117, 170, 219}); p.Box(0, 4.8, W, 8.2, White); p.Box(0, 5.4, W, 7.6, Black); }},
    {"South Africa", [](Painter& p) {
         H2(p, TColor{224, 60, 49}, TColor{0, 20, 137});
         p.Poly({{0, 0}, {3, 0}, {10, 4.6}, {W, 4.6}, {W, 8.4}, {10, 8.4}, {3, H}, {0, H}}, White);
         // The green shape follows the white one with its edges drawn in: its arm runs from 5.4 to
         // 7.6 inside 4.6 to 8.4, leaving 0.8 of white above and below.
         p.Poly({{0, 0.8}, {1.8, 0.8}, {9.2, 5.4}, {W, 5.4}, {W, 7.6}, {9.2, 7.6}, {1.8, 12.2}, {0, 12.2}}, TColor{0, 119, 73});
         p.Poly({{0, 2.2}, {6.6, 6.5}, {0, 10.8}}, Gold); p.Poly({{0, 3.2}, {5.2, 6.5}, {0, 9.8}}, Black); }},
    {"Madagascar", [](Painter& p) { H2(p, Red, TColor{0, 126, 58}); p.Box(0, 0, 6.7, H, White); }},
}};

void Placeholder(Painter& p) {
    Field(p, TColor{150, 150, 150});
    p.Box(1, 1, W - 1, H - 1, TColor{200, 200, 200});
    p.Line({3, H - 3}, {W - 3, 3}, 1, TColor{150, 150, 150});
}

}  // namespace

// The range tests come first and stop the evaluation, so the table is never indexed below 0 or
// past its end. Thus 0 and 119 are placeholders by range, and 37 because its entry holds no
// function.
bool IsPlaceholderFlag(int flagNumber) {
    return flagNumber < 1 || flagNumber > HighestFlagNumber || Designs[size_t(flagNumber - 1)].draw == nullptr;
}

// The check comes before the name is read because building a string_view from a null pointer is
// undefined behaviour, and entry 36 holds one. The view points at a literal, so the caller may
// keep it.
std::string_view FlagCountry(int flagNumber) {
    if (IsPlaceholderFlag(flagNumber)) return {};
    return Designs[size_t(flagNumber - 1)].country;
}

// A new Painter for each flag means no paint or transform carries over from the one before. The
// placeholder test also guards the table access, so any int is accepted.
platform::Surface DrawFlag(int flagNumber) {
    Painter p(FlagWidth, FlagHeight);
    if (IsPlaceholderFlag(flagNumber))
        Placeholder(p);
    else
        Designs[size_t(flagNumber - 1)].draw(p);
    return p.Result();
}

// The grid has 7 x 17 = 119 cells. Numbers without a flag are drawn as placeholders, not skipped,
// because the position is the number: leaving out 37 would move 38 and all later flags one cell
// forward.
platform::Surface FlagStrip() {
    std::vector<platform::Surface> cells;
    for (int k = 0; k < FlagColumns * FlagRows; ++k) cells.push_back(DrawFlag(k + 1));
    return StripOf(cells, FlagColumns, TColor{64, 64, 64});
}

}  // namespace assetgen
