#include "screens/map/map_fills.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>

using platform::Surface;
using platform::TColor;
using platform::TRect;

namespace {

constexpr uint32_t BlackPixel = 0;

// The runs painted in the pixel colour in a picture of the width, and in a second one when given. Built
// also for the wider vector units, taken where the processor has them: painting the areas is most of
// the drawing of a new colouring.
[[gnu::target_clones("avx512f", "avx2", "default")]] void PaintRuns(const MapRun* runs, size_t count, int width,
                                                                    uint32_t* __restrict__ first,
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

// The runs of open pixels of a row from its bits, up to the word of the place just past the last pixel
// (clear there): the changes between neighbouring bits start and end the runs in turn, the first pixel
// having a closed one before it.
void AddRuns(const uint64_t* bits, int width, int y, std::vector<MapRun>& runs) {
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
                runs.push_back({y, start, at - 1});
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
    label_.assign(size_t(width) * size_t(height), 0);
    areas_.clear();
    freeAreas_.clear();
    ++generation_;
}

void MapFillCache::Fill(Surface& picture, int x, int y, TColor colour) {
    const int area = AreaAt(picture, x, y);
    if (area >= 0) PaintArea(picture, nullptr, area, colour.ToPixel());
}

int MapFillCache::AreaAt(const Surface& picture, int x, int y, const MapFillCache* same) {
    if (picture.Width() != width_ || picture.Height() != height_) Reset(picture.Width(), picture.Height());
    if (!picture.InBounds(x, y) || picture.Raw(x, y) == BlackPixel) return -1;
    const size_t at = size_t(y) * size_t(width_) + size_t(x);
    if (label_[at] != 0) return label_[at] - 1;
    if (same && same->width_ == width_ && same->height_ == height_ && same->label_[at] != 0) {
        const int area = TakeArea(*same, same->label_[at] - 1);
        if (area >= 0) return area;
    }
    // On a picture of which nothing is known yet every area is found at once, for less than the
    // searches of the areas one by one would take.
    if (areas_.empty() && FindAllAreas(picture)) return label_[at] - 1;
    return FindArea(picture, x, y);
}

// A connected-component labelling by runs: each row's runs of pixels that are not black, each joined
// to the runs of the row above that it touches (4-connected: their columns overlap); a run's area is
// the root of its joins. The runs of an area are those a search from any of its pixels records.
bool MapFillCache::FindAllAreas(const Surface& picture) {
    std::vector<Run> runs;
    std::vector<int> parent;
    auto root = [&](int r) {
        while (parent[size_t(r)] != r) {
            parent[size_t(r)] = parent[size_t(parent[size_t(r)])];
            r = parent[size_t(r)];
        }
        return r;
    };
    size_t above = 0;  // the first run of the row above
    std::vector<uint64_t> bits(size_t(width_) / 64 + 1, 0);
    const bool wide = MapWideUnits();
    for (int y = 0; y < height_; ++y) {
        MapRowOpenBits(picture.Row(y), width_, bits.data(), wide);
        const size_t first = runs.size();
        AddRuns(bits.data(), width_, y, runs);
        for (size_t r = first; r < runs.size(); ++r) parent.push_back(int(r));
        // The runs of the two rows side by side, each joined to those it overlaps.
        for (size_t i = above, j = first; i < first && j < runs.size();) {
            if (runs[i].X0 <= runs[j].X1 && runs[j].X0 <= runs[i].X1) {
                const int a = root(int(i)), b = root(int(j));
                if (a != b) parent[size_t(std::max(a, b))] = std::min(a, b);
            }
            if (runs[i].X1 < runs[j].X1)
                ++i;
            else
                ++j;
        }
        above = first;
    }
    std::vector<int> areaOf(runs.size(), -1);
    size_t count = 0;
    for (size_t r = 0; r < runs.size(); ++r)
        if (root(int(r)) == int(r)) areaOf[r] = int(count++);
    // Numbered by the labels' 16 bits: a picture of more areas is searched area by area.
    if (count >= 0xFFFF) return false;
    areas_.assign(count, Area{});
    std::vector<size_t> length(count, 0);
    for (size_t r = 0; r < runs.size(); ++r) {
        areaOf[r] = areaOf[size_t(root(int(r)))];
        ++length[size_t(areaOf[r])];
    }
    for (size_t a = 0; a < count; ++a) areas_[a].Runs.reserve(length[a]);
    for (size_t r = 0; r < runs.size(); ++r) {
        const int area = areaOf[r];
        Area& a = areas_[size_t(area)];
        const Run& run = runs[r];
        if (a.Runs.empty()) a.Box = {run.X0, run.Y, run.X1 + 1, run.Y + 1};
        a.Box = {std::min(a.Box.Left, run.X0), std::min(a.Box.Top, run.Y), std::max(a.Box.Right, run.X1 + 1),
                 std::max(a.Box.Bottom, run.Y + 1)};
        a.Runs.push_back(run);
        std::fill_n(label_.begin() + std::ptrdiff_t(size_t(run.Y) * size_t(width_) + size_t(run.X0)),
                    run.X1 - run.X0 + 1, uint16_t(area + 1));
    }
    for (Area& a : areas_) a.Box = {a.Box.Left - 1, a.Box.Top - 1, a.Box.Right + 1, a.Box.Bottom + 1};
    searches_ += count;
    return true;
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
    for (const Run& run : taken.Runs) {
        const uint16_t* labels = label_.data() + size_t(run.Y) * size_t(width_) + size_t(run.X0);
        uint16_t any = 0;
        for (int i = 0; i <= run.X1 - run.X0; ++i) any |= labels[i];
        if (any != 0) return -1;
    }
    const int mine = NewArea();
    Area& a = areas_[size_t(mine)];
    a.Runs = taken.Runs;
    a.Box = taken.Box;
    a.Painted = false;
    for (const Run& run : a.Runs)
        std::fill_n(label_.begin() + std::ptrdiff_t(size_t(run.Y) * size_t(width_) + size_t(run.X0)),
                    run.X1 - run.X0 + 1, uint16_t(mine + 1));
    return mine;
}

void MapFillCache::PaintArea(Surface& picture, Surface* also, int area, uint32_t paint) {
    Area& a = areas_[size_t(area)];
    PaintRuns(a.Runs.data(), a.Runs.size(), width_, picture.Data(), also ? also->Data() : nullptr, paint);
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
    for (const TRect& r : rects) {
        if (Intersect(r, a.Box).Empty()) continue;
        for (const Run& run : a.Runs) {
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

// The scan-line search of the canvas's border fill, recording the runs instead of painting them.
int MapFillCache::FindArea(const Surface& picture, int x, int y) {
    ++searches_;
    const int area = NewArea();
    Area& a = areas_[size_t(area)];
    a.Runs.clear();
    a.Painted = false;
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
    a.Painted = false;
    freeAreas_.push_back(area);
    ++generation_;
}

void MapFillCache::ForgetMeeting(const TRect& rect) {
    for (size_t k = 0; k < areas_.size(); ++k)
        if (!areas_[k].Runs.empty() && !Intersect(areas_[k].Box, rect).Empty()) Forget(int(k));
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
