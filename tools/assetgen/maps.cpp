/*
 * Turns real land outlines into the flat map pictures and tests them. PlanMap collects a view's
 * countries, fill points, kept-clear areas and projection; BuildOwners rasterizes the land through
 * that projection into one owner number per pixel and puts borders between unlike owners; PaintMap
 * turns the numbers into colours. DrawMapDecorations then adds the legend and link arrows, and
 * CheckMapFills floods a copy of a picture to see where each fill ends up. CheckMapPoints needs
 * neither plan nor picture and works from the country table and layout alone. The table and layout
 * must be filled in first, because the world projection is computed once and kept.
 */
#include "maps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <queue>
#include <string>

#include "land_shapes.h"
#include "model/countries.h"
#include "model/country_points.h"
#include "model/game_state.h"
#include "model/settings.h"
#include "platform/canvas.h"
#include "ui/map_layout.h"

namespace assetgen {

using platform::Rect;
using platform::TPoint;
using platform::TRect;

namespace {

constexpr uint8_t NewZealand = 48;  // drawn by the left edge beside South America, moved there whole

// The table holds hundredths of a degree, so a stored lon of 1250 comes out as 12.5. The x of the
// result is longitude and the y is latitude, which grows northwards, unlike pixel rows.
PointD InteriorPoint(int country) {
    return {CountryInteriorPoints[country].lon / 100.0, CountryInteriorPoints[country].lat / 100.0};
}

// The world map's projection: real land warped so that every country's interior point lies on its
// world-map point.
const std::function<PointD(PointD, uint8_t)>& WorldProjection() {
    // Built on the first call and kept for the whole run, so a world point changed after that call
    // has no effect on the projection.
    static const std::function<PointD(PointD, uint8_t)> projection = [] {
        std::vector<PointD> source, target;
        for (int k = 1; k <= BuiltInCountryCount; ++k) {
            // New Zealand is no control point: its place beside South America is far from its true
            // neighbours and would drag the land around it across the map. Leaving it out also
            // means that a position in these vectors is not a country number.
            if (k == NewZealand) continue;
            source.push_back(InteriorPoint(k));
            target.push_back({double(Countries[k].WorldPoint.X), double(Countries[k].WorldPoint.Y)});
        }
        // The warp is held by a shared pointer because the projection is copied into plans and
        // into the region projections; the copies then share one warp instead of duplicating its
        // data.
        auto warp = std::make_shared<MapWarp>(source, target);
        const PointD nz = InteriorPoint(NewZealand);
        const PointD nzAt = {double(Countries[NewZealand].WorldPoint.X), double(Countries[NewZealand].WorldPoint.Y)};
        return [warp, nz, nzAt](PointD p, uint8_t owner) {
            // A plain scaling about the interior point, 2.0 pixels per degree of longitude and 2.4
            // per degree of latitude. The y term is subtracted because rows grow downwards: a
            // coast 5 degrees north of the interior point lands 12 pixels above nzAt.
            if (owner == NewZealand) return PointD{nzAt.x + (p.x - nz.x) * 2.0, nzAt.y - (p.y - nz.y) * 2.4};
            return (*warp)(p);
        };
    }();
    return projection;
}

// A region map's projection: the land warped so that each of the region's countries has its interior
// point on its region-map point, and the neighbouring regions' land seen through the region's zoom of the
// world map. New Zealand, which the South American map holds in its corner, is moved there whole.
std::function<PointD(PointD, uint8_t)> RegionProjection(uint8_t view) {
    const TRegionZoom zoom = RegionZooms[view];
    // Converts a world-map pixel to this region's picture. With an origin of 100 and a zoom of 3,
    // world x 150 becomes 150 and world x 90 becomes -30, just off the left edge.
    const auto zoomed = [zoom](TMapPoint w) {
        return PointD{(w.X - zoom.OriginX) * zoom.Zoom, (w.Y - zoom.OriginY) * zoom.Zoom};
    };
    std::vector<PointD> source, target;
    for (int k = 1; k <= BuiltInCountryCount; ++k)
        if (Countries[k].Region == view && k != NewZealand) {
            source.push_back(InteriorPoint(k));
            target.push_back({double(Countries[k].RegionPoint.X), double(Countries[k].RegionPoint.Y)});
        }
    // Marks where the region's own points end. The distance test below compares only with these,
    // so neighbours may lie close to each other but not to a country of the region.
    const size_t own = target.size();
    for (int k = 1; k <= BuiltInCountryCount; ++k) {
        if (Countries[k].Region == view || k == NewZealand) continue;
        const PointD at = zoomed(Countries[k].WorldPoint);
        // Neighbours are used up to about one picture size outside the 600 by 552 area, so that
        // land running in from beyond the edge is still guided. Points further out are dropped.
        if (at.x < -600 || at.x > 1200 || at.y < -600 || at.y > 1150) continue;
        bool clear = true;
        // A neighbour's place comes from the zoomed world map, while the region's own points are
        // set separately. Within 60 pixels of each other the two could disagree and distort the
        // land between them, so the region's own point wins and the neighbour is left out.
        for (size_t i = 0; i < own; ++i) clear &= std::hypot(at.x - target[i].x, at.y - target[i].y) > 60;
        if (!clear) continue;
        source.push_back(InteriorPoint(k));
        target.push_back(at);
    }
    auto warp = std::make_shared<MapWarp>(source, target);
    const auto& world = WorldProjection();
    const TMapPoint nzWorld = Countries[NewZealand].WorldPoint, nzRegion = Countries[NewZealand].RegionPoint;
    const bool holdsNz = Countries[NewZealand].Region == view;
    return [warp, world, zoom, holdsNz, nzWorld, nzRegion](PointD p, uint8_t owner) {
        // The world projection already gives New Zealand its shape, so here only its offset from
        // the world point is enlarged and hung on the region point. On a region map that does not
        // hold it, it goes through the warp like other land, without a control point of its own.
        if (owner == NewZealand && holdsNz) {
            const PointD w = world(p, owner);
            return PointD{nzRegion.X + (w.x - nzWorld.X) * zoom.Zoom, nzRegion.Y + (w.y - nzWorld.Y) * zoom.Zoom};
        }
        return (*warp)(p);
    };
}

// An empty list gives false, so a plan without sea areas needs no special case.
bool InAny(const std::vector<TRect>& rects, int x, int y) {
    return std::any_of(rects.begin(), rects.end(), [&](const TRect& r) { return r.Contains(x, y); });
}

// Sea, Unclaimed and Border all fall outside this range: the plan's anchors array has 118 places,
// which keeps country numbers far below 250.
bool IsCountry(uint8_t owner) { return owner >= 1 && owner <= BuiltInCountryCount; }

// Labels the 4-connected part of `owner` that holds (x, y); returns its pixels.
std::vector<TPoint> Component(const OwnerMap& map, int x, int y, std::vector<uint8_t>& seen) {
    std::vector<TPoint> pixels;
    const uint8_t owner = map.At(x, y);
    // A part that was already walked gives an empty list. Two fill points in the same part
    // therefore count its area once. The start must lie inside the map, since `seen` is indexed
    // here without a check.
    if (seen[size_t(y) * map.Width() + x]) return pixels;
    std::queue<TPoint> todo;
    todo.push({x, y});
    // Pixels are marked when they are queued, not when they are taken out; otherwise a pixel with
    // several queued neighbours would be queued and returned more than once.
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
    // Two pixels wider than the legend at the left and top, and somewhat more at the right and
    // bottom: the rows drawn by DrawMapDecorations end at X + 80 and Y + 95. CheckMapPoints
    // repeats this rectangle, so the three places must change together.
    plan.reserved.push_back(Rect(legend.X - 2, legend.Y - 2, legend.X + 89, legend.Y + 100));
    for (const TExtraFillPoint& e : ExtraFillPoints())
        if (e.View == view) plan.extraPoints.push_back({e.Country, {e.X, e.Y}});
    // The world map has no link arrows, so its branch returns before the link slots are read.
    if (view == MapViewWorld) {
        for (int k = 1; k <= BuiltInCountryCount; ++k) {
            plan.countries.push_back(uint8_t(k));
            // Indexed by country number. Places of countries that are not on this view stay at
            // their default, so anchors are to be read only through `countries`.
            plan.anchors[k] = {Countries[k].WorldPoint.X, Countries[k].WorldPoint.Y};
        }
        // The region names are painted into these areas later. Making them sea keeps country land
        // and its borders from running beneath the text.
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
        // An X of 0 marks an unused slot; the drawing and checking code skip it by the same test.
        if (link.X == 0) continue;
        // The arrow, and its caption to the right (or, for the right-edge arrow, ending at the arrow).
        if (link.Icon == 3)
            plan.reserved.push_back(Rect(link.X - 58, link.Y - 14, link.X + 15, link.Y + 29));
        else
            plan.reserved.push_back(Rect(link.X - 14, link.Y - 14, link.X + 59, link.Y + 29));
    }
    plan.project = RegionProjection(view);
    return plan;
}

// The steps build on each other: clear areas are cut out first, then each fill point is given
// ground to stand on, then loose parts are dropped and areas counted, and only then are borders
// drawn. Borders drawn earlier would split parts and falsify the areas.
OwnerMap BuildOwners(const MapPlan& plan) {
    OwnerMap map(MapWidth, MapHeight);
    std::array<bool, 256> shown{};
    for (uint8_t c : plan.countries) shown[c] = true;
    RasterizeLand(map, plan.project, [&](uint8_t owner) { return shown[owner]; });

    const auto& reserved = plan.reserved;
    for (int y = 0; y < map.Height(); ++y)
        for (int x = 0; x < map.Width(); ++x) {
            // Sea areas win over everything, while a reserved area changes country pixels only:
            // sea under the legend stays sea and land there becomes unclaimed.
            if (InAny(plan.sea, x, y))
                map.Set(x, y, Sea);
            else if (IsCountry(map.At(x, y)) && InAny(reserved, x, y))
                map.Set(x, y, Unclaimed);
        }

    // Every fill point stands on its own country: a point that the shapes miss gets a small patch.
    std::vector<FillPoint> points;
    // Anchors come first and extra points after them; the patch size below is chosen by that
    // position.
    for (uint8_t c : plan.countries) points.push_back({c, plan.anchors[c]});
    points.insert(points.end(), plan.extraPoints.begin(), plan.extraPoints.end());
    // So does a country too small to be seen around its anchor.
    const auto areaNear = [&](const FillPoint& p) {
        // Counts own pixels in the 7 by 7 square around the point, 49 at most. Positions off the
        // map read as sea and so lower the count.
        int n = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) n += map.At(p.at.X + dx, p.at.Y + dy) == p.country;
        return n;
    };
    // An extra point off the drawn land becomes a small island of its country.
    for (size_t i = 0; i < points.size(); ++i) {
        const FillPoint& p = points[i];
        // 25 of 49 is just over half. A point on its own country with only 20 such pixels around
        // it still gets a patch, since borders would eat up much of so small a spot.
        if (map.At(p.at.X, p.at.Y) == p.country && areaNear(p) >= 25) continue;
        // Anchors get a disc of radius 2, extra points one of radius 4. The added 1 in the test
        // below rounds the disc out: radius 2 accepts squared distances up to 5, which is the 5 by
        // 5 square without its corners, 21 pixels instead of 13. The patch replaces whatever owner
        // was there.
        const int r = i < plan.countries.size() ? 2 : 4;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r + 1) map.Set(p.at.X + dx, p.at.Y + dy, p.country);
    }

