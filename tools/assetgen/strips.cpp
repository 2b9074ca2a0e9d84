/*
 * Draws small picture cells in code, joins them into strips and writes each strip out as a BMP.
 * WriteStrips walks the table in StripSpecs, DrawStrip picks a drawing function by the end of the
 * file name, and StripOf lays the finished cells out in a grid. A cell function paints on a flat
 * ground at the cell's exact size, then either keeps one reserved colour out of the result or
 * swaps the ground for the mask colour. Cell sizes and counts stand both in the table and in the
 * drawing functions, so the two must change together.
 */
#include "strips.h"

#include <cmath>
#include <numbers>

#include "flags.h"
#include "maps.h"
#include "painter.h"
#include "platform/picture_io.h"
#include "silhouettes.h"

namespace assetgen {

using platform::TColor;

namespace {

// White masks the blasts and magenta the station icons. The same constants key the cells, fill the
// gaps between them and go into the specs, so all three agree.
constexpr TColor White{255, 255, 255};
constexpr TColor Magenta{255, 0, 255};

// Places the 100 x 100 design square centred in a cell at the given zoom.
void Place(Painter& p, double zoom, double angle = 0, double dy = 0) {
    // The offset carries design point 50, 50 to the middle of the cell: for a 28 x 20 cell it is
    // -36, -40, which lands on 14, 10. The extra dy is in cell pixels, and a negative one moves
    // the drawing up.
    p.SetTransform({50, 50}, angle, zoom, false, {p.Width() / 2.0 - 50, p.Height() / 2.0 - 50 + dy});
}

// The index is the cell's place in the strip, counted row by row with five to a row, so the order
// of the entries decides which symbol sits where. It is not range-checked and must stay within
// 0..19.
platform::Surface Symbol(int index) {
    struct Entry {
        Shape shape;
        TColor colour;
        double zoom, dy;
    };
    constexpr TColor army{176, 196, 120}, air{140, 196, 250}, people{236, 200, 150}, legal{250, 170, 200};
    // A zoom of 0.2 fits the whole 100-unit design into the 20 pixel cell height. At 0.28 it fills
    // the 28 pixel width instead and overhangs by 4 pixels above and below; a dy of -3 makes that
    // 7 above and 1 below.
    const Entry entries[20] = {
        {Shape::WheeledCarrier, army, 0.28, -2},
        {Shape::Howitzer, army, 0.26, -3},
        {Shape::Tank, army, 0.28, -3},
        {Shape::TrackedCarrier, army, 0.28, -3},
        {Shape::SamLauncher, army, 0.28, -3},
        {Shape::Bomber, air, 0.21, 0},
        {Shape::Attacker, air, 0.21, 0},
        {Shape::Fighter, air, 0.21, 0},
        {Shape::AttackHelicopter, air, 0.27, -3},
        {Shape::CargoPlane, air, 0.21, 0},
        {Shape::SpecialSoldier, people, 0.2, 0},
        {Shape::Soldier, people, 0.2, 0},
        {Shape::SpecialPolice, people, 0.2, 0},
        {Shape::Criminal, people, 0.2, 0},
        {Shape::Police, people, 0.2, 0},
        {Shape::Secretary, legal, 0.2, 0},
        {Shape::Lawyer, legal, 0.2, 0},
        {Shape::Politician, legal, 0.2, 0},
        {Shape::Pistol, TColor{210, 210, 200}, 0.27, 0},
        {Shape::BioDrum, TColor{240, 200, 60}, 0.2, 0},
    };
    const Entry& e = entries[index];
    Painter p(28, 20);
    p.Box(0, 0, 28, 20, platform::clBlack);
    Place(p, e.zoom, 0, e.dy);
    Look look;
    // The whole look is derived from the entry's one colour, so symbols of the same group keep a
    // common hue.
    look.body = e.colour;
    look.dark = Shade(e.colour, 0.5);
    look.light = Shade(e.colour, 1.35);
    look.accent = Shade(e.colour, 0.75);
    look.skin = Mix(e.colour, TColor{240, 200, 160}, 0.5);
    look.hair = Shade(e.colour, 0.45);
    look.variant = 0x1;
    DrawShape(p, e.shape, look);
    platform::Surface out = p.Result();
    AvoidColour(out, platform::clPurple);
    return out;
}

// A spiky burst: points alternate between the outer and inner radius, turned by `spin`.
std::vector<Vec> Burst(Vec c, double outer, double inner, int spikes, double spin) {
    std::vector<Vec> v;
    // Even points are tips and odd ones notches, so 9 spikes give 18 points, 20 degrees apart.
    for (int i = 0; i < spikes * 2; ++i) {
        const double a = spin + i * std::numbers::pi / spikes;
        // The sine makes the tips uneven, between 0.6 and 1.0 of the outer radius. It depends on
        // the index alone, so a burst comes out the same on every run.
        const double r = i % 2 ? inner : outer * (0.8 + 0.2 * std::sin(i * 1.7));
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return v;
}

// Traces the heart curve in 32 steps. The curve is 16 units wide to either side, so dividing by 16
// makes s the half width in pixels. Its y points up while the picture's points down, hence the
// minus; at t = pi it is -17, which puts the tip a little more than s below c.
std::vector<Vec> Heart(Vec c, double s) {
    std::vector<Vec> v;
    for (int i = 0; i < 32; ++i) {
        const double t = i * 2 * std::numbers::pi / 32;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        v.push_back({c.x + x * s / 16, c.y - y * s / 16});
    }
    return v;
}

// The kind is the strip's row, 0..3, and the frame its column, 0..5. Size, spin and colour all
// follow from the frame number, so frames can be drawn in any order.
platform::Surface Blast(int kind, int frame) {
    // Drawn on a dark ground that becomes the white mask, so soft edges blend towards dark.
    const TColor ground{70, 64, 60};
    Painter p(42, 42);
    p.Box(0, 0, 42, 42, ground);
    const double grow = (frame + 1) / 6.0;                  // 1/6 .. 1
    // Gives 0.25, 0.5 and 0.75 for frames 3, 4 and 5, so even the last frame keeps a quarter of
    // its fire colour.
    const double fade = frame < 3 ? 0 : (frame - 2) / 4.0;  // the last frames turn to smoke
    const Vec c{21, 21};
    switch (kind) {
        case 0: {
            const TColor fire = Mix(TColor{255, 120, 20}, TColor{120, 110, 104}, fade);
            const TColor core = Mix(TColor{255, 240, 120}, TColor{170, 160, 150}, fade);
            // At the last frame the outer radius reaches 20, which just fits a 42 pixel cell
            // centred on 21.
            p.Poly(Burst(c, 6 + 14 * grow, 3 + 8 * grow, 9, frame * 0.4), fire,
                   Mix(TColor{180, 40, 10}, TColor{90, 86, 80}, fade), 1);
            // The core has fewer spikes and spins faster than the flame around it, so the two do
            // not turn as one piece.
            p.Poly(Burst(c, 3 + 8 * grow, 2 + 5 * grow, 7, frame * 0.7 + 0.3), core);
            if (frame >= 3)
                for (int i = 0; i < 4; ++i)
                    p.Ellipse({c.x + 11 * std::cos(i * 1.6 + frame), c.y + 11 * std::sin(i * 1.6 + frame)},
                              3 + frame * 0.6, 3 + frame * 0.6,
                              Mix(TColor{150, 144, 138}, TColor{110, 104, 100}, fade));
            break;
        }
        case 1: {
            // A burst of papers round a flash: the lawyer's attack.
            p.Ellipse(c, 3 + 5 * grow, 3 + 5 * grow, Mix(TColor{250, 230, 120}, TColor{200, 196, 180}, fade));
            for (int i = 0; i < 7; ++i) {
                const double a = i * 2 * std::numbers::pi / 7 + frame * 0.25;
                const double d = 4 + 14 * grow;
                const Vec at{c.x + d * std::cos(a), c.y + d * std::sin(a)};
                // SetTransform takes degrees, so 57.3 converts the angle from radians. Turning
                // about the sheet's own centre lets the box and its two text lines be given as if
                // the sheet were upright.
                p.SetTransform(at, a * 57.3 + frame * 20, 1.0);
                p.Box(at.x - 4, at.y - 5, at.x + 4, at.y + 5, Mix(TColor{250, 250, 244}, TColor{180, 180, 176}, fade),
                      TColor{90, 90, 96}, 0.8);
                p.Line({at.x - 2.5, at.y - 2}, {at.x + 2.5, at.y - 2}, 0.7, TColor{120, 120, 140});
                p.Line({at.x - 2.5, at.y + 1}, {at.x + 2.5, at.y + 1}, 0.7, TColor{120, 120, 140});
                p.ResetTransform();
            }
            break;
        }
        case 2: {
            // Hearts flying out: the secretaries' charm.
            for (int i = 0; i < 5; ++i) {
                // Taking off a quarter turn puts the first heart straight above the centre.
                const double a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
                const double d = 2 + 13 * grow;
                // Growth and fade cancel out from frame 2 on: the sizes run 4.5, 5, 5.5 and then
                // stay at 5.5 while the hearts keep moving outwards.
                const double size = 4 + 3 * grow - fade * 2;
                p.Poly(Heart({c.x + d * std::cos(a), c.y + d * std::sin(a)}, size),
                       Mix(TColor{240, 40, 90}, TColor{240, 170, 190}, fade), TColor{150, 20, 50}, 0.8);
            }
            p.Poly(Heart(c, 5 + 4 * grow), Mix(TColor{250, 70, 110}, TColor{250, 190, 200}, fade), TColor{150, 20, 50},
                   1);
            break;
        }
        default: {
            // Muzzle flashes and hits scattered over the target: gunfire.
            const Vec spots[6] = {{21, 21}, {12, 14}, {30, 12}, {29, 30}, {12, 30}, {21, 8}};
            // Each frame adds one spot and keeps the earlier ones. Only the two newest flash: at
            // frame 5 spots 4 and 5 do, and spots 0 to 3 are left as dark holes.
            for (int i = 0; i <= std::min(frame, 5); ++i) {
                const bool fresh = i >= frame - 1;
                if (fresh) p.Poly(Burst(spots[i], 7, 2.5, 6, i), TColor{255, 220, 80}, TColor{200, 90, 20}, 0.8);
                p.Ellipse(spots[i], 2.2, 2.2, TColor{40, 36, 34});
                p.Ellipse(spots[i], 1.0, 1.0, Mix(TColor{90, 80, 70}, TColor{60, 56, 52}, fade));
            }
            break;
        }
    }
    platform::Surface out = p.Result();
    // Gaps closed in by papers or hearts show the colour of the burst's middle.
    const TColor hole[4] = {{200, 120, 60}, {236, 226, 190}, {250, 200, 210}, {120, 110, 100}};
    // Only ground connected to the cell's edge becomes the white mask. Ground enclosed by the
    // drawing takes the kind's own colour, so the map does not show through the middle of a hit.
    ApplyKeyFromEdges(out, ground, White, hole[kind]);
    return out;
}

// Level 0 is the plain ground of the side: blue for side 0, red otherwise.
platform::Surface Rank(int side, int level) {
    const TColor ground = side == 0 ? platform::clBlue : platform::clRed;
    Painter p(15, 31);
    p.Box(0, 0, 15, 31, ground);
    const TColor mark{255, 214, 60}, edge = side == 0 ? TColor{20, 20, 110} : TColor{110, 20, 20};
    for (int i = 0; i < level; ++i) {
        // Marks stack upwards from the bottom, 5.5 pixels apart. The fifth has y = 5 and its tip
        // at 1, so the 31 pixel cell has no room for a sixth.
        const double y = 27 - i * 5.5;
        p.Poly({{2, y - 1}, {7.5, y - 4}, {13, y - 1}, {13, y + 1.2}, {7.5, y - 1.8}, {2, y + 1.2}}, mark, edge, 0.6);
    }
    platform::Surface out = p.Result();
    AvoidColour(out, platform::clPurple);
    return out;
}

platform::Surface Arrow(int direction) {
    Painter p(20, 20);
    p.Box(0, 0, 20, 20, SeaColour);
    // The outline below points right at angle 0 and positive angles turn it clockwise, so
    // directions 0..3 come out as left, up, right and down.
    const double angles[4] = {180, 270, 0, 90};
    p.SetTransform({50, 50}, angles[direction], 0.2, false, {10 - 50, 10 - 50});
    const TColor fill{255, 208, 64}, edge{40, 34, 20};
    p.Poly({{10, 40}, {58, 40}, {58, 18}, {92, 50}, {58, 82}, {58, 60}, {10, 60}}, fill, edge, 7);
    platform::Surface out = p.Result();
    AvoidColour(out, platform::clBlack);
    return out;
}

// Coordinates are in the 100 x 100 design square, so the caller must set the transform first, as
// Station does with Place. Later parts cover earlier ones, which is why doors and windows follow
// the walls.
void StationIcon(Painter& p, int type) {
    const TColor edge{30, 28, 34}, wall{236, 226, 196}, roof{196, 60, 44}, window{70, 120, 190};
    switch (type) {
        case 1:  // cell: a small hut
            p.Box(30, 50, 70, 88, wall, edge, 6);
            p.Poly({{22, 54}, {50, 26}, {78, 54}}, roof, edge, 6);
            p.Box(44, 64, 56, 88, edge);
            break;
        case 2:  // house: wider, two windows
            p.Box(16, 46, 84, 90, wall, edge, 6);
            p.Poly({{8, 50}, {50, 12}, {92, 50}}, roof, edge, 6);
            p.Box(26, 56, 40, 70, window);
            p.Box(60, 56, 74, 70, window);
            p.Box(44, 64, 56, 90, edge);
            break;
        case 3:  // building: a tall block
            p.Box(24, 8, 76, 92, TColor{210, 210, 220}, edge, 6);
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 2; ++c) p.Box(34 + c * 20.0, 18 + r * 18.0, 46 + c * 20.0, 28 + r * 18.0, window);
            break;
        case 4:  // complex: two blocks and a low hall
            p.Box(6, 30, 40, 92, TColor{210, 210, 220}, edge, 6);
            p.Box(56, 10, 94, 92, TColor{190, 200, 214}, edge, 6);
            p.Box(36, 60, 62, 92, wall, edge, 6);
            for (int r = 0; r < 3; ++r) p.Box(66, 20 + r * 22.0, 84, 32 + r * 22.0, window);
            p.Box(14, 42, 32, 54, window);
            break;
        default:  // base: walls, a tower and a flag
            p.Box(4, 52, 96, 94, TColor{150, 156, 120}, edge, 6);
            p.Box(34, 24, 66, 94, TColor{120, 130, 96}, edge, 6);
            // The battlements start every 20 units, from 4 to 84, and overlap the wall's top edge
            // at 52. Coming after the tower, the middle one stands in front of it.
            for (int i = 0; i < 5; ++i) p.Box(4 + i * 20.0, 44, 14 + i * 20.0, 54, TColor{150, 156, 120}, edge, 5);
            p.Line({50, 24}, {50, 2}, 5, edge);
            p.Poly({{52, 2}, {78, 8}, {52, 15}}, TColor{230, 40, 40}, edge, 3);
            break;
    }
}

// The icon is drawn afresh at each size instead of being shrunk from a larger picture. None of its
// colours may equal the ground, because ApplyKey turns the ground into the magenta mask.
platform::Surface Station(int type, int size) {
    const TColor ground{118, 120, 124};
    Painter p(size, size);
    p.Box(0, 0, size, size, ground);
    Place(p, size / 100.0);
    StationIcon(p, type);
    platform::Surface out = p.Result();
    ApplyKey(out, ground, Magenta);
    return out;
}

// Suits cells that need nothing but their index; strips that vary in two ways run their own nested
// loops.
std::vector<platform::Surface> Cells(int count, platform::Surface (*cell)(int)) {
    std::vector<platform::Surface> out;
    for (int i = 0; i < count; ++i) out.push_back(cell(i));
    return out;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Unmasked strips leave the key at its default.
const std::vector<StripSpec>& StripSpecs() {
    static const std::vector<StripSpec> specs = {
        {"QLR/IL/MR_SYMBOL.BMP", 28, 20, 5, 4, false, {}},
        {"QLR/IL/MR_BUM.BMP", 42, 42, 6, 4, true, White},
        {"QLR/IL/MR_CIN.BMP", 15, 31, 6, 2, false, {}},
        {"QLR/IL/MR_ZAS.BMP", FlagWidth, FlagHeight, FlagColumns, FlagRows, false, {}},
        {"QLR/IL/MR_AROW.BMP", 20, 20, 4, 1, false, {}},
        {"QLR/IL/MR_BAZE.BMP", 15, 15, 5, 1, true, Magenta},
        {"QLR/IL/MR_BAZEml.BMP", 12, 12, 5, 1, true, Magenta},
    };
    return specs;
}

// The cells must all have the size of the first one, and columns must be above zero. No cells give
// an empty surface, and unused places in the last row keep the gap colour.
platform::Surface StripOf(const std::vector<platform::Surface>& cells, int columns, TColor gap) {
    if (cells.empty()) return {};
    const int w = cells[0].Width(), h = cells[0].Height();
    // Rounds up, so a part-filled row still counts. Twenty 28 x 20 cells in 5 columns make 4 rows
    // and a strip of 144 x 83, with gap lines between the cells but none round the outside.
    const int rows = int((cells.size() + size_t(columns) - 1) / size_t(columns));
    platform::Surface strip(columns * (w + 1) - 1, rows * (h + 1) - 1, gap);
    for (size_t k = 0; k < cells.size(); ++k) {
        const int left = int(k % size_t(columns)) * (w + 1), top = int(k / size_t(columns)) * (h + 1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) strip.SetRaw(left + x, top + y, cells[k].Raw(x, y));
    }
    return strip;
}

platform::Surface SymbolStrip() { return StripOf(Cells(20, Symbol), 5, platform::clBlack); }

// The frame runs in the inner loop, so each kind fills one row of six. The gaps are in the mask
// colour as well.
platform::Surface BlastStrip() {
    std::vector<platform::Surface> cells;
    for (int kind = 0; kind < 4; ++kind)
        for (int frame = 0; frame < 6; ++frame) cells.push_back(Blast(kind, frame));
    return StripOf(cells, 6, White);
}

platform::Surface RankStrip() {
    std::vector<platform::Surface> cells;
    for (int side = 0; side < 2; ++side)
        for (int level = 0; level < 6; ++level) cells.push_back(Rank(side, level));
    return StripOf(cells, 6, TColor{64, 64, 64});
}

platform::Surface ArrowStrip() { return StripOf(Cells(4, Arrow), 4, SeaColour); }

platform::Surface StationStrip(int cellSize) {
    std::vector<platform::Surface> cells;
    for (int type = 1; type <= 5; ++type) cells.push_back(Station(type, cellSize));
    return StripOf(cells, 5, Magenta);
}

// Only the end of the path is compared, with regard to case. Whatever matches no line is drawn as
// station icons, which covers MR_BAZE and MR_BAZEml, told apart by cell width; a new strip
// therefore needs its own line here.
platform::Surface DrawStrip(const StripSpec& spec) {
    const std::string path = spec.path;
    if (path.ends_with("MR_SYMBOL.BMP")) return SymbolStrip();
    if (path.ends_with("MR_BUM.BMP")) return BlastStrip();
    if (path.ends_with("MR_CIN.BMP")) return RankStrip();
    if (path.ends_with("MR_ZAS.BMP")) return FlagStrip();
    if (path.ends_with("MR_AROW.BMP")) return ArrowStrip();
    return StationStrip(spec.cellWidth);
}

void WriteStrips(OutputFolder& out) {
    for (const StripSpec& spec : StripSpecs()) out.Write(spec.path, platform::EncodeBmp(DrawStrip(spec)));
}

}  // namespace assetgen
