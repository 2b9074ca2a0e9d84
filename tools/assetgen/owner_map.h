// A map picture before it is coloured: which country, sea, unclaimed land or border each pixel is.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "map_warp.h"

namespace assetgen {

constexpr uint8_t Sea = 0;
constexpr uint8_t Unclaimed = 250;  // land that no fill may reach
constexpr uint8_t Border = 255;

class OwnerMap {
public:
    OwnerMap(int width, int height) : width_(width), height_(height), cells_(size_t(width) * height, Sea) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    uint8_t At(int x, int y) const { return Inside(x, y) ? cells_[size_t(y) * width_ + x] : Sea; }
    void Set(int x, int y, uint8_t v) {
        if (Inside(x, y)) cells_[size_t(y) * width_ + x] = v;
    }

    // Fills a polygon given in map pixels (even-odd rule, pixel centres) with the owner.
    void FillPolygon(const std::vector<PointD>& ring, uint8_t owner);

private:
    int width_, height_;
    std::vector<uint8_t> cells_;
};

// Draws every land ring of the world through the projection, each in its owner's number
// (owners outside `countries` become unclaimed land).
void RasterizeLand(OwnerMap& map, const std::function<PointD(PointD lonLat, uint8_t owner)>& project,
                   const std::function<bool(uint8_t owner)>& countries);

}  // namespace assetgen
