#include "screens/map/map_fills.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

using platform::Surface;
using platform::TColor;
using platform::TRect;

namespace {

constexpr uint32_t BlackPixel = 0;

// The runs painted in the pixel colour in a picture of the width, and in a second one when given: painting
// the areas is most of the drawing of a new colouring.
void PaintRunsPlain(const MapRun* runs, size_t count, int width, uint32_t* __restrict__ first,
                    uint32_t* __restrict__ second, uint32_t paint) {
    for (size_t k = 0; k < count; ++k) {
        const MapRun& run = runs[k];
        const size_t at = size_t(run.Y) * size_t(width) + size_t(run.X0);
        const int length = run.X1 - run.X0 + 1;
        uint32_t* __restrict__ a = first + at;
        for (int i = 0; i < length; ++i) a[i] = paint;
        if (!second) continue;
        uint32_t* __restrict__ b = second + at;
        for (int i = 0; i < length; ++i) b[i] = paint;
    }
}

// A run in the colour on the wider vector units: eight pixels at a time and the last eight ending on its
// last pixel, written twice where they overlap the eight before; a run shorter than eight four at a time
// the same way. The map's runs are short, and a pixel at a time at the end of each is most of its time.
[[gnu::target("avx2")]] inline void FillWide(uint32_t* pixels, int length, __m256i eight, uint32_t paint) {
    if (length >= 8) {
        for (int i = 0; i + 8 < length; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i), eight);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + length - 8), eight);
    } else if (length >= 4) {
        const __m128i four = _mm256_castsi256_si128(eight);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + length - 4), four);
    } else {
        for (int i = 0; i < length; ++i) pixels[i] = paint;
    }
}

[[gnu::target("avx2")]] void PaintRunsWide(const MapRun* runs, size_t count, int width, uint32_t* first,
                                           uint32_t* second, uint32_t paint) {
    const __m256i eight = _mm256_set1_epi32(int(paint));
    for (size_t k = 0; k < count; ++k) {
        const MapRun& run = runs[k];
        const size_t at = size_t(run.Y) * size_t(width) + size_t(run.X0);
        const int length = run.X1 - run.X0 + 1;
        FillWide(first + at, length, eight, paint);
        if (second) FillWide(second + at, length, eight, paint);
    }
}

void PaintRuns(const MapRun* runs, size_t count, int width, uint32_t* first, uint32_t* second, uint32_t paint) {
    static const bool wide = MapWideUnits();
    if (wide)
        PaintRunsWide(runs, count, width, first, second, paint);
    else
        PaintRunsPlain(runs, count, width, first, second, paint);
}

void OpenBitsPlain(const uint32_t* __restrict__ row, int width, uint64_t* __restrict__ bits) {
    for (int w = 0; w * 64 < width; ++w) {
        const int end = std::min(64, width - w * 64);
        uint64_t word = 0;
        for (int i = 0; i < end; ++i) word |= uint64_t(row[w * 64 + i] != BlackPixel) << i;
        bits[w] = word;
    }
}

// Finding the areas of a new picture reads every pixel: eight at a time on the wider vector units.
[[gnu::target("avx2")]] void OpenBitsWide(const uint32_t* __restrict__ row, int width, uint64_t* __restrict__ bits) {
    const __m256i black = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
        const int closed = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(pixels, black)));
        const uint64_t open = uint64_t(~closed & 0xFF) << (x & 63);
        if ((x & 63) == 0)
            bits[x / 64] = open;
        else
            bits[x / 64] |= open;
    }
    for (; x < width; ++x) {
        const uint64_t open = uint64_t(row[x] != BlackPixel) << (x & 63);
        if ((x & 63) == 0)
            bits[x / 64] = open;
        else
            bits[x / 64] |= open;
    }
}

