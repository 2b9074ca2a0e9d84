// The flight window's sprites: the agency's formation of cargo planes and escort aircraft (seen from
// above, flying right, and mirrored for a forced return) and three enemy fighters flying left.
#include <cmath>
#include <string>
#include <vector>

#include "screen_pictures.h"

namespace assetgen {

namespace {
using art::Surface;
using art::TColor;
using platform::TPoint;

constexpr int SpriteWidth = 110, SpriteHeight = 140;

// The upper half of a silhouette from the nose to the tail; the lower half is its mirror image.
using HalfOutline = std::vector<std::pair<double, double>>;

const HalfOutline CargoOutline = {{16, 0},  {14, -2},  {6, -3},   {4, -3},   {-1, -15}, {-5, -15},
                                  {-3, -3}, {-11, -2}, {-14, -7}, {-17, -7}, {-16, -1}, {-17, 0}};
const HalfOutline FighterOutline = {{10, 0},  {6, -1},  {2, -2},  {-3, -8},  {-6, -8},
                                    {-5, -2}, {-7, -2}, {-9, -5}, {-11, -5}, {-10, 0}};
// The enemy types: a delta, a swept wing with a tail plane, a twin-boom strike jet.
const HalfOutline DeltaOutline = {{11, 0}, {7, -1}, {3, -2}, {-8, -9}, {-10, -9}, {-9, -2}, {-11, -1}, {-11, 0}};
const HalfOutline SweptOutline = {{11, 0},  {7, -1},  {2, -2},   {-2, -8},  {-5, -8}, {-4, -2},
                                  {-7, -2}, {-9, -5}, {-11, -5}, {-10, -1}, {-11, 0}};
const HalfOutline StrikeOutline = {{11, 0},  {8, -1},  {4, -1},   {2, -3},   {-1, -9}, {-4, -9},  {-3, -3},
                                   {-6, -3}, {-7, -6}, {-10, -6}, {-10, -3}, {-9, -1}, {-11, -1}, {-11, 0}};

struct PlaneLook {
    TColor body, outline, canopy;
};
const PlaneLook CargoLook{{150, 160, 150}, {45, 55, 48}, {70, 90, 120}};
const PlaneLook EscortLook{{96, 112, 138}, {28, 36, 52}, {170, 200, 225}};
const PlaneLook EnemyLook{{150, 62, 52}, {48, 18, 16}, {240, 200, 90}};

// The whole outline at the centre, the nose pointing right (dir 1) or left (dir -1).
std::vector<TPoint> Outline(const HalfOutline& half, double cx, double cy, double scale, int dir) {
    std::vector<TPoint> points;
    for (const auto& [x, y] : half)
        points.push_back({int(std::lround(cx + dir * x * scale)), int(std::lround(cy + y * scale))});
    for (auto it = half.rbegin(); it != half.rend(); ++it)
        if (it->second != 0)
            points.push_back(
                {int(std::lround(cx + dir * it->first * scale)), int(std::lround(cy - it->second * scale))});
    return points;
}

void DrawPlane(Surface& s, const HalfOutline& half, double cx, double cy, double scale, int dir,
               const PlaneLook& look) {
    art::Polygon(s, Outline(half, cx, cy, scale, dir), look.body, look.outline);
    // A lighter spine along the fuselage and the canopy near the nose give the shape some depth.
    const double nose = half.front().first;
    art::Line(s, {int(std::lround(cx - dir * nose * 0.6 * scale)), int(std::lround(cy))},
              {int(std::lround(cx + dir * nose * 0.3 * scale)), int(std::lround(cy))}, art::Shade(look.body, 40),
              scale > 2 ? 2 : 1);
    const double canopyX = cx + dir * nose * 0.55 * scale;
    const double cr = std::max(1.0, 0.9 * scale);
    art::Ellipse(s, {int(canopyX - 1.6 * cr), int(cy - cr), int(canopyX + 1.6 * cr) + 1, int(cy + cr) + 1}, look.canopy,
                 look.canopy);
}

void DrawCargoEngines(Surface& s, double cx, double cy, const PlaneLook& look) {
    for (const int side : {-1, 1})
        for (const int off : {7, 11}) {
            const int x0 = int(cx + 0.5), y0 = int(cy + side * off);
            art::Box(s, {x0 - 2, y0 - 1, x0 + 3, y0 + 1}, look.outline, look.outline);
        }
}

// Places of the planes of a formation in the sprite: the cargo planes in a V behind their leader,
// the escort around them.
const TPoint CargoSlots[5] = {{76, 70}, {46, 38}, {46, 102}, {18, 20}, {18, 120}};
const TPoint EscortSlots[5] = {{99, 24}, {99, 116}, {14, 70}, {76, 13}, {76, 127}};

Surface Formation(int cargo, int escort, TColor key) {
    Surface s(SpriteWidth, SpriteHeight, key);
    if (cargo == 0 && escort == 0) {
        // Every plane stays at a station: only the faint trail of the party's course.
        const TColor trail{208, 220, 232};
        for (int x = 20; x < 90; x += 14) art::Box(s, {x, 68, x + 8, 71}, trail, trail);
        return s;
    }
    for (int i = 0; i < cargo; ++i) {
        const TPoint p = CargoSlots[i];
        DrawPlane(s, CargoOutline, p.X, p.Y, 1.0, 1, CargoLook);
        DrawCargoEngines(s, p.X, p.Y, CargoLook);
    }
    for (int i = 0; i < escort; ++i) {
        const TPoint p = EscortSlots[i];
        DrawPlane(s, FighterOutline, p.X, p.Y, 1.0, 1, EscortLook);
    }
    return s;
}

Surface Enemy(const HalfOutline& half, double scale, TColor key) {
    Surface s(96, 80, key);
    DrawPlane(s, half, 48, 40, scale, -1, EnemyLook);
    // Exhaust glow behind the tail.
    const double tail = half.back().first * scale;
    art::Ellipse(s, {int(48 - tail) + 1, 37, int(48 - tail) + 6, 44}, {255, 170, 60}, {200, 90, 30});
    return s;
}
}  // namespace

std::vector<art::Picture> PlanePictures() {
    std::vector<art::Picture> list;
    for (int cargo = 0; cargo <= 5; ++cargo)
        for (int escort = 0; escort <= 5; ++escort) {
            const std::string tail = std::to_string(cargo) + std::to_string(escort) + ".BMP";
            list.push_back({"QLR/SCR/LET/AV" + tail, art::Key::Corner, false,
                            [=](TColor key) { return Formation(cargo, escort, key); }});
            list.push_back({"QLR/SCR/LET/RAV" + tail, art::Key::Corner, false,
                            [=](TColor key) { return art::Mirror(Formation(cargo, escort, key)); }});
        }
    list.push_back(
        {"QLR/SCR/LET/EN1.BMP", art::Key::Corner, false, [](TColor key) { return Enemy(DeltaOutline, 3.6, key); }});
    list.push_back(
        {"QLR/SCR/LET/EN2.BMP", art::Key::Corner, false, [](TColor key) { return Enemy(SweptOutline, 3.6, key); }});
    list.push_back(
        {"QLR/SCR/LET/EN3.BMP", art::Key::Corner, false, [](TColor key) { return Enemy(StrikeOutline, 3.6, key); }});
    return list;
}

}  // namespace assetgen
