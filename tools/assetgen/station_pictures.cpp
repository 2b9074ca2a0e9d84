/*
 * Draws small building pictures and worded button plates as vector shapes, then writes them to the
 * output folder as image files. A building picture starts with a shared backdrop of sky, hills and
 * ground, and the type number picks the shapes laid over it. A button plate is built on a flat
 * grey, takes its small picture from a function passed in, and is switched to the transparent
 * colour at the end. Later shapes cover earlier ones, so the order of the drawing calls decides
 * what stands in front.
 */
#include "station_pictures.h"

#include <cmath>

#include "painter.h"
#include "platform/fonts.h"
#include "platform/picture_io.h"
#include "ui/picture_files.h"

namespace assetgen {

using platform::TColor;

namespace {

constexpr TColor Edge{40, 38, 44};
constexpr TColor Glass{120, 170, 220};

// Lays panes out from the top-left corner, stepping by pane size plus gap. The house's two panes,
// 10 wide with a gap of 22, start at x 30 and 62, which leaves room for the door at 46..55. Panes
// where row plus column divides by 3 are lighter, so the glints run in diagonals.
void Windows(Painter& p, double left, double top, int cols, int rows, double w, double h, double gapX, double gapY) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double x = left + c * (w + gapX), y = top + r * (h + gapY);
            p.Box(x, y, x + w, y + h, (r + c) % 3 ? Glass : Shade(Glass, 1.25), Shade(Edge, 1.2), 0.6);
        }
}

// Must come before any building, as it paints the whole background. The two hills meet at x 50
// (-10 + 60 and 100 - 50), and the ground box from y 78 down hides their lower halves.
void Scene(Painter& p, TColor skyTop, TColor skyBottom, TColor ground) {
    p.Gradient(skyTop, skyBottom);
    p.Ellipse({-10, 78}, 60, 14, Shade(ground, 1.1));
    p.Ellipse({100, 80}, 50, 12, Shade(ground, 1.05));
    p.Box(0, 78, 100, 96, ground);
    p.Box(0, 78, 100, 80, Shade(ground, 0.85));
}

// The pennant starts 0.6 right of the pole's centre, half the pole's width. Callers pass the
// roof's height as bottom, so the pole stands on the building.
void Flag(Painter& p, double x, double top, double bottom) {
    p.Line({x, bottom}, {x, top}, 1.2, Edge);
    p.Poly({{x + 0.6, top}, {x + 12, top + 3}, {x + 0.6, top + 6.5}}, TColor{220, 40, 40});
}

}  // namespace