    // A country is the part that holds its fill points; its other islands and exclaves become unclaimed land.
    std::vector<uint8_t> seen(size_t(map.Width()) * map.Height(), 0);
    std::vector<uint8_t> keep(size_t(map.Width()) * map.Height(), 0);
    // Counted before a border is drawn and not changed afterwards, so the choice of which country
    // gives way does not shift while the borders are being placed.
    std::array<int, 256> area{};
    // All parts that hold a fill point are kept and added up, so a country with extra points is
    // measured by the sum of its parts.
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
    // A 3 by 3 block around each point, cut off at the map's edge.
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
        // Decides only when exactly one of the two is fixed: the free one gives way. When both are
        // fixed or both free, the owner rules below choose.
        if (isFixed(ax, ay) != isFixed(bx, by)) return isFixed(bx, by);
        if (IsCountry(a) != IsCountry(b)) return !IsCountry(a);
        if (!IsCountry(a)) return a == Unclaimed;  // the coast is drawn on the land side
        // With areas of 900 and 300 the black pixel is taken from the country of 900, so small
        // countries keep their ground. Equal areas fall back on the country number, which gives
        // the same answer whichever pixel is named first.
        return area[a] != area[b] ? area[a] > area[b] : a > b;
    };
    const auto separate = [&](int ax, int ay, int bx, int by) {
        const uint8_t a = map.At(ax, ay), b = map.At(bx, by);
        // One black pixel already parts the pair, so a second is not spent on it.
        if (a == b || a == Border || b == Border) return;
        if (yields(ax, ay, bx, by))
            map.Set(ax, ay, Border);
        else
            map.Set(bx, by, Border);
    };
    // Looking right and down meets each pair of side neighbours once. Pixels change only to
    // Border, so a pair that has been parted stays parted: in a row 5 5 7 where 5 is the larger
    // country, the second 5 turns black and the 7 stays whole.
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
                if (!isFixed(x + 1, y))
                    map.Set(x + 1, y, Border);
                else if (!isFixed(x, y + 1))
                    map.Set(x, y + 1, Border);
            }
            if (b != Border && b == c && a != Border && d != Border && a != b && d != b) {
                if (!isFixed(x, y))
                    map.Set(x, y, Border);
                else if (!isFixed(x + 1, y + 1))
                    map.Set(x + 1, y + 1, Border);
            }
        }
    return map;
}

