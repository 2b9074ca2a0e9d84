#include "maps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <queue>
#include <string>

#include "land_shapes.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "platform/canvas.h"
#include "shell/map_layout.h"

namespace assetgen {

using platform::TPoint;
using platform::Rect;
using platform::TRect;

namespace {

constexpr uint8_t NewZealand = 48;  // drawn by the left edge beside South America, moved there whole

PointD InteriorPoint(int country) {
    return {CountryInteriorPoints[country].lon / 100.0, CountryInteriorPoints[country].lat / 100.0};
}

// The world map's projection: real land warped so that every country's interior point lies on its
// world-map point.
const std::function<PointD(PointD, uint8_t)>& WorldProjection() {
    static const std::function<PointD(PointD, uint8_t)> projection = [] {
        std::vector<PointD> source, target;
        for (int k = 1; k <= BuiltInCountryCount; ++k) {
            if (k == NewZealand) continue;
            source.push_back(InteriorPoint(k));
            target.push_back({double(Countries[k].WorldPoint.X), double(Countries[k].WorldPoint.Y)});
        }
        auto warp = std::make_shared<MapWarp>(source, target);
        const PointD nz = InteriorPoint(NewZealand);
        const PointD nzAt = {double(Countries[NewZealand].WorldPoint.X), double(Countries[NewZealand].WorldPoint.Y)};
        return [warp, nz, nzAt](PointD p, uint8_t owner) {
            if (owner == NewZealand) return PointD{nzAt.x + (p.x - nz.x) * 2.0, nzAt.y - (p.y - nz.y) * 2.4};
            return (*warp)(p);
        };
    }();
    return projection;
}

struct Zoom {
    double scale, dx, dy;
    PointD operator()(PointD p) const { return {p.x * scale + dx, p.y * scale + dy}; }
};

// The zoom of a region map: the uniform scale and shift that take the region's world-map points to its
// region-map points (least squares).
Zoom RegionZoom(uint8_t region) {
    double n = 0, sx = 0, sy = 0, rx = 0, ry = 0;
    for (int k = 1; k <= BuiltInCountryCount; ++k) {
        if (Countries[k].Region != region) continue;
        n += 1;
        sx += Countries[k].WorldPoint.X;
        sy += Countries[k].WorldPoint.Y;
        rx += Countries[k].RegionPoint.X;
        ry += Countries[k].RegionPoint.Y;
    }
    const double mx = sx / n, my = sy / n, mrx = rx / n, mry = ry / n;
    double num = 0, den = 0;
    for (int k = 1; k <= BuiltInCountryCount; ++k) {
        if (Countries[k].Region != region) continue;
        const double wx = Countries[k].WorldPoint.X - mx, wy = Countries[k].WorldPoint.Y - my;
        num += wx * (Countries[k].RegionPoint.X - mrx) + wy * (Countries[k].RegionPoint.Y - mry);
        den += wx * wx + wy * wy;
    }
    const double scale = den > 0 ? num / den : 1.0;
    return {scale, mrx - scale * mx, mry - scale * my};
}



bool InAny(const std::vector<TRect>& rects, int x, int y) {
    return std::any_of(rects.begin(), rects.end(), [&](const TRect& r) { return r.Contains(x, y); });
}

bool IsCountry(uint8_t owner) { return owner >= 1 && owner <= BuiltInCountryCount; }

// Labels the 4-connected part of `owner` that holds (x, y); returns its pixels.
std::vector<TPoint> Component(const OwnerMap& map, int x, int y, std::vector<uint8_t>& seen) {
    std::vector<TPoint> pixels;
    const uint8_t owner = map.At(x, y);
    if (seen[size_t(y) * map.Width() + x]) return pixels;
    std::queue<TPoint> todo;
    todo.push({x, y});
    seen[size_t(y) * map.Width() + x] = 1;
    while (!todo.empty()) {
        const TPoint p = todo.front();
        todo.pop();
        pixels.push_back(p);
        const TPoint next[4] = {{p.X + 1, p.Y}, {p.X - 1, p.Y}, {p.X, p.Y + 1}, {p.X, p.Y - 1}};
        for (const TPoint q : next) {
            if (!map.Inside(q.X, q.Y) || map.At(q.X, q.Y) != owner) continue;
            uint8_t& s = seen[size_t(q.Y) * map.Width() + q.X];
            if (s) continue;
            s = 1;
            todo.push(q);
        }
    }
    return pixels;
}

}  // namespace

MapPlan PlanMap(uint8_t view) {
    MapPlan plan;
    plan.view = view;
    const TLegendPlace legend = LegendPlace(view);
    plan.reserved.push_back(Rect(legend.X - 2, legend.Y - 2, legend.X + 89, legend.Y + 100));
    for (const TExtraFillPoint& e : ExtraFillPoints())
        if (e.View == view) plan.extraPoints.push_back({e.Country, {e.X, e.Y}});
    if (view == 10) {
        for (int k = 1; k <= BuiltInCountryCount; ++k) {
            plan.countries.push_back(uint8_t(k));
            plan.anchors[k] = {Countries[k].WorldPoint.X, Countries[k].WorldPoint.Y};
        }
        for (int r = 1; r <= RegionCount; ++r) {
            const TLabelBounds& b = WorldRegionLabels[r];
            plan.sea.push_back(platform::Bounds(b.Left, b.Top, b.Width, b.Height));
        }
        plan.project = WorldProjection();
        return plan;
    }
    for (int k = 1; k <= BuiltInCountryCount; ++k) {
        if (Countries[k].Region != view) continue;
        plan.countries.push_back(uint8_t(k));
        plan.anchors[k] = {Countries[k].RegionPoint.X, Countries[k].RegionPoint.Y};
    }
    for (int slot = 1; slot <= RegionLinkSlots; ++slot) {
        const TRegionLink& link = RegionLinks[view][slot];
        if (link.X == 0) continue;
        // The arrow, and its caption to the right (or, for the right-edge arrow, ending at the arrow).
        if (link.Icon == 3)
            plan.reserved.push_back(Rect(link.X - 58, link.Y - 14, link.X + 15, link.Y + 29));
        else
            plan.reserved.push_back(Rect(link.X - 14, link.Y - 14, link.X + 59, link.Y + 29));
    }
    const Zoom zoom = RegionZoom(view);
    const auto& world = WorldProjection();
    plan.project = [zoom, world](PointD p, uint8_t owner) { return zoom(world(p, owner)); };
    return plan;
}

OwnerMap BuildOwners(const MapPlan& plan) {
    OwnerMap map(MapWidth, MapHeight);
    std::array<bool, 256> shown{};
    for (uint8_t c : plan.countries) shown[c] = true;
    RasterizeLand(map, plan.project, [&](uint8_t owner) { return shown[owner]; });

    const auto& reserved = plan.reserved;
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x) {
            if (InAny(plan.sea, x, y)) map.Set(x, y, Sea);
            else if (IsCountry(map.At(x, y)) && InAny(reserved, x, y)) map.Set(x, y, Unclaimed);
        }