platform::Surface DrawStationPicture(int type) {
    Painter p(StationPictureWidth, StationPictureHeight);
    const TColor wall{230, 218, 186}, roof{180, 64, 46}, concrete{196, 198, 206};
    // Only the base gets the dry, sandy ground; the other types, the bank included, stand on
    // green.
    Scene(p, TColor{120, 170, 226}, TColor{214, 230, 244}, type == 5 ? TColor{150, 140, 96} : TColor{104, 150, 80});
    switch (type) {
        case 1:  // a single small hut
            p.Box(38, 60, 62, 82, wall, Edge, 1);
            p.Poly({{33, 62}, {50, 48}, {67, 62}}, roof, Edge, 1);
            p.Box(46, 70, 53, 82, Shade(roof, 0.6));
            p.Box(56, 66, 60, 70, Glass);
            break;
        case 2:  // a house with a chimney and a fence
            p.Box(24, 52, 76, 84, wall, Edge, 1);
            // The chimney goes in before the roof, whose slope passes y 37.75 at x 62 and about
            // 42.6 at x 68, so its foot at y 44 is hidden.
            p.Box(62, 30, 68, 44, Shade(roof, 0.8), Edge, 0.8);
            p.Poly({{18, 54}, {50, 28}, {82, 54}}, roof, Edge, 1);
            Windows(p, 30, 60, 2, 1, 10, 9, 22, 0);
            p.Box(46, 66, 55, 84, Shade(roof, 0.6));
            for (int i = 0; i < 12; ++i) p.Line({4 + i * 8.0, 84}, {4 + i * 8.0, 90}, 1.2, TColor{250, 250, 246});
            p.Line({2, 87}, {98, 87}, 1, TColor{250, 250, 246});
            break;
        case 3:  // an office building
            p.Box(28, 18, 72, 86, concrete, Edge, 1);
            p.Box(24, 14, 76, 19, Shade(concrete, 0.8), Edge, 0.8);
            Windows(p, 33, 24, 4, 6, 6, 6, 3.2, 3.4);
            // The last row of windows ends at y 77 and the door begins at 76, so the door has to
            // be drawn after them.
            p.Box(44, 76, 56, 86, Shade(Glass, 0.7), Edge, 0.8);
            break;
        case 4:  // a complex: a tower, a block and a hall
            p.Box(8, 40, 38, 86, Shade(concrete, 0.95), Edge, 1);
            Windows(p, 12, 46, 3, 4, 5, 5, 4, 4);
            p.Box(54, 10, 88, 86, concrete, Edge, 1);
            Windows(p, 58, 16, 4, 7, 4.5, 5, 3, 3.5);
            // The hall stands in front of both neighbours. It covers the lower two panes of the
            // block's third column, which starts at x 30.
            p.Box(30, 62, 62, 86, wall, Edge, 1);
            p.Poly({{28, 64}, {46, 54}, {64, 64}}, Shade(roof, 0.9), Edge, 1);
            Windows(p, 34, 70, 3, 1, 6, 6, 4, 0);
            Flag(p, 80, 2, 10);
            break;
        case 5: {  // a base: walls, towers, a headquarters, a radio mast, a helipad and a flag
            // The mast's foot ends at y 50, exactly on top of the wall drawn next.
            p.Line({84, 50}, {84, 6}, 1.2, Edge);
            for (int i = 0; i < 4; ++i) p.Line({80, 12 + i * 9.0}, {88, 12 + i * 9.0}, 0.8, Edge);
            p.Box(2, 50, 98, 86, TColor{170, 164, 130}, Edge, 1);
            for (int i = 0; i < 9; ++i) p.Box(2 + i * 11.0, 46, 8 + i * 11.0, 51, TColor{170, 164, 130}, Edge, 0.8);
            // Drawn after the battlements, so the towers cover the first and last of them. Their
            // caps run from 0 to 16 and from 84 to 100, right up to the picture's sides.
            for (const double x : {2.0, 86.0}) {
                p.Box(x, 26, x + 12, 86, TColor{150, 146, 112}, Edge, 1);
                p.Box(x - 2, 22, x + 14, 27, TColor{120, 118, 92}, Edge, 1);
                p.Box(x + 4, 32, x + 8, 36, Shade(Glass, 0.6));
            }
            p.Box(26, 22, 74, 74, TColor{140, 150, 112}, Edge, 1);
            Windows(p, 30, 28, 5, 4, 5, 5, 4.5, 5);
            p.Box(44, 62, 56, 74, Shade(Edge, 1.3));
            Flag(p, 50, 4, 22);
            p.Ellipse({75, 80}, 9, 3.5, TColor{90, 92, 84}, TColor{240, 240, 230}, 0.8);
            p.Line({73, 80}, {77, 80}, 0.8, TColor{240, 240, 230});
            break;
        }
        // The bank arrives here as type 20, and so does any number without a case of its own.
        default: {  // the bank: steps, columns and a pediment
            const TColor stone{226, 220, 204};
            p.Box(14, 80, 86, 86, Shade(stone, 0.85), Edge, 0.8);
            p.Box(18, 76, 82, 81, Shade(stone, 0.92), Edge, 0.8);
            p.Box(20, 38, 80, 44, stone, Edge, 0.8);
            p.Box(22, 44, 78, 76, Shade(stone, 0.8), Edge, 0.8);
            for (int i = 0; i < 5; ++i) {
                const double x = 24 + i * 12.6;
                p.Box(x, 44, x + 6, 76, stone, Edge, 0.8);
                p.Box(x - 1, 44, x + 7, 47, Shade(stone, 0.9));
            }
            p.Poly({{16, 38}, {50, 18}, {84, 38}}, stone, Edge, 1);
            p.Ellipse({50, 31}, 5, 5, TColor{220, 180, 60}, Edge, 0.8);  // a gold coin in the pediment
            p.Ellipse({50, 31}, 2.4, 2.4, TColor{240, 210, 110});
            break;
        }
    }
    platform::Surface out = p.Result();
    AvoidColour(out, platform::clPurple);
    return out;
}