// The changes between neighbouring bits of a row's words, the first bit having a clear one before it. Built
// also for the processors that count a word's bits in one instruction.
[[gnu::target_clones("popcnt", "default")]] size_t CountChanges(const uint64_t* bits, size_t words) {
    size_t count = 0;
    uint64_t carry = 0;
    for (size_t w = 0; w < words; ++w) {
        count += size_t(std::popcount(bits[w] ^ ((bits[w] << 1) | carry)));
        carry = bits[w] >> 63;
    }
    return count;
}

// The runs of open pixels of a row from its bits, up to the word of the place just past the last pixel
// (clear there), each given to add as its first and last pixels: the changes between neighbouring bits
// start and end the runs in turn, the first pixel having a closed one before it.
template <typename Add>
void AddRuns(const uint64_t* bits, int width, Add add) {
    bool inRun = false;
    int start = 0;
    uint64_t carry = 0;  // the last bit of the word before
    for (int w = 0; w * 64 <= width; ++w) {
        const uint64_t word = bits[w];
        for (uint64_t change = word ^ ((word << 1) | carry); change != 0; change &= change - 1) {
            const int at = w * 64 + std::countr_zero(change);
            if (!inRun)
                start = at;
            else
                add(start, at - 1);
            inRun = !inRun;
        }
        carry = word >> 63;
    }
}

}  // namespace

bool MapWideUnits() { return __builtin_cpu_supports("avx2"); }

void MapRowOpenBits(const uint32_t* row, int width, uint64_t* bits, bool wide) {
    if (wide)
        OpenBitsWide(row, width, bits);
    else
        OpenBitsPlain(row, width, bits);
}

void MapFillCache::Reset(int width, int height) {
    width_ = width;
    height_ = height;
    known_.clear();
    rows_.assign(size_t(std::max(height, 0)), Row{});
    runs_.clear();
    runsUnused_ = 0;
    areas_.clear();
    freeAreas_.clear();
    ++generation_;
}

size_t MapFillCache::MemoryBytes() const {
    return known_.capacity() * sizeof(Known) + rows_.capacity() * sizeof(Row) + runs_.capacity() * sizeof(Run) +
           areas_.capacity() * sizeof(Area) + freeAreas_.capacity() * sizeof(int) +
           drawnOver_.capacity() * sizeof(TRect) + before_.capacity() * sizeof(uint32_t);
}

void MapFillCache::Fill(Surface& picture, int x, int y, TColor colour) {
    const int area = AreaAt(picture, x, y);
    if (area >= 0) PaintArea(picture, nullptr, area, colour.ToPixel());
}

int MapFillCache::AreaAt(const Surface& picture, int x, int y, const MapFillCache* same) {
    if (picture.Width() != width_ || picture.Height() != height_) Reset(picture.Width(), picture.Height());
    if (!picture.InBounds(x, y) || picture.Raw(x, y) == BlackPixel) return -1;
    if (const Known* known = KnownAt(x, y)) return known->Area;
    if (same && same->width_ == width_ && same->height_ == height_)
        if (const Known* known = same->KnownAt(x, y)) {
            const int area = TakeArea(*same, known->Area);
            if (area >= 0) return area;
        }
    // On a picture of which nothing is known yet every area is found at once, for less than the
    // searches of the areas one by one would take.
    if (areas_.empty()) {
        FindAllAreas(picture);
        return KnownAt(x, y)->Area;
    }
    return FindArea(picture, x, y);
}

const MapFillCache::Known* MapFillCache::KnownAt(int x, int y) const {
    const Row& row = rows_[size_t(y)];
    const Known* first = known_.data() + row.First;
    const Known* after = std::upper_bound(first, first + row.Count, x, [](int v, const Known& k) { return v < k.X0; });
    if (after == first || after[-1].X1 < x || !Live(after[-1])) return nullptr;
    return after - 1;
}

bool MapFillCache::KnownWithin(int y, int x0, int x1) const {
    const Row& row = rows_[size_t(y)];
    const Known* first = known_.data() + row.First;
    const Known* last = first + row.Count;
    // The rows' runs do not overlap: sorted by their first pixels, they are sorted by their last.
    for (const Known *at = std::lower_bound(first, last, x0, [](const Known&k, int v) { return k.X1 < v; });
         at != last && at->X0 <= x1; ++at)
        if (Live(*at)) return true;
    return false;
}