    // Every fill point stands on its own country: a point that the shapes miss gets a small patch.
    std::vector<FillPoint> points;
    for (uint8_t c : plan.countries) points.push_back({c, plan.anchors[c]});
    points.insert(points.end(), plan.extraPoints.begin(), plan.extraPoints.end());
    // So does a country too small to be seen around its anchor.
    const auto areaNear = [&](const FillPoint& p) {
        int n = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) n += map.At(p.at.X + dx, p.at.Y + dy) == p.country;
        return n;
    };
    for (const FillPoint& p : points)
        if (map.At(p.at.X, p.at.Y) != p.country || areaNear(p) < 25)
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= 3) map.Set(p.at.X + dx, p.at.Y + dy, p.country);

    // A country is the part that holds its fill points; its other islands and exclaves become unclaimed land.
    std::vector<uint8_t> seen(size_t(map.Width()) * map.Height(), 0);
    std::vector<uint8_t> keep(size_t(map.Width()) * map.Height(), 0);
    std::array<int, 256> area{};
    for (const FillPoint& p : points)
        for (const TPoint q : Component(map, p.at.X, p.at.Y, seen)) {
            keep[size_t(q.Y) * map.Width() + q.X] = 1;
            ++area[p.country];
        }
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x)
            if (IsCountry(map.At(x, y)) && !keep[size_t(y) * map.Width() + x]) map.Set(x, y, Unclaimed);

    // Pixels that never turn black: the fill points with their neighbours, the reserved areas and the
    // sea areas that carry text.
    std::vector<uint8_t> fixed(size_t(map.Width()) * map.Height(), 0);
    for (const FillPoint& p : points)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (map.Inside(p.at.X + dx, p.at.Y + dy)) fixed[size_t(p.at.Y + dy) * map.Width() + p.at.X + dx] = 1;
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x)
            if (InAny(reserved, x, y) || InAny(plan.sea, x, y)) fixed[size_t(y) * map.Width() + x] = 1;
    const auto isFixed = [&](int x, int y) { return fixed[size_t(y) * map.Width() + x] != 0; };

    // Of two pixels of different owners, the one that gives way turns black: sea and unclaimed land before
    // a country, the larger country before the smaller; a fixed pixel never.
    const auto yields = [&](int ax, int ay, int bx, int by) {
        const uint8_t a = map.At(ax, ay), b = map.At(bx, by);
        if (isFixed(ax, ay) != isFixed(bx, by)) return isFixed(bx, by);
        if (IsCountry(a) != IsCountry(b)) return !IsCountry(a);
        if (!IsCountry(a)) return a == Unclaimed;  // the coast is drawn on the land side
        return area[a] != area[b] ? area[a] > area[b] : a > b;
    };
    const auto separate = [&](int ax, int ay, int bx, int by) {
        const uint8_t a = map.At(ax, ay), b = map.At(bx, by);
        if (a == b || a == Border || b == Border) return;
        if (yields(ax, ay, bx, by)) map.Set(ax, ay, Border);
        else map.Set(bx, by, Border);
    };
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x) {
            if (x + 1 < map.Width()) separate(x, y, x + 1, y);
            if (y + 1 < map.Height()) separate(x, y, x, y + 1);
        }
    // A diagonal step between two other owners would let an 8-connected fill through: close it.
    for (int y = 0; y + 1 < map.Height(); ++y)
        for (int x = 0; x + 1 < map.Width(); ++x) {
            const uint8_t a = map.At(x, y), b = map.At(x + 1, y), c = map.At(x, y + 1), d = map.At(x + 1, y + 1);
            if (a != Border && a == d && b != Border && c != Border && b != a && c != a) {
                if (!isFixed(x + 1, y)) map.Set(x + 1, y, Border);
                else if (!isFixed(x, y + 1)) map.Set(x, y + 1, Border);
            }
            if (b != Border && b == c && a != Border && d != Border && a != b && d != b) {
                if (!isFixed(x, y)) map.Set(x, y, Border);
                else if (!isFixed(x + 1, y + 1)) map.Set(x + 1, y + 1, Border);
            }
        }
    return map;
}

