// Frames, caption bars and the emblem drawn over the screens. White-keyed frames leave their inside
// white so the screen shows through; frames keyed by their corner leave it in the key colour.
#include <cmath>
#include <string>
#include <vector>

#include "screen_pictures.h"
#include "screen_style.h"

namespace assetgen {

namespace {
using art::Surface;
using art::TColor;
using platform::TRect;
using namespace style;

// A picture of the key colour with a frame band along its edges.
Surface FramedPicture(int w, int h, int band, TColor key) {
    Surface s(w, h, key);
    FrameBand(s, {0, 0, w, h}, band);
    RoundCorners(s, key);
    return s;
}

// The map's information column: a band down its left side, a title plate, a compass emblem in the
// free top area and frames round the country panel, the action buttons and the game buttons.
Surface MapColumnFrames(TColor key) {
    Surface s(200, 600, key);
    FrameBand(s, {0, 0, 6, 415}, 3);
    CaptionPlate(s, {6, 0, 170, 22}, "AGENCY COMMAND");
    Compass(s, 66, 64, 26);
    // The country panel: its top, left and bottom edges (its right side runs off the screen).
    Fill(s, {14, 124, 200, 126}, FrameDark);
    Fill(s, {14, 124, 16, 240}, FrameDark);
    Fill(s, {14, 238, 200, 240}, FrameDark);
    Fill(s, {15, 125, 200, 126}, FrameLight);
    // The action panel's left and bottom edges, and the plate over the game buttons.
    Fill(s, {14, 240, 16, 414}, FrameDark);
    Fill(s, {14, 412, 136, 414}, FrameDark);
    CaptionPlate(s, {136, 328, 198, 346}, "GAME");
    return s;
}

// A small tag on the boss screen: a plate with a star and a caption.
Surface RosterTag(TColor key) {
    Surface s(130, 60, key);
    art::Polygon(s, {{10, 4}, {126, 4}, {126, 56}, {10, 56}, {2, 30}}, FrameFace, FrameDark);
    art::Box(s, {16, 9, 121, 51}, Mix(FrameFace, FrameDark, 0.3), Accent);
    Star(s, 34, 30, 12, Accent);
    art::Text(s, 52, 15, "AGENCY", {9, Accent, true});
    art::Text(s, 52, 30, "ROSTER", {9, CaptionText, true});
    return s;
}

// The panel behind the boss screen's third step: a calm dark plate with a lit top edge.
Surface ConfirmPanel() {
    Surface s(440, 185);
    art::VerticalGradient(s, s.BoundsRect(), {40, 50, 72}, {16, 20, 32});
    FrameBand(s, s.BoundsRect(), 4);
    art::SoftEllipse(s, 150, 40, 180, 60, {70, 86, 120}, 0.5);
    return s;
}

// The card panel's frame: an outer band, a well round the card and a divider before the ratings.
Surface CardPanelFrame(TColor key) {
    Surface s = FramedPicture(350, 160, 5, key);
    art::Box(s, {76, 44, 158, 156}, key, FrameDark);
    art::Box(s, {77, 45, 157, 155}, key, FrameLight);
    Fill(s, {160, 44, 162, 152}, FrameDark);
    CaptionPlate(s, {20, 12, 330, 32}, "YOUR BOSS");
    return s;
}

// The agency panel's frame: only the title bar and the left band stay in view.
Surface AgencyPanelFrame(TColor key) {
    Surface s(200, 185, key);
    FrameBand(s, {0, 0, 13, 185}, 3);
    CaptionPlate(s, {0, 0, 200, 20}, "AGENCY");
    RoundCorners(s, key);
    return s;
}

// The tab over the escort strip: a labelled tab and a thin frame round the strip's cells.
Surface EscortTab(TColor key) {
    Surface s(580, 40, key);
    CaptionPlate(s, {0, 0, 110, 15}, "ESCORT");
    art::Box(s, {0, 14, 580, 40}, key, FrameDark);
    Fill(s, {1, 15, 579, 16}, FrameLight);
    return s;
}

Surface CaptionBar(int w, int h, const std::string& text, TColor key) {
    Surface s(w, h, key);
    CaptionPlate(s, {0, 0, w, h}, text);
    RoundCorners(s, key);
    return s;
}

// A vertical or horizontal strip with rivets, for the edges of the escort screen's card grid.
Surface RivetStrip(int w, int h, TColor key) {
    Surface s(w, h, FrameFace);
    FrameBand(s, {0, 0, w, h}, 2);
    const bool tall = h > w;
    for (int at = 10; at < (tall ? h : w) - 6; at += 24) {
        const int cx = tall ? w / 2 : at, cy = tall ? at : h / 2;
        art::Ellipse(s, {cx - 2, cy - 2, cx + 3, cy + 3}, FrameLight, FrameDark);
    }
    RoundCorners(s, key);
    return s;
}

// The label frame of the station screen and the battle: a band round a white inside.
Surface LabelFrame(TColor key) {
    Surface s = FramedPicture(285, 110, 4, key);
    CaptionPlate(s, {90, 0, 285, 14}, "STATION");
    return s;
}

// The frame round the station's cells (a column of 168 x 420 at (16, 15)).
Surface StationCellsFrame(TColor key) {
    Surface s(200, 451, key);
    FrameBand(s, {8, 7, 192, 443}, 8);
    return s;
}

// The game's emblem: a globe in a ring of gold with a pair of wings and a star, no lettering.
Surface Emblem(TColor key) {
    Surface s(240, 180, key);
    const int cx = 120, cy = 88;
    // Wings: layered feathers sweeping out from the ring.
    for (int side : {-1, 1})
        for (int f = 0; f < 5; ++f) {
            const int reach = 112 - f * 12, drop = 14 + f * 9;
            art::Polygon(s,
                         {{cx + side * 40, cy - 30 + f * 10},
                          {cx + side * reach, cy - 44 + drop},
                          {cx + side * (reach - 16), cy - 30 + drop},
                          {cx + side * 40, cy - 12 + f * 10}},
                         Mix(Accent, FrameDark, 0.1 + 0.08 * f), FrameDark);
        }
    art::Ellipse(s, {cx - 54, cy - 54, cx + 55, cy + 55}, Accent, FrameDark);
    art::Ellipse(s, {cx - 46, cy - 46, cx + 47, cy + 47}, {40, 82, 140}, FrameDark);
    // Land masses and the grid of the globe.
    const TColor land{86, 150, 92}, grid{150, 190, 230};
    art::Ellipse(s, {cx - 34, cy - 26, cx - 2, cy + 12}, land, land);
    art::Ellipse(s, {cx + 4, cy - 12, cx + 36, cy + 30}, land, land);
    for (const int rx : {16, 32}) art::EllipseOutline(s, {cx - rx, cy - 46, cx + rx + 1, cy + 47}, grid);
    art::Line(s, {cx, cy - 46}, {cx, cy + 46}, grid);
    for (const int dy : {-22, 0, 22}) {
        const int half = int(std::sqrt(46.0 * 46.0 - dy * dy));
        art::Line(s, {cx - half, cy + dy}, {cx + half, cy + dy}, grid);
    }
    Star(s, cx, cy - 70, 14, Accent);
    return s;
}
}  // namespace

std::vector<art::Picture> FramePictures() {
    const std::string label = "QLR/SCR/LABEL/", baz = "QLR/SCR/BAZ/";
    using art::Key;
    return {
        {label + "LOGO.BMP", Key::Corner, false, Emblem},
        {label + "lamV2L.BMP", Key::White, false, MapColumnFrames},
        {label + "igrLAM1.BMP", Key::Corner, false, RosterTag},
        art::OpaqueBmp(label + "igrLAM2.BMP", ConfirmPanel),
        {label + "RAMigr.BMP", Key::Corner, false, CardPanelFrame},
        {label + "RAMme.BMP", Key::Corner, false, AgencyPanelFrame},
        {label + "labESC.BMP", Key::White, false, EscortTab},
        {label + "LUK.BMP", Key::Corner, false, [](TColor key) { return CaptionBar(220, 12, "DETAILS", key); }},
        {label + "PRbox.BMP", Key::Corner, false, [](TColor key) { return FramedPicture(220, 110, 4, key); }},
        {label + "PRlamD.BMP", Key::White, false, [](TColor key) { return RivetStrip(15, 545, key); }},
        {label + "PRlamL.BMP", Key::White, false, [](TColor key) { return RivetStrip(15, 545, key); }},
        {label + "lamH1.BMP", Key::White, false, [](TColor key) { return RivetStrip(192, 15, key); }},
        {baz + "BZlabH.BMP", Key::White, false, LabelFrame},
        {baz + "BZrmLEFT.BMP", Key::White, false, StationCellsFrame},
        {baz + "BZrmRGT.BMP", Key::White, false, [](TColor key) { return FramedPicture(199, 415, 6, key); }},
        {baz + "bzTRAN.BMP", Key::White, false, [](TColor key) { return FramedPicture(120, 265, 5, key); }},
    };
}

}  // namespace assetgen
