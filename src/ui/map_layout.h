// The fixed places of the map pictures that both the world map screen and the data-folder generator
// rely on: the links between region maps, the extra fill points of countries in several parts, the
// region click areas of the world map and the place of the colour legend.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// One arrow on a region map that leads to another region.
struct TRegionLink {
    uint16_t X = 0;  // 0 = no link in this slot
    uint16_t Y = 0;
    uint8_t Icon = 0;    // picture number in ArrowImages, 1-based: 1 left, 2 up, 3 right, 4 down
    uint8_t Target = 0;  // RegionCode
};

constexpr int RegionLinkSlots = 5;
// [region 1..6][link 1..5]; entry 0 of each dimension unused.
extern std::array<std::array<TRegionLink, RegionLinkSlots + 1>, 7> RegionLinks;

// Clears all links and fills the built-in table.
void InitRegionLinks();

// A second (or third) point from which a country in several parts is filled.
struct TExtraFillPoint {
    uint8_t View;  // MapView: 10 the world map, 1..6 a region map
    uint8_t Country;
    int16_t X, Y;
};
std::span<const TExtraFillPoint> ExtraFillPoints();

// The world map's region click areas (left, top, width, height), by region 1..6.
struct TLabelBounds {
    int16_t Left, Top, Width, Height;
};
extern const std::array<TLabelBounds, 7> WorldRegionLabels;

// The top-left of the colour legend on the map of the view.
struct TLegendPlace {
    int16_t X, Y;
};
TLegendPlace LegendPlace(uint8_t mapView);
