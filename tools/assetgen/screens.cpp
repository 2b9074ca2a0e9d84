// The pictures of the screens' own folder: the map's information column, the exchange header, the
// clock frame, the boss screen's backdrop and frame, the flight sky, the battle frames, the trade
// screen's category scenes under its grids and the headquarters interior.
#include <cmath>
#include <string>
#include <vector>

#include "scenery.h"
#include "screen_pictures.h"
#include "screen_style.h"

namespace assetgen {

namespace {
using art::Surface;
using art::TColor;
using platform::TRect;
using namespace style;
namespace sc = scenery;

// The information column: a calm dark slate under the panels the map draws there.
Surface InfoColumn() {
    Surface s(200, 600);
    art::VerticalGradient(s, s.BoundsRect(), {40, 48, 66}, {18, 22, 32});
    art::Grain(s, s.BoundsRect(), 2, 101);
    return s;
}

// The exchange list's header: dark, with a small caption and a rising price line above the row
// where the list writes its title.
Surface ExchangeHeader() {
    Surface s(195, 34);
    art::VerticalGradient(s, s.BoundsRect(), {26, 38, 74}, {10, 16, 36});
    art::Text(s, 3, 2, "EXCHANGE", {7, Accent, true});
    const platform::TPoint chart[] = {{120, 14}, {132, 11}, {142, 12}, {154, 7}, {166, 9}, {178, 4}, {190, 5}};
    for (size_t k = 1; k < std::size(chart); ++k) art::Line(s, chart[k - 1], chart[k], {110, 200, 120});
    art::Fill(s, {0, 32, 195, 34}, Accent);
    return s;
}

// The clock frame: captions in the top band and the black window the game writes the time into.
Surface ClockFrame() {
    Surface s(82, 40);
    art::VerticalGradient(s, s.BoundsRect(), Mix(FrameFace, FrameLight, 0.3), FrameFace);
    FrameBand(s, s.BoundsRect(), 2);
    art::Text(s, 10, 4, "DAY", {7, Accent, true});
    art::Text(s, 46, 4, "TIME", {7, Accent, true});
    art::Box(s, {7, 17, 75, 34}, {8, 10, 14}, FrameLight);
    art::Fill(s, {8, 18, 74, 33}, {0, 0, 0});
    return s;
}

// The boss screen: a stage under spotlights with a trophy on a podium, mid-tone for the captions.
Surface TrophyStage() {
    Surface s(800, 600);
    art::VerticalGradient(s, s.BoundsRect(), {74, 82, 124}, {36, 40, 66});
    for (const int x : {160, 400, 640}) art::SoftEllipse(s, x, 120, 150, 260, {120, 126, 170}, 0.3);
    const TColor podium{58, 62, 96}, edge{32, 34, 56}, gold = Mix(Accent, {120, 100, 60}, 0.25);
    art::Box(s, {470, 340, 650, 400}, podium, edge);
    art::Box(s, {500, 322, 620, 340}, podium, edge);
    // The cup: a bowl under its rim, handles, stem and foot.
    const TColor rim{110, 84, 30};
    std::vector<platform::TPoint> bowl;
    for (int k = 0; k <= 16; ++k) {
        const double t = k * 3.14159265 / 16;
        bowl.push_back({int(std::lround(560 + 40 * std::cos(t))), int(std::lround(228 + 68 * std::sin(t)))});
    }
    art::Polygon(s, bowl, gold, rim);
    art::Box(s, {516, 224, 604, 230}, gold, rim);
    art::EllipseOutline(s, {502, 234, 530, 274}, rim);
    art::EllipseOutline(s, {590, 234, 618, 274}, rim);
    art::Box(s, {554, 296, 566, 312}, gold, rim);
    art::Box(s, {536, 310, 584, 322}, gold, rim);
    Star(s, 560, 262, 12, Mix(Accent, {255, 255, 200}, 0.3));
    art::Fill(s, {0, 556, 800, 584}, {46, 50, 80});
    CreditStrip(s, {176, 178, 186});
    return s;
}

// The frame round the boss screen's portrait strip; the strip itself stays white, so unframed.
Surface PortraitFrame(TColor key) {
    Surface s(740, 160, key);
    FrameBand(s, {57, 15, 677, 145}, 10);
    for (const int x : {62, 672})
        for (const int y : {20, 140}) art::Ellipse(s, {x - 3, y - 3, x + 3, y + 3}, Accent, FrameDark);
    return s;
}

// The flight window's sky: light and open where the planes fly, a hazy horizon below.
Surface FlightSky() {
    Surface s(451, 285);
    art::VerticalGradient(s, s.BoundsRect(), {110, 160, 214}, {206, 224, 238});
    sc::Clouds(s, {0, 180, 451, 250}, 5, 18, {250, 250, 250}, 0.6, 111);
    sc::Ridge(s, 262, 6, {150, 170, 176}, 112);
    return s;
}

// The battle's hover panel frame: a band with a caption and a dark well the panel is written into.
Surface HoverFrame() {
    Surface s(230, 110);
    art::VerticalGradient(s, s.BoundsRect(), Mix(FrameFace, FrameLight, 0.2), Mix(FrameFace, FrameDark, 0.3));
    FrameBand(s, s.BoundsRect(), 3);
    art::Text(s, 36, 2, "FIELD INFO", {7, Accent, true});
    art::Box(s, {31, 13, 215, 95}, {20, 24, 34}, FrameLight);
    return s;
}

// The deployment controls' frame: a band round everything and a well round the tray of cards.
Surface DeployFrame(TColor key) {
    Surface s(445, 152, key);
    FrameBand(s, s.BoundsRect(), 4);
    art::Box(s, {14, 23, 436, 129}, key, FrameDark);
    art::Box(s, {15, 24, 435, 128}, key, FrameLight);
    return s;
}

constexpr TColor Paper{234, 234, 224};
constexpr TColor PaperLow{220, 222, 212};
constexpr TColor Faint{206, 208, 196};

// A light, low-contrast backdrop for the market grid: paper with a faint ruled grid.
Surface GridPaper(int w, int h) {
    Surface s(w, h);
    art::VerticalGradient(s, {0, 0, w, h}, Paper, PaperLow);
    for (int x = 0; x < w; x += 24) art::Fill(s, {x, 0, x + 1, h}, Mix(PaperLow, Faint, 0.4));
    for (int y = 0; y < h; y += 24) art::Fill(s, {0, y, w, y + 1}, Mix(PaperLow, Faint, 0.4));
    return s;
}

Surface CategoryScene(int kind) {
    Surface s = GridPaper(524, 236);
    switch (kind) {
        case 0:  // all items: a little of everything
            sc::Tank(s, 30, 120, 150, Faint);
            sc::SidePlane(s, 230, 30, 170, Faint);
            sc::Rifle(s, 300, 170, 190, Faint);
            sc::Documents(s, 210, 130, 50, PaperLow, Faint);
            break;
        case 1:  // small arms
            sc::Rifle(s, 40, 40, 300, Faint);
            sc::Rifle(s, 200, 130, 280, Faint);
            sc::Pistol(s, 380, 30, 90, Faint);
            sc::Pistol(s, 60, 150, 70, Faint);
            break;
        case 2:  // a tank
            sc::Tank(s, 60, 40, 340, Faint);
            break;
        case 3:  // aircraft
            sc::SidePlane(s, 20, 30, 300, Faint);
            sc::Helicopter(s, 330, 120, 170, Faint);
            break;
        case 4:  // people for hire
            for (int k = 0; k < 4; ++k) sc::Soldier(s, 70 + k * 110, 30 + (k % 2) * 14, 180, Faint);
            break;
        case 5:  // weapons of mass destruction
            sc::Hazard(s, 262, 116, 96, Faint, PaperLow);
            break;
        default:  // documents and technology
            sc::Documents(s, 60, 30, 110, PaperLow, Faint);
            sc::Documents(s, 300, 60, 100, PaperLow, Faint);
            break;
    }
    return s;
}

// The cargo hold: ribs of the fuselage and stacked crates in faint tones.
Surface CargoHold() {
    Surface s = GridPaper(524, 175);
    for (int x = 20; x < 524; x += 60) art::Fill(s, {x, 0, x + 6, 175}, Mix(PaperLow, Faint, 0.6));
    const TColor wood = Mix(PaperLow, Faint, 0.3);
    sc::Crate(s, 40, 95, 80, 70, wood, Faint);
    sc::Crate(s, 124, 95, 80, 70, wood, Faint);
    sc::Crate(s, 82, 35, 70, 60, wood, Faint);
    sc::Crate(s, 360, 80, 110, 85, wood, Faint);
    return s;
}

// The headquarters: dark panelled walls, a large world display and consoles along the floor.
Surface Headquarters() {
    Surface s(800, 600);
    art::VerticalGradient(s, s.BoundsRect(), {30, 36, 50}, {12, 14, 20});
    for (int x = 0; x < 800; x += 100) art::Fill(s, {x, 0, x + 2, 470}, {20, 24, 34});
    art::Box(s, {430, 50, 770, 270}, {14, 34, 46}, {70, 90, 110});
    for (int y = 70; y < 270; y += 30) art::Fill(s, {431, y, 769, y + 1}, {30, 60, 70});
    for (int x = 460; x < 770; x += 40) art::Fill(s, {x, 51, x + 1, 269}, {30, 60, 70});
    art::SoftEllipse(s, 560, 150, 60, 40, {40, 100, 80}, 0.6);
    art::SoftEllipse(s, 680, 190, 50, 34, {40, 100, 80}, 0.6);
    art::SoftEllipse(s, 600, 160, 220, 140, {40, 80, 110}, 0.18);
    art::VerticalGradient(s, {0, 470, 800, 600}, {26, 28, 36}, {10, 10, 14});
    for (int x = 30; x < 800; x += 190) {
        art::Polygon(s, {{x, 470}, {x + 150, 470}, {x + 160, 510}, {x - 10, 510}}, {36, 42, 56}, {54, 62, 80});
        for (int k = 0; k < 5; ++k) art::Fill(s, {x + 10 + k * 28, 480, x + 24 + k * 28, 484}, {90, 140, 110});
    }
    art::Grain(s, s.BoundsRect(), 2, 121);
    return s;
}

}  // namespace

std::vector<art::Picture> ScreenTopPictures() {
    const std::string scr = "QLR/SCR/";
    std::vector<art::Picture> list = {
        art::OpaqueBmp(scr + "K00.BMP", InfoColumn),
        art::OpaqueBmp(scr + "BERZA.BMP", ExchangeHeader),
        art::OpaqueBmp(scr + "TRAM.bmp", ClockFrame),
        art::OpaqueJpeg(scr + "cupa.JPG", TrophyStage),
        {scr + "ramIGR2.bmp", art::Key::White, false, PortraitFrame},
        art::OpaqueJpeg(scr + "NEBO.jpg", FlightSky),
        art::OpaqueJpeg(scr + "COMram.JPG", HoverFrame),
        art::OpaqueBmp(scr + "CARGOBUY.BMP", CargoHold),
        art::OpaqueJpeg(scr + "BAZA1.JPG", Headquarters),
        art::OpaqueJpeg(scr + "POZADINA.JPG",
                        [] {
                            return Surface(16, 16, {128, 128, 128});
                        }),
        {scr + "ramComDep.BMP", art::Key::White, false, DeployFrame},
    };
    const char* categories[] = {"alltank", "VOSK", "Abrams2", "avio1", "avojnik", "WMD", "techsec"};
    for (int k = 0; k < 7; ++k)
        list.push_back(art::OpaqueBmp(scr + categories[k] + ".BMP", [k] { return CategoryScene(k); }));
    return list;
}

}  // namespace assetgen
