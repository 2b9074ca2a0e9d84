// The border fills of a map picture, remembered. A fill paints the 4-connected pixels around its point
// that are not black, as the canvas's border fill with black as the border colour does; the area is found
// once, and later fills of the same picture paint its runs without searching or a mask of their own.
//
// Drawing over the picture (the legend, the links) is bracketed so that an area whose black border pixels changed is
// searched again, and a drawing whose fills, areas and legend are those of the last one paints no fill at all.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"

class MapFillCache {
public:
    // A new picture of the size: every area is found again when a fill asks for it.
    void Reset(int width, int height);
    // Paints the area around (x, y) in the colour; a black point paints nothing.
    void Fill(platform::Surface& picture, int x, int y, platform::TColor colour);

    // Drawing that may change black pixels inside the rectangles comes between these two calls: the areas
    // that reach into a rectangle whose black pixels changed are found again.
    void BeginDrawingOver(const platform::Surface& picture, std::vector<platform::TRect> rects);
    void EndDrawingOver(const platform::Surface& picture);

    // Counts every time an area is forgotten or the picture is replaced: while it stays, fills of the
    // same points paint the same pixels.
    uint64_t Generation() const { return generation_; }
    // Counts every search for an area: while it stays, the areas known are all there were to find.
    uint64_t Searches() const { return searches_; }

private:
    struct Run {
        int Y, X0, X1;  // X1 included
    };
    struct Area {
        std::vector<Run> Runs;
        platform::TRect Box;  // the area's pixels and their neighbours
    };
    int FindArea(const platform::Surface& picture, int x, int y);
    void Forget(int area);
    std::vector<uint8_t> BlackIn(const platform::Surface& picture) const;

    int width_ = 0, height_ = 0;
    std::vector<uint16_t> label_;  // area number + 1 for each pixel; 0 not found yet
    std::vector<Area> areas_;
    std::vector<int> freeAreas_;
    std::vector<platform::TRect> drawnOver_;
    std::vector<uint8_t> blackBefore_;
    uint64_t generation_ = 0;
    uint64_t searches_ = 0;
};