void MapFillCache::AddKnown(int y, int x0, int x1, int area) {
    if (rows_[size_t(y)].Count == rows_[size_t(y)].Room) MoveRow(y);
    Row& row = rows_[size_t(y)];
    Known* first = known_.data() + row.First;
    Known* at = std::upper_bound(first, first + row.Count, x0, [](int v, const Known& k) { return v < k.X0; });
    std::copy_backward(at, first + row.Count, first + row.Count + 1);
    *at = {x0, x1, area};
    ++row.Count;
}

void MapFillCache::ClearForgotten(int y) {
    Row& row = rows_[size_t(y)];
    if (row.Stale == 0) return;
    row.Stale = 0;
    Known* first = known_.data() + row.First;
    Known* kept = first;
    for (Known* k = first; k != first + row.Count; ++k) {
        if (Live(*k)) {
            *kept++ = *k;
            continue;
        }
        // The area's number is free once none of its runs is left.
        if (--areas_[size_t(k->Area)].Left == 0) freeAreas_.push_back(k->Area);
    }
    row.Count = uint32_t(kept - first);
}

// A row moves only when full, to twice its room: the rooms it left behind are less than the room it has,
// which is never more than twice the most runs it had, so the index needs no packing.
void MapFillCache::MoveRow(int y) {
    Row& row = rows_[size_t(y)];
    const uint32_t room = std::max<uint32_t>(4, row.Count * 2);
    const size_t first = known_.size();
    known_.resize(first + room);
    std::copy_n(known_.begin() + row.First, row.Count, known_.begin() + std::ptrdiff_t(first));
    row.First = uint32_t(first);
    row.Room = room;
}

void MapFillCache::PackRuns() {
    std::vector<Run> packed;
    packed.reserve(runs_.size() - runsUnused_);
    for (Area& a : areas_) {
        const uint32_t first = uint32_t(packed.size());
        packed.insert(packed.end(), runs_.begin() + a.First, runs_.begin() + a.First + a.Count);
        a.First = first;
    }
    runs_ = std::move(packed);
    runsUnused_ = 0;
}