platform::Surface PaintMap(const MapPlan& plan, const OwnerMap& owners) {
    platform::Surface picture(MapWidth, MapHeight, SeaColour);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const uint8_t o = owners.At(x, y);
            picture.SetPixel(x, y, o == Border      ? platform::clBlack
                                   : o == Sea       ? SeaColour
                                   : o == Unclaimed ? UnclaimedColour
                                                    : CountryColour);
        }
    if (plan.view == 10) {
        // The region click areas carry no text of their own: the picture names the regions there.
        static const char* const names[] = {"", "Europe", "N.America", "S.America", "Middle East", "Asia", "Africa"};
        platform::TCanvas canvas(&picture);
        canvas.Brush.Style = platform::bsClear;
        canvas.Font.Name = "ARIAL";
        canvas.Font.Size = 7;
        canvas.Font.Style = platform::fsBold;
        canvas.Font.Color = RegionNameColour;
        for (int r = 1; r <= RegionCount; ++r) {
            const TLabelBounds& b = WorldRegionLabels[r];
            const int w = canvas.TextWidth(names[r]), h = canvas.TextHeight(names[r]);
            canvas.SetClipRect(platform::Bounds(b.Left, b.Top, b.Width, b.Height));
            canvas.TextOut(b.Left + (b.Width - w) / 2, b.Top + (b.Height - h) / 2, names[r]);
        }
    }
    return picture;
}


