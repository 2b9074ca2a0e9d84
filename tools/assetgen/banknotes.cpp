// The money pictures: small green and red notes beside amounts, the profit screen's notes of
// 10 to 100,000 dollars, the 5,000-dollar goal note and the bank icon. Every note is this game's own
// "trade dollar": a globe medallion, wavy security lines and the value, no portrait, no real issuer.
#include <cmath>
#include <string>
#include <vector>

#include "screen_pictures.h"

namespace assetgen {

namespace {
using art::Surface;
using art::TColor;

struct NoteInk {
    TColor paper, ink, dark;
};
const NoteInk GreenInk{{196, 222, 186}, {58, 120, 66}, {24, 66, 34}};
const NoteInk RedInk{{236, 196, 186}, {170, 56, 48}, {96, 24, 22}};
const NoteInk BrownInk{{226, 210, 176}, {130, 96, 50}, {74, 52, 24}};
const NoteInk BlueInk{{190, 206, 232}, {52, 86, 160}, {24, 40, 96}};
const NoteInk PurpleInk{{218, 198, 228}, {112, 64, 140}, {62, 30, 82}};
const NoteInk GoldInk{{240, 222, 160}, {176, 120, 30}, {104, 64, 12}};

// Wavy security lines across the paper.
void SecurityLines(Surface& s, const NoteInk& ink, double period) {
    const TColor line = art::Mix(ink.paper, ink.ink, 0.28);
    for (int band = -s.Height(); band < s.Height() * 2; band += 5)
        for (int x = 0; x < s.Width(); ++x) {
            const int y = band + int(std::lround(3.0 * std::sin(x * 6.2832 / period)));
            if (s.InBounds(x, y)) s.SetPixel(x, y, line);
        }
}

// A globe: a disc with meridians and a parallel, the emblem of the note.
void Globe(Surface& s, int cx, int cy, int r, const NoteInk& ink) {
    art::Ellipse(s, {cx - r, cy - r, cx + r + 1, cy + r + 1}, art::Mix(ink.paper, ink.ink, 0.35), ink.dark);
    art::Ellipse(s, {cx - r / 2, cy - r, cx + r / 2 + 1, cy + r + 1}, art::Mix(ink.paper, ink.ink, 0.35), ink.dark);
    art::Line(s, {cx, cy - r}, {cx, cy + r}, ink.dark);
    art::Line(s, {cx - r, cy}, {cx + r, cy}, ink.dark);
}

void NoteFrame(Surface& s, const NoteInk& ink, int band) {
    art::Box(s, s.BoundsRect(), art::Mix(ink.paper, ink.ink, 0.55), ink.dark);
    const platform::TRect inner{band, band, s.Width() - band, s.Height() - band};
    art::Box(s, inner, ink.paper, ink.ink);
}

// A little note that fills the whole picture: dark edge, paper with wavy lines and a "$" in an oval.
Surface SmallNote(int w, int h, const NoteInk& ink) {
    Surface s(w, h, ink.paper);
    art::Box(s, {0, 0, w, h}, ink.paper, ink.dark);
    art::Fill(s, {1, 1, w - 1, h - 1}, art::Mix(ink.paper, ink.ink, 0.2));
    SecurityLines(s, ink, 9);
    art::Box(s, {2, 2, w - 2, h - 2}, art::Mix(ink.paper, ink.ink, 0.2), ink.ink);
    art::Fill(s, {3, 3, w - 3, h - 3}, ink.paper);
    const int ow = h + 4;
    art::Ellipse(s, {w / 2 - ow / 2, 3, w / 2 + ow / 2, h - 3}, art::Mix(ink.paper, ink.ink, 0.25), ink.ink);
    art::TextStyle dollar{h >= 20 ? 9 : 7, ink.dark, true};
    art::CentredText(s, w / 2 + 1, (h - art::TextHeight(dollar)) / 2, "$", dollar);
    return s;
}

// A large note: frame, security lines, medallion, the value in the corners and at the left edge,
// which is all that shows when notes lie fanned out. With a header band (the profit screen's notes)
// the note's top is a plain dark strip with nothing on it: the screen prints the lime profit line
// across the tops of the notes, and it must read over every one of them.
Surface LargeNote(int w, int h, const NoteInk& ink, const std::string& value, const std::string& edge,
                  int headerBand = 0) {
    Surface s(w, h);
    NoteFrame(s, ink, 4);
    art::VerticalGradient(s, {4, 4, w - 4, h - 4}, art::Shade(ink.paper, 14), art::Shade(ink.paper, -10));
    SecurityLines(s, ink, 23);
    const int top = headerBand > 0 ? headerBand : 4;  // where the note's face begins
    if (headerBand > 0) {
        art::VerticalGradient(s, {0, 0, w, headerBand}, art::Shade(ink.dark, -24), ink.dark);
        art::Fill(s, {0, headerBand - 1, w, headerBand}, ink.ink);
    }
    // The edge cartouche with the short value.
    art::Box(s, {4, top, 28, h - 4}, art::Mix(ink.paper, ink.ink, 0.75), ink.dark);
    art::TextStyle edgeStyle{edge.size() > 3 ? 8 : 10, art::Shade(ink.paper, 20), true};
    const int middle = (top + h - 4) / 2;
    art::CentredText(s, 16, middle - 7 - (headerBand > 0 ? 0 : 1), edge, edgeStyle);
    const art::TextStyle big{h >= 70 ? 16 : 13, ink.dark, true};
    const int valueTop = h - 8 - art::TextHeight(big);
    art::Text(s, w - 10 - art::TextWidth(value, big), valueTop, value, big);
    if (headerBand > 0) {
        const int r = (h - 4 - top) / 2 - 3;
        Globe(s, 36 + r, middle, r, ink);
        art::Text(s, 36 + 2 * r + 8, top + 3, "TRADE DOLLARS", {7, ink.dark, true});
        return s;
    }
    const int r = h / 2 - 14;
    Globe(s, 50 + r, h / 2 + 6, r, ink);
    art::Text(s, 34, 5, "TRADE DOLLARS", {7, ink.dark, true});
    const art::TextStyle small{7, ink.ink, true};
    art::Text(s, w - 10 - art::TextWidth(value, small), 6, value, small);
    return s;
}

// The bank seen from the front: steps, columns and a pediment with a "$", for the robbed banks' icons.
Surface BankFront() {
    Surface s(100, 100);
    art::VerticalGradient(s, s.BoundsRect(), {120, 160, 210}, {200, 220, 236});
    const TColor stone{222, 214, 196}, shade{150, 140, 120}, outline{70, 62, 50};
    art::Polygon(s, {{8, 32}, {50, 8}, {92, 32}}, stone, outline);
    art::Box(s, {10, 32, 90, 38}, stone, outline);
    for (int c = 0; c < 5; ++c) {
        const int x = 15 + c * 16;
        art::Box(s, {x, 38, x + 9, 80}, stone, outline);
        art::Fill(s, {x + 6, 39, x + 8, 79}, shade);
    }
    art::Box(s, {6, 80, 94, 86}, stone, outline);
    art::Box(s, {2, 86, 98, 93}, stone, outline);
    art::Fill(s, {0, 93, 100, 100}, {110, 116, 110});
    art::CentredText(s, 51, 14, "$", {11, {60, 110, 60}, true});
    return s;
}

// The profit screen's backdrop: green baize under a soft light, calm for the lime "Profit:" line.
Surface ProfitBackdrop() {
    Surface s(450, 155);
    art::Box(s, s.BoundsRect(), {12, 40, 24}, {150, 130, 60});
    const platform::TRect baize{2, 2, 448, 153};
    art::VerticalGradient(s, baize, {22, 70, 44}, {8, 34, 20});
    art::SoftEllipse(s, 225, 70, 260, 110, {48, 110, 70}, 0.6);
    art::Grain(s, baize, 4, 7);
    return s;
}

}  // namespace

std::vector<art::Picture> BanknotePictures() {
    const std::string lov = "QLR/SCR/LOV/";
    std::vector<art::Picture> list = {
        art::OpaqueBmp(lov + "GREENdolarM.BMP", [] { return SmallNote(32, 16, GreenInk); }),
        art::OpaqueBmp(lov + "REDdolarM.BMP", [] { return SmallNote(32, 16, RedInk); }),
        art::OpaqueBmp(lov + "GREENdolar.BMP", [] { return SmallNote(40, 20, GreenInk); }),
        art::OpaqueBmp(lov + "REDdolar.BMP", [] { return SmallNote(40, 20, RedInk); }),
        art::OpaqueJpeg(lov + "dol5000.JPG", [] { return LargeNote(200, 80, GreenInk, "5,000", "5K"); }),
        art::OpaqueJpeg(lov + "D100.JPG", [] { return BankFront(); }),
        art::OpaqueJpeg(lov + "bigDOL.JPG", [] { return ProfitBackdrop(); }),
    };
    struct Denomination {
        const char* file;
        const char* value;
        const char* edge;
        NoteInk ink;
    };
    const Denomination notes[] = {{"DOL10", "10", "10", BrownInk},
                                  {"DOL100", "100", "100", GreenInk},
                                  {"DOL1000", "1,000", "1K", BlueInk},
                                  {"DOL10000", "10,000", "10K", PurpleInk},
                                  {"DOL100000", "100,000", "100K", GoldInk}};
    // The profit line lies across the notes' tops from y 2 to y 24 of a note: the header band covers it.
    constexpr int ProfitLineBand = 28;
    for (const Denomination& d : notes)
        list.push_back(art::OpaqueJpeg(lov + d.file + ".JPG",
                                       [d] { return LargeNote(200, 60, d.ink, d.value, d.edge, ProfitLineBand); }));
    return list;
}

}  // namespace assetgen
