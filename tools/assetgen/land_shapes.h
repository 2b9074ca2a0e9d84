// The land of the world, reduced from public-domain map data: closed rings of longitude and
// latitude, each owned by one of the game's countries or by nobody.
#pragma once

#include <cstdint>

namespace assetgen {

struct LandRing {
    uint8_t owner;  // the game's country number, 0 for land of no country
    int32_t first;  // index of its first point in LandCoords (in points, two values each)
    int32_t count;
};

struct GeoPoint {
    int32_t lon, lat;  // hundredths of a degree
};

extern const LandRing LandRings[];
extern const int LandRingCount;
extern const int16_t LandCoords[];
extern const GeoPoint CountryInteriorPoints[118];

}  // namespace assetgen