// A connected-component labelling by runs: each row's runs of pixels that are not black, each joined
// to the runs of the row above that it touches (4-connected: their columns overlap); a run's area is
// the root of its joins. The runs of an area are those a search from any of its pixels records. The runs
// found, row by row, are the index; while the rows are joined their area numbers are their parents.
void MapFillCache::FindAllAreas(const Surface& picture) {
    // The rows' bits first, so that the index is made at its size: a row's runs are half the changes
    // between its neighbouring bits.
    const size_t words = size_t(width_) / 64 + 1;
    std::vector<uint64_t> bits(words * size_t(height_), 0);
    const bool wide = MapWideUnits();
    size_t count = 0;
    for (int y = 0; y < height_; ++y) {
        uint64_t* row = bits.data() + size_t(y) * words;
        MapRowOpenBits(picture.Row(y), width_, row, wide);
        count += CountChanges(row, words);
    }
    known_.resize(count / 2);
    auto root = [&](int r) {
        while (known_[size_t(r)].Area != r) {
            known_[size_t(r)].Area = known_[size_t(known_[size_t(r)].Area)].Area;
            r = known_[size_t(r)].Area;
        }
        return r;
    };
    size_t above = 0, end = 0;  // the first run of the row above, the place after the runs so far
    for (int y = 0; y < height_; ++y) {
        const size_t first = end;
        AddRuns(bits.data() + size_t(y) * words, width_, [&](int x0, int x1) {
            known_[end] = {x0, x1, int(end)};
            ++end;
        });
        rows_[size_t(y)] = {uint32_t(first), uint32_t(end - first), uint32_t(end - first), 0};
        // Each run joined to the runs above that it overlaps. Two areas join under the root that comes
        // first, so that a run's parent is never after it and the numbering below meets each root first.
        size_t i = above;
        for (size_t j = first; j < end; ++j) {
            const int x0 = known_[j].X0, x1 = known_[j].X1;
            while (i < first && known_[i].X1 < x0) ++i;
            int mine = int(j);  // the root of the run's area as joined so far
            for (size_t k = i; k < first && known_[k].X0 <= x1; ++k) {
                const int other = root(int(k));
                if (other == mine) continue;
                known_[size_t(std::max(mine, other))].Area = std::min(mine, other);
                mine = std::min(mine, other);
            }
        }
        above = first;
    }
    // The roots numbered in order; every other run takes the number its parent, before it, took.
    areas_.clear();
    for (size_t k = 0; k < known_.size(); ++k) {
        const int parent = known_[k].Area;
        if (parent == int(k)) {
            known_[k].Area = int(areas_.size());
            areas_.emplace_back();
        } else {
            known_[k].Area = known_[size_t(parent)].Area;
        }
        ++areas_[size_t(known_[k].Area)].Count;
    }
    // Each area's runs together, in the order of the rows (a counting sort).
    uint32_t at = 0;
    for (Area& a : areas_) {
        a.First = at;
        at += a.Count;
        a.Count = 0;
    }
    runs_.resize(known_.size());
    for (int y = 0; y < height_; ++y) {
        const Row& row = rows_[size_t(y)];
        for (uint32_t k = row.First; k < row.First + row.Count; ++k) {
            const Known& run = known_[k];
            Area& a = areas_[size_t(run.Area)];
            // The rows come in order: an area's first run is on its top row, its last on its bottom.
            if (a.Count == 0) a.Box = {run.X0 - 1, y - 1, run.X1 + 2, y + 2};
            a.Box.Left = std::min(a.Box.Left, run.X0 - 1);
            a.Box.Right = std::max(a.Box.Right, run.X1 + 2);
            a.Box.Bottom = y + 2;
            runs_[a.First + a.Count++] = {y, run.X0, run.X1};
        }
    }
    searches_ += areas_.size();
}

int MapFillCache::NewArea() {
    if (freeAreas_.empty()) {
        areas_.emplace_back();
        return int(areas_.size()) - 1;
    }
    const int area = freeAreas_.back();
    freeAreas_.pop_back();
    return area;
}

// The other cache's area, unless a pixel of it belongs to an area known here: then it is no area of
// this picture after all, and -1 says it is to be searched.
int MapFillCache::TakeArea(const MapFillCache& from, int area) {
    const Area& taken = from.areas_[size_t(area)];
    const Run* runs = from.runs_.data() + taken.First;
    for (uint32_t k = 0; k < taken.Count; ++k)
        if (KnownWithin(runs[k].Y, runs[k].X0, runs[k].X1)) return -1;
    if (runsUnused_ * 2 > runs_.size()) PackRuns();
    const int mine = NewArea();
    Area& a = areas_[size_t(mine)];
    a.First = uint32_t(runs_.size());
    a.Count = taken.Count;
    a.Box = taken.Box;
    a.Painted = false;
    runs_.insert(runs_.end(), runs, runs + taken.Count);
    for (uint32_t k = 0; k < taken.Count; ++k)
        if (!Revive(runs[k].Y, runs[k].X0, runs[k].X1, mine)) {
            ClearForgotten(runs[k].Y);
            AddKnown(runs[k].Y, runs[k].X0, runs[k].X1, mine);
        }
    return mine;
}

// An area forgotten here and taken back from the fresh picture's areas as it was (the legend drawn off
// again) finds its runs where it left them.
bool MapFillCache::Revive(int y, int x0, int x1, int area) {
    Row& row = rows_[size_t(y)];
    Known* first = known_.data() + row.First;
    Known* last = first + row.Count;
    Known* at = std::lower_bound(first, last, x0, [](const Known& k, int v) { return k.X0 < v; });
    if (at == last || at->X0 != x0 || at->X1 != x1 || Live(*at)) return false;
    if (--areas_[size_t(at->Area)].Left == 0) freeAreas_.push_back(at->Area);
    at->Area = area;
    --row.Stale;
    return true;
}

