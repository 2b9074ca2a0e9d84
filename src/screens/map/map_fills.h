// The border fills of a map picture, remembered. A fill paints the 4-connected pixels around its point
// that are not black, as the canvas's border fill with black as the border colour does; the area is found
// once, and later fills of the same picture paint its runs without searching or a mask of their own. The
// first fill of a new picture finds all its areas in one pass over its rows. No pixel has a label: the runs
// found are kept row by row, and a point's area is the area of the run of its row that holds it.
//
// Drawing over the picture (the legend, the links) is bracketed so that an area whose black border pixels changed is
// searched again, and a drawing whose fills, areas and legend are those of the last one paints no fill at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

// A row's run of an area's pixels.
struct MapRun {
    int Y, X0, X1;  // X1 included
};

// The bits of a row's pixels that are not black, 64 a word from the left, no bit past the width and
// every word the width reaches written. With wide, eight pixels at a time on the wider vector units,
// which only a processor that has them (MapWideUnits) may be asked for.
void MapRowOpenBits(const uint32_t* row, int width, uint64_t* bits, bool wide);
bool MapWideUnits();

class MapFillCache {
public:
    // A new picture of the size: every area is found again when a fill asks for it.
    void Reset(int width, int height);
    // Paints the area around (x, y) in the colour; a black point paints nothing.
    void Fill(platform::Surface& picture, int x, int y, platform::TColor colour);
    // The area around (x, y), found now if it is not known; -1 for a black point or one outside. With
    // same, the cache of a picture whose black pixels are those of this one, an area it knows is taken
    // from it instead of searched.
    int AreaAt(const platform::Surface& picture, int x, int y, const MapFillCache* same = nullptr);
    // Paints the area in the pixel colour, in the picture and, when given, in a second picture of the same
    // size at the same places. Painted black the area is border itself from then on and is forgotten.
    void PaintArea(platform::Surface& picture, platform::Surface* also, int area, uint32_t paint);
    // The same, only within the rectangles: the rest of the area holds the colour already.
    void PaintAreaWithin(platform::Surface& picture, platform::Surface* also, int area, uint32_t paint,
                         const std::vector<platform::TRect>& rects);
    // The caller knows that the area's pixels hold the colour.
    void SetPainted(int area, uint32_t paint) {
        areas_[size_t(area)].Painted = true;
        areas_[size_t(area)].Paint = paint;
    }
    // Whether the area's pixels hold the colour from its last painting: the picture they lie on has not
    // been written to since but by the painting of other areas.
    bool PaintedWith(int area, uint32_t paint) const {
        return areas_[size_t(area)].Painted && areas_[size_t(area)].Paint == paint;
    }
    // The area's pixels and their neighbours.
    const platform::TRect& AreaBox(int area) const { return areas_[size_t(area)].Box; }
    // The picture was written to elsewhere: no area's colour is known.
    void ForgetPainted();

    // Drawing that may change black pixels inside the rectangles comes between these two calls: the areas
    // that reach the part of a rectangle where black pixels changed are found again.
    void BeginDrawingOver(const platform::Surface& picture, std::vector<platform::TRect> rects);
    void EndDrawingOver(const platform::Surface& picture);
    // The same for a drawing into the rectangle (clipped to the picture) whose pixels before it are
    // known: before holds them, the rectangle's size.
    void ForgetWhereBlackChanged(const platform::Surface& picture, const platform::TRect& rect,
                                 const platform::Surface& before);

    // Counts every time an area is forgotten or the picture is replaced: while it stays, fills of the
    // same points paint the same pixels.
    uint64_t Generation() const { return generation_; }
    // Counts every search for an area: while it stays, the areas known are all there were to find.
    uint64_t Searches() const { return searches_; }

    // The bytes the cache holds, for the memory a kept view costs.
    size_t MemoryBytes() const;

private:
    using Run = MapRun;
    // A known run in its row: the areas found are indexed row by row, each row's runs sorted by X (they do
    // not overlap), and a point's area is found by a binary search in its row.
    struct Known {
        int X0, X1;  // X1 included
        int Area;
    };
    // A row's runs: Count of them from First in known_, room there for Room; Stale of them of forgotten areas.
    struct Row {
        uint32_t First = 0, Count = 0, Room = 0, Stale = 0;
    };
    struct Area {
        uint32_t First = 0, Count = 0;  // its runs in runs_; none for an area not in use
        uint32_t Left = 0;              // forgotten, the runs it left in the index
        platform::TRect Box;            // the area's pixels and their neighbours
        bool Painted = false;           // its pixels hold Paint
        uint32_t Paint = 0;
    };
    int NewArea();
    int FindArea(const platform::Surface& picture, int x, int y);
    void FindAllAreas(const platform::Surface& picture);
    int TakeArea(const MapFillCache& from, int area);
    void Forget(int area);
    // The areas that reach into the rectangle.
    void ForgetMeeting(const platform::TRect& rect);
    void ForgetWhereBlackChanged(const platform::Surface& picture, const platform::TRect& r, const uint32_t* before);

    // Whether the run is of an area in use, not one forgotten.
    bool Live(const Known& k) const { return areas_[size_t(k.Area)].Left == 0; }
    // The runs of forgotten areas taken out of row y, before it takes new runs.
    void ClearForgotten(int y);
    // The run x0..x1 of row y given to the area where a forgotten area left the same run; false if none did.
    bool Revive(int y, int x0, int x1, int area);
    // The known run of row y that holds x, or none.
    const Known* KnownAt(int x, int y) const;
    // Whether a known run of row y meets the columns x0..x1.
    bool KnownWithin(int y, int x0, int x1) const;
    void AddKnown(int y, int x0, int x1, int area);
    // A row given room for more runs at the end of known_.
    void MoveRow(int y);
    // Every area's runs packed together again, without the runs of areas forgotten.
    void PackRuns();

    int width_ = 0, height_ = 0;
    std::vector<Known> known_;
    std::vector<Row> rows_;
    std::vector<Run> runs_;  // each area's runs together
    size_t runsUnused_ = 0;  // runs of forgotten areas
    std::vector<Area> areas_;
    std::vector<int> freeAreas_;
    std::vector<platform::TRect> drawnOver_;
    std::vector<uint32_t> before_;
    uint64_t generation_ = 0;
    uint64_t searches_ = 0;
};
