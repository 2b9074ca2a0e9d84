// Scenery for the backgrounds: skies, clouds, stars, skylines and hills, and flat silhouettes of the
// things the agency trades (tank, aircraft, rifle, pistol, soldier, hazard sign, documents, crates).
#pragma once

#include <cstdint>

#include "art.h"

namespace assetgen::scenery {

using art::Surface;
using art::TColor;
using platform::TRect;

// Soft clouds scattered over r: count puffs of clustered soft ellipses.
void Clouds(Surface& s, const TRect& r, int count, double size, TColor colour, double alpha, uint32_t seed);
void Stars(Surface& s, const TRect& r, int count, uint32_t seed);

struct SkylineLook {
    TColor building;
    TColor window;
    double litShare = 0.3;  // share of windows that are lit
    int minHeight = 40, maxHeight = 160;
};
// Buildings standing on baseY across the whole width, with rows of small windows.
void Skyline(Surface& s, int baseY, const SkylineLook& look, uint32_t seed);
// A rolling ridge: everything under a smooth random curve around baseY takes the colour.
void Ridge(Surface& s, int baseY, int amplitude, TColor colour, uint32_t seed);

// Silhouettes, each inside the box at (x, y) of about the given width, in one colour.
void Tank(Surface& s, int x, int y, int width, TColor colour);
void SidePlane(Surface& s, int x, int y, int width, TColor colour);
void Helicopter(Surface& s, int x, int y, int width, TColor colour);
void Rifle(Surface& s, int x, int y, int width, TColor colour);
void Pistol(Surface& s, int x, int y, int width, TColor colour);
void Soldier(Surface& s, int x, int y, int height, TColor colour);
void Hazard(Surface& s, int cx, int cy, int radius, TColor colour, TColor background);
void Documents(Surface& s, int x, int y, int width, TColor paper, TColor ink);
void Crate(Surface& s, int x, int y, int width, int height, TColor wood, TColor dark);
// A classical front: steps, columns and a pediment (courthouse, bank).
void ColumnFront(Surface& s, int x, int y, int width, int height, TColor stone, TColor shade);

}  // namespace assetgen::scenery