platform::Surface PaintMap(const MapPlan& plan, const OwnerMap& owners) {
    platform::Surface picture(MapWidth, MapHeight, SeaColour);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const uint8_t o = owners.At(x, y);
            // Borders must be exactly clBlack, because the fills in CheckMapFills stop at that
            // colour and no other. All countries share one colour here.
            picture.SetPixel(x, y,
                             o == Border      ? platform::clBlack
                             : o == Sea       ? SeaColour
                             : o == Unclaimed ? UnclaimedColour
                                              : CountryColour);
        }
    if (plan.view == MapViewWorld) {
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
            // Clips the text to the area that BuildOwners turned into sea, so a name that is still
            // too wide cannot spill onto a country.
            canvas.SetClipRect(platform::Bounds(b.Left, b.Top, b.Width, b.Height));
            const std::string name = names[r];
            // A name wider than its area is written in two lines.
            std::vector<std::string> lines = {name};
            // A two-line name sets its own height further down. Clearing it here lets each name be
            // measured from the same state, whatever came before it.
            canvas.Font.PixelHeight = 0;
            if (canvas.TextWidth(name) > b.Width && name.find(' ') != std::string::npos) {
                // Split at the first space: "Middle East" becomes "Middle" and "East". A name
                // without a space, such as "N.America", stays on one line even when it is too
                // wide.
                lines = {name.substr(0, name.find(' ')), name.substr(name.find(' ') + 1)};
                // Half the area plus one pixel for each line, 13 for an area 24 high. It is set
                // before TextHeight is called, so the centring below uses the smaller text.
                canvas.Font.PixelHeight = b.Height / 2 + 1;
            }
            const int h = canvas.TextHeight(name);
            int y = b.Top + (b.Height - h * int(lines.size())) / 2;
            for (const std::string& line : lines) {
                canvas.TextOut(b.Left + (b.Width - canvas.TextWidth(line)) / 2, y, line);
                y += h - 1;
            }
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
        // Row 0 is the heading on aqua; rows 1 to 6 take StateColours 0 to 5, hence the i - 1.
        canvas.Brush.Color = i == 0 ? platform::clAqua : Settings.StateColours[i - 1];
        // Rows are 14 pixels apart and 11 high: row 3 covers Y + 42 to Y + 53, and the last one
        // ends at Y + 95.
        canvas.FillRect(Rect(legend.X, legend.Y + 14 * i, legend.X + 80, legend.Y + 14 * i + 11));
        canvas.Brush.Style = platform::bsClear;
        canvas.Font.Color = i == 1 ? platform::clYellow : platform::clBlack;
        static const char* const rows[] = {"Country Status:", "Normal",    "Disorder", "Sanctions",
                                           "Cold war",        "Civil war", "War"};
        canvas.TextOut(i == 0 ? legend.X + 1 : legend.X + 4, i == 0 ? legend.Y : legend.Y + 14 * i - 2, rows[i]);
    }
    if (plan.view == MapViewWorld) return;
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
        // The caption of icon 3 ends at the arrow's right edge, the others begin at its left edge.
        // A caption 50 wide thus starts at X - 40 or X - 10, inside the area that PlanMap reserved
        // for each kind.
        const int x = link.Icon == 3 ? link.X + 10 - canvas.TextWidth(name) : link.X - 10;
        canvas.TextOut(x, link.Y + 10, name);
    }
}