void MapFillCache::PaintArea(Surface& picture, Surface* also, int area, uint32_t paint) {
    Area& a = areas_[size_t(area)];
    PaintRuns(runs_.data() + a.First, a.Count, width_, picture.Data(), also ? also->Data() : nullptr, paint);
    a.Painted = true;
    a.Paint = paint;
    // Painted black the area is border itself now: a later fill from inside it paints nothing.
    if (paint == BlackPixel) Forget(area);
}

void MapFillCache::PaintAreaWithin(Surface& picture, Surface* also, int area, uint32_t paint,
                                   const std::vector<TRect>& rects) {
    Area& a = areas_[size_t(area)];
    uint32_t* const pixels = picture.Data();
    uint32_t* const second = also ? also->Data() : nullptr;
    const Run* runs = runs_.data() + a.First;
    for (const TRect& r : rects) {
        if (Intersect(r, a.Box).Empty()) continue;
        for (uint32_t k = 0; k < a.Count; ++k) {
            const Run& run = runs[k];
            if (run.Y < r.Top || run.Y >= r.Bottom) continue;
            const int x0 = std::max(run.X0, r.Left), x1 = std::min(run.X1, r.Right - 1);
            if (x0 > x1) continue;
            const size_t at = size_t(run.Y) * size_t(width_) + size_t(x0);
            std::fill_n(pixels + at, x1 - x0 + 1, paint);
            if (second) std::fill_n(second + at, x1 - x0 + 1, paint);
        }
    }
    a.Painted = true;
    a.Paint = paint;
    if (paint == BlackPixel) Forget(area);
}

void MapFillCache::ForgetPainted() {
    for (Area& a : areas_) a.Painted = false;
}

// The scan-line search of the canvas's border fill, recording the runs instead of painting them. The
// pixels it visited are those of the runs it added to the index.
int MapFillCache::FindArea(const Surface& picture, int x, int y) {
    ++searches_;
    if (runsUnused_ * 2 > runs_.size()) PackRuns();
    const int area = NewArea();
    uint32_t count = 0;
    const uint32_t firstRun = uint32_t(runs_.size());
    auto black = [&](int px, int py) { return picture.Raw(px, py) == BlackPixel; };
    TRect box{x, y, x + 1, y + 1};
    std::vector<platform::TPoint> seeds{{x, y}};
    while (!seeds.empty()) {
        const platform::TPoint s = seeds.back();
        seeds.pop_back();
        if (black(s.X, s.Y)) continue;
        // The row's known runs either side of the seed bound its run.
        ClearForgotten(s.Y);
        const Row& row = rows_[size_t(s.Y)];
        const Known* first = known_.data() + row.First;
        const Known* next =
            std::upper_bound(first, first + row.Count, s.X, [](int v, const Known& k) { return v < k.X0; });
        if (next != first && next[-1].X1 >= s.X) continue;
        const int left = next == first ? 0 : next[-1].X1 + 1;
        const int right = next == first + row.Count ? width_ - 1 : next->X0 - 1;
        int xl = s.X, xr = s.X;
        while (xl > left && !black(xl - 1, s.Y)) --xl;
        while (xr < right && !black(xr + 1, s.Y)) ++xr;
        AddKnown(s.Y, xl, xr, area);
        runs_.push_back({s.Y, xl, xr});
        ++count;
        box = {std::min(box.Left, xl), std::min(box.Top, s.Y), std::max(box.Right, xr + 1),
               std::max(box.Bottom, s.Y + 1)};
        for (const int ny : {s.Y - 1, s.Y + 1}) {
            if (ny < 0 || ny >= height_) continue;
            ClearForgotten(ny);
            const Row& near = rows_[size_t(ny)];
            const Known* k = known_.data() + near.First;
            const Known* end = k + near.Count;
            k = std::lower_bound(k, end, xl, [](const Known& r, int v) { return r.X1 < v; });
            bool inRun = false;
            for (int px = xl; px <= xr; ++px) {
                if (k != end && k->X0 <= px) {
                    // Visited already: passed over whole.
                    inRun = false;
                    px = (k++)->X1;
                    continue;
                }
                const bool o = !black(px, ny);
                if (o && !inRun) seeds.push_back({px, ny});
                inRun = o;
            }
        }
    }
    Area& a = areas_[size_t(area)];
    a.First = firstRun;
    a.Count = count;
    a.Painted = false;
    a.Box = {box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1};
    return area;
}

