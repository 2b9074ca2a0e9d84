#include "screens/map/map_fills.h"

#include <algorithm>

using platform::Surface;
using platform::TColor;
using platform::TRect;

namespace {

constexpr uint32_t BlackPixel = 0;

}  // namespace

void MapFillCache::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    label_.assign(size_t(width) * size_t(height), 0);
    areas_.clear();
    freeAreas_.clear();
    ++generation_;
}

void MapFillCache::Fill(Surface& picture, int x, int y, TColor colour) {
    if (picture.Width() != width_ || picture.Height() != height_) Reset(picture.Width(), picture.Height());
    if (!picture.InBounds(x, y) || picture.Raw(x, y) == BlackPixel) return;
    uint16_t label = label_[size_t(y) * size_t(width_) + size_t(x)];
    const int area = label != 0 ? label - 1 : FindArea(picture, x, y);
    const uint32_t paint = colour.ToPixel();
    for (const Run& run : areas_[size_t(area)].Runs)
        std::fill(picture.Row(run.Y) + run.X0, picture.Row(run.Y) + run.X1 + 1, paint);
    // Painted black the area is border itself now: a later fill from inside it paints nothing.
    if (paint == BlackPixel) Forget(area);
}

// The scan-line search of the canvas's border fill, recording the runs instead of painting them.
int MapFillCache::FindArea(const Surface& picture, int x, int y) {
    ++searches_;
    int area = 0;
    if (!freeAreas_.empty()) {
        area = freeAreas_.back();
        freeAreas_.pop_back();
    } else {
        area = int(areas_.size());
        areas_.emplace_back();
    }
    Area& a = areas_[size_t(area)];
    a.Runs.clear();
    const uint16_t mark = uint16_t(area + 1);
    auto open = [&](int px, int py) {
        return label_[size_t(py) * size_t(width_) + size_t(px)] != mark && picture.Raw(px, py) != BlackPixel;
    };
    TRect box{x, y, x + 1, y + 1};
    std::vector<platform::TPoint> seeds{{x, y}};
    while (!seeds.empty()) {
        const platform::TPoint s = seeds.back();
        seeds.pop_back();
        if (!open(s.X, s.Y)) continue;
        int xl = s.X, xr = s.X;
        while (xl > 0 && open(xl - 1, s.Y)) --xl;
        while (xr < width_ - 1 && open(xr + 1, s.Y)) ++xr;
        std::fill_n(label_.begin() + std::ptrdiff_t(size_t(s.Y) * size_t(width_) + size_t(xl)), xr - xl + 1, mark);
        a.Runs.push_back({s.Y, xl, xr});
        box = {std::min(box.Left, xl), std::min(box.Top, s.Y), std::max(box.Right, xr + 1),
               std::max(box.Bottom, s.Y + 1)};
        for (const int ny : {s.Y - 1, s.Y + 1}) {
            if (ny < 0 || ny >= height_) continue;
            bool inRun = false;
            for (int px = xl; px <= xr; ++px) {
                const bool o = open(px, ny);
                if (o && !inRun) seeds.push_back({px, ny});
                inRun = o;
            }
        }
    }
    a.Box = {box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1};
    return area;
}

void MapFillCache::Forget(int area) {
    Area& a = areas_[size_t(area)];
    for (const Run& run : a.Runs)
        std::fill_n(label_.begin() + std::ptrdiff_t(size_t(run.Y) * size_t(width_) + size_t(run.X0)),
                    run.X1 - run.X0 + 1, uint16_t(0));
    a.Runs.clear();
    a.Box = {};
    freeAreas_.push_back(area);
    ++generation_;
}

std::vector<uint8_t> MapFillCache::BlackIn(const Surface& picture) const {
    size_t count = 0;
    for (const TRect& r : drawnOver_) count += size_t(r.Width()) * size_t(r.Height());
    std::vector<uint8_t> black(count);
    uint8_t* __restrict__ out = black.data();
    for (const TRect& r : drawnOver_)
        for (int y = r.Top; y < r.Bottom; ++y) {
            // Restricted, so that the loop runs on whole vectors: the mask never overlaps the picture.
            const uint32_t* __restrict__ row = picture.Row(y) + r.Left;
            const int width = r.Width();
            for (int x = 0; x < width; ++x) out[x] = row[x] == BlackPixel;
            out += width;
        }
    return black;
}

void MapFillCache::BeginDrawingOver(const Surface& picture, std::vector<TRect> rects) {
    drawnOver_.clear();
    for (const TRect& r : rects) {
        const TRect inside = Intersect(r, picture.BoundsRect());
        if (!inside.Empty()) drawnOver_.push_back(inside);
    }
    blackBefore_ = BlackIn(picture);
}

void MapFillCache::EndDrawingOver(const Surface& picture) {
    const uint8_t* before = blackBefore_.data();
    for (const TRect& r : drawnOver_) {
        const int width = r.Width();
        // The rows compared against the mask in place; a rectangle stops at its first changed pixel.
        bool changed = false;
        for (int y = r.Top; y < r.Bottom; ++y, before += width) {
            if (changed) continue;
            const uint32_t* row = picture.Row(y) + r.Left;
            uint8_t differs = 0;
            for (int x = 0; x < width; ++x) differs |= uint8_t((row[x] == BlackPixel) != (before[x] != 0));
            changed = differs != 0;
        }
        if (changed)
            for (size_t k = 0; k < areas_.size(); ++k)
                if (!areas_[k].Runs.empty() && !Intersect(areas_[k].Box, r).Empty()) Forget(int(k));
    }
    drawnOver_.clear();
    blackBefore_.clear();
}