void DrawMapDecorations(const MapPlan& plan, platform::Surface& picture) {
    platform::TCanvas canvas(&picture);
    const TLegendPlace legend = LegendPlace(plan.view);
    canvas.Font.Name = "ARIAL";
    canvas.Font.Size = 8;
    for (int i = 0; i <= 6; ++i) {
        canvas.Brush.Style = platform::bsSolid;
        canvas.Brush.Color = i == 0 ? platform::clAqua : platform::TColor::FromBGR(Settings.StateColours[i - 1]);
        canvas.FillRect(Rect(legend.X, legend.Y + 14 * i, legend.X + 80, legend.Y + 14 * i + 11));
        canvas.Brush.Style = platform::bsClear;
        canvas.Font.Color = i == 1 ? platform::clYellow : platform::clBlack;
        static const char* const rows[] = {"Country Status:", "Normal", "Disorder", "Sanctions", "Cold war",
                                           "Civil war", "War"};
        canvas.TextOut(i == 0 ? legend.X + 1 : legend.X + 4, i == 0 ? legend.Y : legend.Y + 14 * i - 2, rows[i]);
    }
    if (plan.view == 10) return;
    static const char* const names[] = {"", "Europe", "N.America", " S.America", "Middle East", "Asia", "Africa"};
    for (int slot = 1; slot <= RegionLinkSlots; ++slot) {
        const TRegionLink& link = RegionLinks[plan.view][slot];
        if (link.X == 0) continue;
        // The arrow picture is opaque; its exact art does not matter to the fills.
        canvas.Brush.Style = platform::bsSolid;
        canvas.Brush.Color = SeaColour;
        canvas.FillRect(platform::Bounds(link.X - 10, link.Y - 10, 20, 20));
        canvas.Brush.Style = platform::bsClear;
        canvas.Font.Color = platform::clBlack;
        const char* name = names[link.Target];
        const int x = link.Icon == 3 ? link.X + 10 - canvas.TextWidth(name) : link.X - 10;
        canvas.TextOut(x, link.Y + 10, name);
    }
}

std::vector<std::string> CheckMapFills(const MapPlan& plan, const platform::Surface& picture) {
    std::vector<std::string> faults;
    const std::string map = "K" + std::to_string(plan.view);
    // The sea is what a fill from a sea pixel far from every country reaches: its pixels must stay untouched.
    const platform::TColor mark{255, 0, 254};
    std::vector<FillPoint> starts;
    for (uint8_t c : plan.countries) starts.push_back({c, plan.anchors[c]});
    starts.insert(starts.end(), plan.extraPoints.begin(), plan.extraPoints.end());
    for (uint8_t c : plan.countries) {
        const std::string who = map + " country " + std::to_string(c);
        platform::Surface filled = picture;
        platform::TCanvas canvas(&filled);
        canvas.Brush.Color = mark;
        for (const FillPoint& s : starts)
            if (s.country == c) {
                if (picture.Pixel(s.at.X, s.at.Y) == platform::clBlack) faults.push_back(who + ": a fill point is black");
                canvas.FloodFill(s.at.X, s.at.Y, platform::clBlack, platform::fsBorder);
            }
        int near = 0;
        for (int y = 0; y < MapHeight; ++y)
            for (int x = 0; x < MapWidth; ++x) {
                if (filled.Pixel(x, y) != mark || picture.Pixel(x, y) == mark) continue;
                const TPoint a = plan.anchors[c];
                if (std::abs(x - a.X) <= 3 && std::abs(y - a.Y) <= 3) ++near;
                if (picture.Pixel(x, y) == SeaColour) {
                    faults.push_back(who + ": the fill reaches the sea at " + std::to_string(x) + "," + std::to_string(y));
                    y = MapHeight;
                    break;
                }
                if (InAny(plan.reserved, x, y)) {
                    faults.push_back(who + ": the fill reaches a reserved area");
                    y = MapHeight;
                    break;
                }
            }
        if (near < 9) faults.push_back(who + ": covers only " + std::to_string(near) + " pixels around its anchor");
        for (const FillPoint& s : starts)
            if (s.country != c && filled.Pixel(s.at.X, s.at.Y) == mark)
                faults.push_back(who + ": the fill reaches a point of country " + std::to_string(s.country));
    }
    return faults;
}

}  // namespace assetgen
