#include "model/country_points.h"

#include <algorithm>
#include <cmath>

// Each zoom fits the region's countries (Russia and New Zealand aside, which lie far from their
// regions' other countries) into the 600 x 552 picture inside its margin, centred.
const std::array<TRegionZoom, RegionCount + 1> RegionZooms = {{
    {0.0, 0, 0},
    {4.4, 232, 112},  // Europe
    {3.3, 6, 158},    // North America
    {4.2, 81, 314},   // South America
    {4.6, 345, 186},  // Middle East
    {2.3, 401, 187},  // Asia
    {2.9, 214, 232},  // Africa
}};

namespace {
struct TLabelOffset {
    uint8_t Country;
    int32_t Dx, Dy;
};

// The small countries' names stand off their anchors, away from their neighbours' names.
constexpr std::array<TLabelOffset, 17> LabelOffsets = {{
    {8, -60, -25},   // Netherlands
    {31, -70, 20},   // Guatemala
    {32, -60, 40},   // El Salvador
    {33, -20, -35},  // Belize
    {35, 45, 5},     // Nicaragua
    {37, 40, 0},     // Panama
    {41, 0, 35},     // Haiti
    {42, 40, -30},   // Dominicana
    {43, 30, -30},   // Bahamas
    {46, -30, -25},  // Guyana
    {49, -60, 0},    // Ecuador
    {76, 0, 35},     // Sri Lanka
    {81, 40, 0},     // Vietnam
    {82, 40, 0},     // Philipines
    {88, 40, 0},     // Japan
    {89, -60, 10},   // Malaysia
    {90, 0, 40},     // Indonesia
}};

TMapPoint InsideMargin(int32_t x, int32_t y) {
    return {std::clamp(x, RegionMapMargin, RegionMapWidth - RegionMapMargin),
            std::clamp(y, RegionMapMargin, RegionMapHeight - RegionMapMargin)};
}
}  // namespace

TMapPoint RegionMapPoint(uint8_t region, TMapPoint worldPoint) {
    if (region < 1 || region > RegionCount) return {};
    const TRegionZoom& zoom = RegionZooms[region];
    return InsideMargin(static_cast<int32_t>(std::lround((worldPoint.X - zoom.OriginX) * zoom.Zoom)),
                        static_cast<int32_t>(std::lround((worldPoint.Y - zoom.OriginY) * zoom.Zoom)));
}

TMapPoint LabelPoint(uint8_t country, TMapPoint regionPoint) {
    for (const TLabelOffset& offset : LabelOffsets)
        if (offset.Country == country) return InsideMargin(regionPoint.X + offset.Dx, regionPoint.Y + offset.Dy);
    return {};
}