// The area's runs stay in the index until a row they lie on takes new runs, and no point finds them: an
// area forgotten and never searched again (the sea around a legend) costs no search for its runs.
void MapFillCache::Forget(int area) {
    Area& a = areas_[size_t(area)];
    // Only the rows it lies on are looked through when they take new runs.
    for (uint32_t k = a.First; k < a.First + a.Count; ++k) ++rows_[size_t(runs_[k].Y)].Stale;
    runsUnused_ += a.Count;
    a.Left = a.Count;
    a.Count = 0;
    a.Box = {};
    a.Painted = false;
    if (a.Left == 0) freeAreas_.push_back(area);
    ++generation_;
}

void MapFillCache::ForgetMeeting(const TRect& rect) {
    for (size_t k = 0; k < areas_.size(); ++k)
        if (areas_[k].Count != 0 && !Intersect(areas_[k].Box, rect).Empty()) Forget(int(k));
}

void MapFillCache::BeginDrawingOver(const Surface& picture, std::vector<TRect> rects) {
    drawnOver_.clear();
    size_t count = 0;
    for (const TRect& r : rects) {
        const TRect inside = Intersect(r, picture.BoundsRect());
        if (inside.Empty()) continue;
        drawnOver_.push_back(inside);
        count += size_t(inside.Width()) * size_t(inside.Height());
    }
    // The pixels as they were, whose black ones the drawing's are compared with.
    before_.resize(count);
    uint32_t* out = before_.data();
    for (const TRect& r : drawnOver_)
        for (int y = r.Top; y < r.Bottom; ++y, out += r.Width()) std::copy_n(picture.Row(y) + r.Left, r.Width(), out);
}

void MapFillCache::EndDrawingOver(const Surface& picture) {
    const uint32_t* before = before_.data();
    for (const TRect& r : drawnOver_) {
        ForgetWhereBlackChanged(picture, r, before);
        before += size_t(r.Width()) * size_t(r.Height());
    }
    drawnOver_.clear();
}

void MapFillCache::ForgetWhereBlackChanged(const Surface& picture, const TRect& rect, const Surface& before) {
    const TRect r = Intersect(rect, picture.BoundsRect());
    if (r.Empty() || before.Width() != r.Width() || before.Height() != r.Height()) return;
    ForgetWhereBlackChanged(picture, r, before.Data());
}

void MapFillCache::ForgetWhereBlackChanged(const Surface& picture, const TRect& r, const uint32_t* before) {
    const int width = r.Width();
    // The rows compared in place; the rows that changed are looked at again for the columns, so that only
    // the areas beside a changed pixel are forgotten.
    TRect changed{r.Right, r.Bottom, r.Left, r.Top};
    for (int y = r.Top; y < r.Bottom; ++y, before += width) {
        const uint32_t* row = picture.Row(y) + r.Left;
        uint32_t differs = 0;
        for (int x = 0; x < width; ++x) differs |= uint32_t(row[x] == BlackPixel) ^ uint32_t(before[x] == BlackPixel);
        if (differs == 0) continue;
        int first = 0, lastX = width - 1;
        while ((row[first] == BlackPixel) == (before[first] == BlackPixel)) ++first;
        while ((row[lastX] == BlackPixel) == (before[lastX] == BlackPixel)) --lastX;
        changed = {std::min(changed.Left, r.Left + first), std::min(changed.Top, y),
                   std::max(changed.Right, r.Left + lastX + 1), std::max(changed.Bottom, y + 1)};
    }
    if (!changed.Empty()) ForgetMeeting(changed);
}
