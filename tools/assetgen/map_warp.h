// The map projection: a smooth warp (a thin-plate spline) of longitude and latitude onto the game's
// map, fitted so that each country's interior point lands exactly on the country's map point.
#pragma once

#include <vector>

namespace assetgen {

struct PointD {
    double x, y;
};

class MapWarp {
public:
    // Fits the warp through the pairs source[i] -> target[i].
    MapWarp(const std::vector<PointD>& source, const std::vector<PointD>& target);
    PointD operator()(PointD p) const;

private:
    std::vector<PointD> source_;
    std::vector<double> wx_, wy_;  // kernel weights, then the affine part (a0, ax, ay)
};

}  // namespace assetgen