// An empty result means that no fault was found. The given picture is never changed; the fills run
// on a copy, and the two are compared afterwards.
std::vector<std::string> CheckMapFills(const MapPlan& plan, const platform::Surface& picture) {
    std::vector<std::string> faults;
    const std::string map = "K" + std::to_string(plan.view) + " ";
    // Each country is filled in its own colour, one after the other on one copy, as the map screen does.
    // A fill that escapes shows afterwards: in the sea or a reserved area, or on another country's points.
    const auto mark = [](uint8_t c) { return platform::TColor{c, 7, 251}; };
    std::vector<FillPoint> starts;
    for (uint8_t c : plan.countries) starts.push_back({c, plan.anchors[c]});
    starts.insert(starts.end(), plan.extraPoints.begin(), plan.extraPoints.end());
    platform::Surface filled = picture;
    platform::TCanvas canvas(&filled);
    for (uint8_t c : plan.countries) {
        // The red part of the mark is the country number, so a filled pixel tells later which
        // country's fill painted it last.
        canvas.Brush.Color = mark(c);
        for (const FillPoint& s : starts)
            if (s.country == c) {
                if (picture.Pixel(s.at.X, s.at.Y) == platform::clBlack)
                    faults.push_back(map + "country " + std::to_string(c) + ": a fill point is black");
                // Stops at black only and runs over colours left by earlier fills, so where two
                // countries are joined the later one repaints both.
                canvas.FloodFill(s.at.X, s.at.Y, platform::clBlack, platform::fsBorder);
            }
    }
    // Tested after all fills, not during them. If countries 5 and 9 are joined, 9 is filled later
    // and covers both, so the points of 5 show the mark of 9 and are reported.
    for (const FillPoint& s : starts)
        if (filled.Pixel(s.at.X, s.at.Y) != mark(s.country))
            faults.push_back(map + "country " + std::to_string(s.country) + ": its point at " + std::to_string(s.at.X) +
                             "," + std::to_string(s.at.Y) + " is reached by the fill of country " +
                             std::to_string(filled.Pixel(s.at.X, s.at.Y).R));
    std::array<bool, 256> reported{};
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) {
            const platform::TColor now = filled.Pixel(x, y), was = picture.Pixel(x, y);
            // Unchanged pixels were not reached by a fill. One stray pixel is enough for a report,
            // and further ones by the same country are skipped, so a large leak gives one line
            // instead of thousands.
            if (now == was || reported[now.R]) continue;
            if (was == SeaColour || InAny(plan.reserved, x, y)) {
                reported[now.R] = true;
                faults.push_back(map + "country " + std::to_string(now.R) + ": the fill reaches " +
                                 (was == SeaColour ? "the sea" : "a reserved area") + " at " + std::to_string(x) + "," +
                                 std::to_string(y));
            }
        }
    for (uint8_t c : plan.countries) {
        const TPoint a = plan.anchors[c];
        int near = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) near += filled.Pixel(a.X + dx, a.Y + dy) == mark(c);
        // Nine pixels are as many as the 3 by 3 block that BuildOwners marks around each point.
        if (near < 9)
            faults.push_back(map + "country " + std::to_string(c) + ": covers only " + std::to_string(near) +
                             " pixels around its anchor");
    }
    return faults;
}

