// The map pictures K1..K6 (region maps) and K10 (the world map): flat countries with black borders,
// each closed around its fill points, drawn from real coastlines warped onto the game's map points.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "map_warp.h"
#include "owner_map.h"
#include "platform/surface.h"

namespace assetgen {

constexpr int MapWidth = 600;
constexpr int MapHeight = 552;

inline constexpr platform::TColor SeaColour{38, 64, 112};
inline constexpr platform::TColor UnclaimedColour{168, 150, 116};
inline constexpr platform::TColor CountryColour{224, 216, 184};
inline constexpr platform::TColor RegionNameColour{150, 186, 230};

struct FillPoint {
    uint8_t country;
    platform::TPoint at;
};

// What one map picture needs: which countries it fills, where, and what must stay clear.
struct MapPlan {
    uint8_t view = 10;                             // 10 the world map, 1..6 a region map
    std::vector<uint8_t> countries;                // the countries filled on this map
    std::array<platform::TPoint, 118> anchors{};   // their fill anchors, by country number
    std::vector<FillPoint> extraPoints;            // further fill points of countries in several parts
    std::vector<platform::TRect> reserved;         // legend and links: never part of a country
    std::vector<platform::TRect> sea;              // areas painted as sea (the world map's region names)
    std::function<PointD(PointD lonLat, uint8_t owner)> project;
};

// The plan of a view from the game's country table and map layout (both must be built).
MapPlan PlanMap(uint8_t view);

// Who owns each pixel, with borders placed so that every fill stays in its country.
OwnerMap BuildOwners(const MapPlan& plan);

// The picture itself, with the region names on the world map.
platform::Surface PaintMap(const MapPlan& plan, const OwnerMap& owners);

// Draws the colour legend and, on region maps, the link arrows and their captions into a map picture,
// as the world map screen does before its next fill.
void DrawMapDecorations(const MapPlan& plan, platform::Surface& picture);

// Fills every country of the plan from its points with the canvas's border fill and reports each way a fill
// leaves its country (reaches another start point, a reserved pixel or the sea) or covers too little.
std::vector<std::string> CheckMapFills(const MapPlan& plan, const platform::Surface& picture);

// Checks the text and click points of a region map's countries: the overlay around each text point
// fits the picture and keeps off the legend and the links, the links stay clickable, and label points
// stay near their anchors and clear of every other point.
std::vector<std::string> CheckMapPoints(uint8_t view);

}  // namespace assetgen
