// The full-screen backgrounds (menu, mission list, briefing, skies, result and battle scenes) and the
// encounter dialog's scenes. Each keeps calm, even tones where its screen writes text or lays cards.
#include <algorithm>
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
namespace sc = scenery;

constexpr TRect Screen{0, 0, 800, 600};

// Darkens (or lightens, with a light colour) the rectangle by blending a colour over it.
void Veil(Surface& s, const TRect& r, TColor c, double alpha) {
    const TRect clip = platform::Intersect(r, s.BoundsRect());
    for (int y = clip.Top; y < clip.Bottom; ++y)
        for (int x = clip.Left; x < clip.Right; ++x) s.SetPixel(x, y, art::Mix(s.Pixel(x, y), c, alpha));
}

// A darker plate with a faint rim, so the panels read as part of the design.
void Plate(Surface& s, const TRect& r, double alpha) {
    Veil(s, r, {6, 8, 20}, alpha);
    const TColor rim{96, 90, 140};
    for (const TRect edge : {TRect{r.Left, r.Top, r.Right, r.Top + 1}, TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom},
                             TRect{r.Left, r.Top, r.Left + 1, r.Bottom}, TRect{r.Right - 1, r.Top, r.Right, r.Bottom}})
        Veil(s, edge, rim, 0.6);
}

// The main menu: a city at night under a starry sky, with darker plates behind the buttons, the
// gallery and the unit strip.
Surface MenuCity() {
    Surface s(800, 600);
    art::VerticalGradient(s, {0, 0, 800, 420}, {8, 12, 36}, {52, 40, 86});
    art::VerticalGradient(s, {0, 420, 800, 600}, {52, 40, 86}, {20, 16, 30});
    sc::Stars(s, {0, 0, 800, 330}, 260, 11);
    art::SoftEllipse(s, 690, 250, 26, 26, {238, 234, 206}, 1.0);
    art::SoftEllipse(s, 690, 250, 90, 90, {120, 110, 150}, 0.25);
    sc::Skyline(s, 540, {{30, 28, 52}, {120, 104, 70}, 0.10, 60, 170}, 21);
    sc::Skyline(s, 560, {{16, 14, 28}, {214, 178, 96}, 0.22, 40, 120}, 22);
    art::Fill(s, {0, 555, 800, 600}, {10, 9, 18});
    // A tall mast in the middle distance with a warning light.
    art::Polygon(s, {{300, 540}, {312, 250}, {316, 250}, {328, 540}}, {24, 22, 40}, {24, 22, 40});
    art::SoftEllipse(s, 314, 246, 6, 6, {255, 90, 70}, 1.0);
    Plate(s, {14, 32, 166, 430}, 0.6);
    Plate(s, {468, 132, 646, 308}, 0.55);
    return s;
}

// A diagonal gradient from deep blue to near black with a soft glow.
Surface Gradient(TColor top, TColor bottom, double glowX, double glowY, TColor glow) {
    Surface s(800, 600);
    art::VerticalGradient(s, Screen, top, bottom);
    art::SoftEllipse(s, glowX, glowY, 520, 360, glow, 0.35);
    art::Grain(s, Screen, 2, 5);
    return s;
}

// The briefing: a map table under a lamp in the upper half, dark below for the orders.
Surface Briefing() {
    Surface s(800, 600);
    art::VerticalGradient(s, Screen, {34, 40, 52}, {6, 8, 12});
    art::SoftEllipse(s, 420, 60, 380, 200, {120, 110, 80}, 0.35);
    // Radar rings and a sweep behind the title area.
    for (int r = 40; r <= 200; r += 40) art::EllipseOutline(s, {600 - r, 130 - r, 600 + r, 130 + r}, {60, 96, 80});
    art::Polygon(s, {{600, 130}, {780, 60}, {790, 110}}, {40, 80, 64}, {40, 80, 64});
    // The lower half fades to near black for the yellow orders.
    for (int y = 200; y < 600; ++y) Veil(s, {0, y, 800, y + 1}, {4, 6, 8}, std::min(0.6, (y - 200) / 100.0 * 0.6));
    // A grey tab behind the mission's header, where black labels and shadowed yellow values alternate.
    Veil(s, {0, 0, 236, 106}, {150, 152, 142}, 0.9);
    art::Fill(s, {0, 106, 236, 108}, {70, 72, 66});
    style::CreditStrip(s, {178, 200, 160});
    art::Grain(s, Screen, 2, 9);
    return s;
}

Surface Sky(int w, int h, TColor top, TColor bottom, int clouds, TColor cloud, double alpha, uint32_t seed) {
    Surface s(w, h);
    art::VerticalGradient(s, {0, 0, w, h}, top, bottom);
    sc::Clouds(s, {0, 0, w, h}, clouds, h / 9.0, cloud, alpha, seed);
    return s;
}

// A city at dusk: the sky stays calm over most of the picture, the skyline fills the bottom.
Surface DuskCity() {
    Surface s(800, 600);
    art::VerticalGradient(s, Screen, {20, 24, 48}, {96, 60, 62});
    sc::Clouds(s, {0, 40, 800, 300}, 6, 40, {70, 60, 90}, 0.35, 31);
    sc::Skyline(s, 600, {{44, 34, 50}, {150, 120, 80}, 0.08, 140, 230}, 32);
    sc::Skyline(s, 600, {{22, 18, 30}, {220, 180, 100}, 0.18, 80, 170}, 33);
    return s;
}