namespace {

// No plate or icon is given this grey, so it can mark the area outside the plate until ApplyKey
// runs.
constexpr TColor Face{192, 192, 192};
constexpr TColor Key{255, 0, 255};

// One glyph: a plate with the word and a small picture, on the transparent key colour.
platform::Surface Glyph(const std::string& word, TColor plate, void (*icon)(Painter&)) {
    constexpr int w = 104, h = 28;
    Painter p(w, h);
    p.Box(0, 0, w, h, Face);
    std::vector<Vec> outline;
    // The corners go round in one direction from the top right, each adding a quarter arc that
    // begins where the last side ended: -90, 0, 90, then 180 degrees. Changing the order would
    // make the outline cross itself.
    for (const Vec c : {Vec{w - 5.0, 5}, Vec{w - 5.0, h - 5.0}, Vec{5, h - 5.0}, Vec{5, 5}}) {
        const double from = c.x > w / 2 ? (c.y < h / 2 ? -90 : 0) : (c.y > h / 2 ? 90 : 180);
        for (const Vec& v : EllipsePoints(c, 4, 4, 6, from, from + 90)) outline.push_back(v);
    }
    p.Poly(outline, plate, Shade(plate, 0.45), 1.2);
    p.Box(3, 3, w - 3, h / 2.0, Shade(plate, 1.12));
    icon(p);
    platform::TFont font;
    font.Name = "Arial";
    // Words of eight or more characters, such as STATIONS, get the smaller letters.
    font.PixelHeight = word.size() > 7 ? 11 : 12;
    font.Style = platform::fsBold;
    font.Color = TColor{250, 246, 230};
    // Centres the word between x 30 and 100, clear of the icon: a word 50 wide starts at 40. One
    // wider than 70 would start left of 30 and run into the icon.
    const double tx = 30 + (w - 34 - p.TextWidth(word, font)) / 2.0;
    platform::TFont shadow = font;
    shadow.Color = Shade(plate, 0.35);
    p.Text(tx + 1, 7, word, shadow);
    p.Text(tx, 6, word, font);
    platform::Surface out = p.Result();
    // Magenta enters only here, after the drawing is finished, so no edge of the plate or the
    // letters is blended with it.
    ApplyKey(out, Face, Key);
    return out;
}

void HouseIcon(Painter& p, TColor door) {
    p.Box(9, 12, 23, 23, TColor{236, 226, 196}, Edge, 1);
    p.Poly({{6, 13}, {16, 5}, {26, 13}}, TColor{196, 60, 44}, Edge, 1);
    p.Box(14, 16, 18, 23, door);
}

void EstablishIcon(Painter& p) {
    HouseIcon(p, Edge);
    p.Box(20, 14, 28, 17, TColor{90, 220, 90}, Edge, 0.6);  // plus sign
    p.Box(22.5, 11.5, 25.5, 19.5, TColor{90, 220, 90}, Edge, 0.6);
    // Without an outline, this bar paints over the lines left where the two outlined bars cross,
    // joining them into one plus.
    p.Box(21, 15, 27, 16, TColor{90, 220, 90});
}

void VisitIcon(Painter& p) {
    HouseIcon(p, TColor{250, 210, 80});
    p.Ellipse({23, 18}, 2.6, 2.6, TColor{250, 210, 80}, Edge, 0.8);  // a key
    p.Line({23, 18}, {28, 23}, 1.4, TColor{250, 210, 80});
}

void TradeIcon(Painter& p) {
    p.Box(7, 9, 17, 21, TColor{196, 150, 90}, Edge, 1);  // a crate
    p.Line({7, 9}, {17, 21}, 0.8, Edge);
    p.Ellipse({22, 16}, 5.5, 5.5, TColor{240, 200, 60}, Edge, 1);  // a coin
    p.Line({22, 12.5}, {22, 19.5}, 1, Shade(TColor{240, 200, 60}, 0.55));
}

void StationsIcon(Painter& p) {
    p.Ellipse({16, 14}, 9, 9, TColor{100, 160, 220}, Edge, 1);  // a globe
    p.Ellipse({16, 14}, 4, 9, TColor{100, 160, 220}, Shade(TColor{100, 160, 220}, 0.5), 0.7);
    p.Line({7.5, 14}, {24.5, 14}, 0.7, Shade(TColor{100, 160, 220}, 0.5));
    for (const Vec pin : {Vec{12, 10}, Vec{20, 17}, Vec{14, 19}}) p.Ellipse(pin, 1.8, 1.8, TColor{230, 50, 40});
}

void EscortIcon(Painter& p) {
    // The figures stand 9 apart but their shoulders are 10 wide, so the second, in green, slightly
    // overlaps the first.
    for (int i = 0; i < 2; ++i) {
        const double x = 11 + i * 9.0;
        p.Ellipse({x, 10}, 3.2, 3.4, TColor{226, 182, 142}, Edge, 0.7);
        p.Poly({{x - 5, 24}, {x - 4, 16}, {x + 4, 16}, {x + 5, 24}}, i ? TColor{96, 108, 66} : TColor{60, 70, 120},
               Edge, 0.8);
    }
}

void BankIcon(Painter& p) {
    p.Box(8, 20, 24, 23, TColor{226, 220, 204}, Edge, 0.8);
    p.Poly({{6, 11}, {16, 5}, {26, 11}}, TColor{226, 220, 204}, Edge, 0.8);
    for (int i = 0; i < 3; ++i) p.Box(9 + i * 5.5, 11, 12 + i * 5.5, 20, TColor{226, 220, 204}, Edge, 0.6);
    p.Poly({{20, 18}, {28, 16}, {29, 24}, {21, 25}}, TColor{90, 150, 60}, Edge, 0.8);  // a money bag
}

}  // namespace