std::vector<std::string> CheckMapPoints(uint8_t view) {
    std::vector<std::string> faults;
    const std::string map = "K" + std::to_string(view) + " ";
    // Nothing is drawn on this surface; it only gives the canvas something to measure text widths
    // with.
    platform::Surface scratch(1, 1);
    platform::TCanvas canvas(&scratch);
    canvas.Font.Name = "ARIAL";
    canvas.Font.Size = 8;
    canvas.Font.Style = platform::fsBold;
    std::vector<std::pair<uint8_t, TPoint>> clickPoints;  // anchors and label points
    // Each footprint is the name row and the column of flag, level bar, station icon and detail texts.
    std::vector<std::pair<uint8_t, std::array<TRect, 2>>> footprints;
    const TLegendPlace legend = LegendPlace(view);
    const TRect legendRect = Rect(legend.X - 2, legend.Y - 2, legend.X + 89, legend.Y + 100);
    for (int k = 1; k <= BuiltInCountryCount; ++k) {
        const TCountry& c = Countries[k];
        if (c.Region != view) continue;
        const std::string who = map + "country " + std::to_string(k) + ": ";
        const TPoint anchor{c.RegionPoint.X, c.RegionPoint.Y};
        // Without a label point the name is written at the anchor, and the country adds one click
        // point instead of two.
        const bool hasLabel = c.LabelPoint.X > 0;
        const TPoint text = hasLabel ? TPoint{c.LabelPoint.X, c.LabelPoint.Y} : anchor;
        clickPoints.push_back({uint8_t(k), anchor});
        if (hasLabel) clickPoints.push_back({uint8_t(k), text});
        // Half the name's width with a margin of 2: a name 50 wide gives 27, so its row runs from
        // X - 27 to X + 28.
        const int half = canvas.TextWidth(c.Name.view()) / 2 + 2;
        const std::array<TRect, 2> print = {Rect(text.X - half, text.Y - 6, text.X + half + 1, text.Y + 9),
                                            Rect(text.X - 19, text.Y - 18, text.X + 22, text.Y + 38)};
        footprints.push_back({uint8_t(k), print});
        for (const TRect& r : print) {
            // A text Y of 18 puts the top of the marks column at row 0. The vertical test does not
            // depend on the rectangle, and the break keeps a country to one report when both of
            // its rectangles fail.
            if (r.Left < 0 || r.Right > MapWidth || text.Y < 18 || text.Y > 515) {
                faults.push_back(who + "its name and marks leave the picture");
                break;
            }
        }
        if (!Intersect(print[0], legendRect).Empty() || !Intersect(print[1], legendRect).Empty())
            faults.push_back(who + "its name and marks cover the legend");
        if (hasLabel) {
            const double d = std::hypot(text.X - anchor.X, text.Y - anchor.Y);
            if (d > 215) faults.push_back(who + "its label point is too far from its anchor");
        }
    }
    for (int slot = 1; slot <= RegionLinkSlots; ++slot) {
        const TRegionLink& link = RegionLinks[view][slot];
        if (link.X == 0) continue;
        // As high as the arrow with its caption row, but only about as wide as the arrow itself.
        const TRect arrow = Rect(link.X - 12, link.Y - 12, link.X + 12, link.Y + 26);
        for (const auto& [k, p] : clickPoints)
            if (std::abs(p.X - link.X) <= 35 && std::abs(p.Y - link.Y) <= 35)
                faults.push_back(map + "country " + std::to_string(k) + ": a point takes the clicks of a region link");
        for (const auto& [k, r] : footprints)
            if (!Intersect(r[0], arrow).Empty() || !Intersect(r[1], arrow).Empty())
                faults.push_back(map + "country " + std::to_string(k) + ": its name and marks cover a region link");
    }
    for (int r = 1; r <= RegionCount; ++r) {
        const TLabelBounds& b = WorldRegionLabels[r];
        // The label grown by 20 pixels on each side: one of 60 by 20 is tested as 100 by 60.
        const TRect wide = platform::Bounds(b.Left - 20, b.Top - 20, b.Width + 40, b.Height + 40);
        for (const auto& [k, p] : clickPoints)
            if (wide.Contains(p.X, p.Y))
                faults.push_back(map + "country " + std::to_string(k) + ": a point lies under a region label");
    }
    // A second pass, because clickPoints must hold the points of all countries in the view before
    // a label point can be compared with them.
    for (int k = 1; k <= BuiltInCountryCount; ++k) {
        const TCountry& c = Countries[k];
        if (c.Region != view || c.LabelPoint.X == 0) continue;
        for (const auto& [other, p] : clickPoints) {
            const bool ownAnchor = other == k && p.X == c.RegionPoint.X && p.Y == c.RegionPoint.Y;
            const bool itself = other == k && p.X == c.LabelPoint.X && p.Y == c.LabelPoint.Y;
            // A label may stand near its own anchor. Both exceptions ask for the same country
            // number, so another country's point at the very same spot is still reported.
            if (ownAnchor || itself) continue;
            if (std::abs(p.X - c.LabelPoint.X) <= 40 && std::abs(p.Y - c.LabelPoint.Y) <= 40)
                faults.push_back(map + "country " + std::to_string(k) +
                                 ": its label point is within 40 pixels of a point of country " +
                                 std::to_string(other));
        }
    }
    // Each pair is compared once, name row and marks column of one against both of the other, and
    // gives one report however many of the four combinations overlap.
    for (size_t i = 0; i < footprints.size(); ++i)
        for (size_t j = i + 1; j < footprints.size(); ++j)
            if (std::any_of(footprints[i].second.begin(), footprints[i].second.end(), [&](const TRect& a) {
                    return std::any_of(footprints[j].second.begin(), footprints[j].second.end(),
                                       [&](const TRect& b) { return !Intersect(a, b).Empty(); });
                }))
                faults.push_back(map + "countries " + std::to_string(footprints[i].first) + " and " +
                                 std::to_string(footprints[j].first) + ": their names and marks overlap");
    return faults;
}

}  // namespace assetgen
