/*
 * Turns the table of land rings into a grid of owner numbers. RasterizeLand projects the points of
 * each ring and hands them to FillPolygon, which fills the cells row by row. The order of the
 * rings matters: a later ring overwrites cells of other owners but turns cells of its own number
 * back to sea.
 */
#include "owner_map.h"

#include <algorithm>
#include <cmath>

#include "land_shapes.h"

namespace assetgen {

void OwnerMap::FillPolygon(const std::vector<PointD>& ring, uint8_t owner) {
    std::vector<double> xs;
    double top = height_, bottom = -1;
    for (const PointD& p : ring) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(top))), y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y) {
        const double cy = y + 0.5;
        xs.clear();
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const PointD a = ring[j], b = ring[i];
            // An end exactly on the scan line counts as above it, so a shared corner is not
            // counted twice. Level edges fail the test too, which keeps the division away from
            // zero.
            if ((a.y > cy) != (b.y > cy)) xs.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // A pixel is filled when its centre lies from the left crossing up to, but not on, the
            // right one. Crossings at 2.3 and 5.5 fill pixels 2 to 4.
            const int x0 = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
            const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(xs[k + 1] - 0.5)) - 1);
            for (int x = x0; x <= x1; ++x) {
                uint8_t& cell = cells_[size_t(y) * width_ + x];
                // A hole ring comes after its outer ring and carves it back to sea.
                cell = cell == owner ? Sea : owner;
            }
        }
    }
}

void RasterizeLand(OwnerMap& map, const std::function<PointD(PointD, uint8_t)>& project,
                   const std::function<bool(uint8_t)>& countries) {
    for (int r = 0; r < LandRingCount; ++r) {
        const LandRing& ring = LandRings[r];
        const uint8_t owner = countries(ring.owner) ? ring.owner : Unclaimed;
        const int16_t* coords = &LandCoords[2 * ring.first];
        // A ring across the date line (far east Russia) is drawn on the east side, past the map's edge.
        int minLon = 18000, maxLon = -18000;
        for (int i = 0; i < ring.count; ++i) {
            minLon = std::min<int>(minLon, coords[2 * i]);
            maxLon = std::max<int>(maxLon, coords[2 * i]);
        }
        // Coordinates are hundredths of a degree, so this means a span of more than 180 degrees.
        // Longitude -175.5 then becomes 184.5 and lies next to 179.
        const bool acrossDateLine = maxLon - minLon > 18000;
        std::vector<PointD> points;
        points.reserve(ring.count);
        for (int i = 0; i < ring.count; ++i) {
            double lon = coords[2 * i] / 100.0;
            if (acrossDateLine && lon < 0) lon += 360.0;
            // The projection gets the ring's own owner even when the ring is filled as unclaimed.
            points.push_back(project({lon, coords[2 * i + 1] / 100.0}, ring.owner));
        }
        map.FillPolygon(points, owner);
    }
}

}  // namespace assetgen