namespace {
// A game path ("\\QLR\\SCR\\BT\\x.BMP") as the generator writes it ("QLR/SCR/BT/x.BMP").
std::string Relative(std::string path) {
    for (char& ch : path)
        if (ch == '\\') ch = '/';
    // Leading slashes are found only after the backslashes are converted. The path needs at least
    // one other character: with none, the search gives npos and substr throws std::out_of_range.
    return path.substr(path.find_first_not_of('/'));
}
}  // namespace

// Draws all the glyphs afresh on each call.
std::vector<ButtonGlyph> ButtonGlyphs() {
    return {
        {"QLR/SCR/BT/btESTABLISH.BMP", Glyph("ESTABLISH", TColor{52, 110, 60}, EstablishIcon)},
        {"QLR/SCR/BT/btVISIT.BMP", Glyph("VISIT", TColor{50, 86, 150}, VisitIcon)},
        {Relative(TradeButtonGlyphFile), Glyph("TRADE", TColor{140, 96, 40}, TradeIcon)},
        {Relative(StationsButtonGlyphFile), Glyph("STATIONS", TColor{50, 100, 130}, StationsIcon)},
        {Relative(EscortButtonGlyphFile), Glyph("ESCORT", TColor{90, 90, 60}, EscortIcon)},
        {Relative(BankButtonGlyphFile), Glyph("ROB BANK", TColor{140, 40, 40}, BankIcon)},
    };
}

void WriteStationPictures(OutputFolder& out) {
    for (int type : {1, 2, 3, 4, 5, 20})
        out.Write("QLR/SCR/BAZ/B" + std::to_string(type) + ".JPG", platform::EncodeJpeg(DrawStationPicture(type), 90));
    // BMP keeps pixels exact, which the transparent colour depends on; JPEG's lossy coding would
    // shift it.
    for (const ButtonGlyph& glyph : ButtonGlyphs()) out.Write(glyph.path, platform::EncodeBmp(glyph.picture));
}

}  // namespace assetgen
