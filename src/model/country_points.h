// Where each country stands on its region map: the anchor of its fill, name and cursor, and for the small
// countries a label point where the name can be read clear of its neighbours. The data-folder generator
// draws the region maps around these points.
//
// The points were laid out once from the region's zoom of the world map so that every name and mark can be read
// (assetgen --layout-points).
#pragma once

#include <array>
#include <cstdint>

#include "model/countries.h"

constexpr int32_t RegionMapWidth = 600;
constexpr int32_t RegionMapHeight = 552;

struct TRegionZoom {
    double Zoom;
    int32_t OriginX;  // the world-map point shown at the region map's top left
    int32_t OriginY;
};

// By RegionCode 1..6 (entry 0 unused).
extern const std::array<TRegionZoom, RegionCount + 1> RegionZooms;

// A country's region-map point; 0, 0 for a number outside 1..117.
TMapPoint RegionMapPoint(uint8_t country);
// A country's label point, or 0, 0 for a country whose name stands at its anchor.
TMapPoint LabelPoint(uint8_t country);