// A street before a courthouse, muted so cards stand out on it.
Surface CourtStreet() {
    Surface s(800, 600);
    art::VerticalGradient(s, {0, 0, 800, 400}, {150, 170, 190}, {196, 200, 200});
    sc::Skyline(s, 430, {{150, 156, 164}, {172, 178, 186}, 0.5, 120, 260}, 41);
    sc::ColumnFront(s, 240, 150, 320, 280, {206, 200, 186}, {160, 154, 140});
    art::Fill(s, {0, 430, 800, 600}, {120, 120, 124});
    art::Fill(s, {0, 430, 800, 440}, {150, 150, 150});
    Veil(s, {0, 17, 800, 390}, {190, 194, 198}, 0.35);
    return s;
}

// Open country: sky, far hills and fields.
Surface OpenTerrain() {
    Surface s(800, 600);
    art::VerticalGradient(s, Screen, {120, 160, 196}, {206, 214, 206});
    sc::Clouds(s, {0, 20, 800, 200}, 7, 30, {240, 240, 236}, 0.5, 51);
    sc::Ridge(s, 300, 30, {120, 140, 130}, 52);
    sc::Ridge(s, 360, 24, {110, 136, 86}, 53);
    sc::Ridge(s, 420, 16, {96, 120, 66}, 54);
    art::VerticalGradient(s, {0, 470, 800, 600}, {98, 118, 66}, {80, 96, 56});
    return s;
}

// The encounter dialog's scenes, 356 x 240 with a light band behind the text lines.
Surface StreetScene(bool dark) {
    Surface s(356, 240);
    if (dark) {
        art::VerticalGradient(s, s.BoundsRect(), {40, 40, 54}, {20, 20, 26});
        sc::Skyline(s, 240, {{28, 28, 38}, {160, 140, 90}, 0.2, 120, 220}, 61);
        sc::ColumnFront(s, 90, 80, 180, 150, {96, 92, 88}, {60, 58, 56});
    } else {
        art::VerticalGradient(s, s.BoundsRect(), {178, 204, 228}, {226, 230, 232});
        sc::Skyline(s, 240, {{196, 198, 204}, {170, 186, 206}, 0.6, 90, 200}, 62);
    }
    Veil(s, {8, 22, 348, 162}, {240, 240, 236}, dark ? 0.72 : 0.55);
    return s;
}

Surface LandScene() {
    Surface s(356, 240);
    art::VerticalGradient(s, s.BoundsRect(), {110, 130, 140}, {150, 150, 120});
    sc::Ridge(s, 110, 16, {104, 110, 90}, 71);
    sc::Ridge(s, 150, 12, {92, 104, 66}, 72);
    art::VerticalGradient(s, {0, 190, 356, 240}, {86, 96, 60}, {70, 76, 48});
    return s;
}
}  // namespace

std::vector<art::Picture> BackgroundPictures() {
    const std::string full = "QLR/SCR/FULL/", por = "QLR/SCR/POR/";
    std::vector<art::Picture> list = {
        art::OpaqueBmp(full + "paris.bmp", MenuCity),
        art::OpaqueJpeg(full + "grad4.JPG",
                        [] {
                            Surface s = Gradient({20, 30, 70}, {4, 6, 16}, 200, 150, {60, 80, 140});
                            style::CreditStrip(s, {176, 178, 186});
                            return s;
                        }),
        art::OpaqueJpeg(full + "MISSION.JPG", Briefing),
        art::OpaqueJpeg(full + "NEBO1.JPG",
                        [] {
                            return Sky(400, 300, {150, 190, 230}, {226, 236, 244}, 5, {255, 255, 255}, 0.55, 81);
                        }),
        art::OpaqueJpeg(full + "NEBOhel.JPG",
                        [] {
                            return Sky(800, 600, {24, 44, 86}, {90, 110, 150}, 8, {130, 140, 170}, 0.35, 82);
                        }),
        art::OpaqueJpeg(full + "grad3.JPG", DuskCity),
        art::OpaqueJpeg(full + "GRAD2.JPG",
                        [] {
                            return Gradient({16, 50, 64}, {4, 12, 18}, 600, 100, {40, 100, 110});
                        }),
        art::OpaqueJpeg(full + "city4orvek.JPG", CourtStreet),
        art::OpaqueJpeg(full + "ZEMazi.JPG", OpenTerrain),
        art::OpaqueJpeg(full + "skyOrvek.JPG",
                        [] {
                            return Sky(800, 600, {86, 130, 186}, {186, 206, 224}, 9, {236, 240, 244}, 0.45, 83);
                        }),
        art::OpaqueJpeg(por + "porCITY.JPG", [] { return StreetScene(false); }),
        art::OpaqueJpeg(por + "porCITY2.JPG", [] { return StreetScene(true); }),
        art::OpaqueJpeg(por + "porLAND.JPG", LandScene),
        art::OpaqueJpeg(por + "porSKY.JPG",
                        [] {
                            return Sky(356, 240, {150, 180, 214}, {220, 228, 236}, 6, {250, 250, 250}, 0.6, 84);
                        }),
    };
    return list;
}

}  // namespace assetgen
