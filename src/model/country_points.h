// Where each country stands on its region map. Every region map is the world map's part of that
// region seen through one fixed zoom: a region-map point is (world point - the region's origin) x the
// region's zoom, held inside the picture's margin (so Russia stands at the east edge of Europe and New
// Zealand in the south-west corner of South America). The small countries also get a label point where
// their name can be read clear of their neighbours. The data-folder generator draws the region maps
// around these points.
#pragma once

#include <array>
#include <cstdint>

#include "model/countries.h"

constexpr int32_t RegionMapWidth = 600;
constexpr int32_t RegionMapHeight = 552;
constexpr int32_t RegionMapMargin = 30;

struct TRegionZoom {
    double Zoom;
    int32_t OriginX;  // the world-map point shown at the region map's top left
    int32_t OriginY;
};

// By RegionCode 1..6 (entry 0 unused).
extern const std::array<TRegionZoom, RegionCount + 1> RegionZooms;

// A world-map point on the map of the region; 0, 0 for a region outside 1..6.
TMapPoint RegionMapPoint(uint8_t region, TMapPoint worldPoint);
// The label point of a country on its region map, or 0, 0 for a country whose name stands at its anchor.
TMapPoint LabelPoint(uint8_t country, TMapPoint regionPoint);
