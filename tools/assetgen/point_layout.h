// Lays out the region-map points and label points so that every country's name, flag, level bar and
// station icon can be read: footprints apart, clear of the legend and the links, inside the picture.
// Run by hand (assetgen --layout-points) when the country table changes; its output is the table of
// src/model/country_points.cpp.
#pragma once

#include <string>
#include <vector>

#include "model/countries.h"

namespace assetgen {

struct LaidOutPoint {
    uint8_t country;
    TMapPoint region;
    TMapPoint label;  // 0, 0 for a country whose name stands at its anchor
};

// Starts from the region's zoom of the world-map points and pushes the points apart until the checks of
// CheckMapPoints hold (or the rounds run out).
std::vector<LaidOutPoint> LayOutRegionPoints(uint8_t region);

// The table rows for every country, in country order.
std::string RegionPointTable();

}  // namespace assetgen
