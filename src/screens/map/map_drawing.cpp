#include "screens/map/map_drawing.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/politics.h"
#include "model/settings.h"
#include "model/unit_classes.h"
#include "platform_base/paths.h"
#include "screens/map/map_pick.h"
#include "ui/country_panels.h"
#include "ui/map_layout.h"
#include "ui/panel_drawing.h"
#include "ui/shared_pictures.h"

using namespace platform;

namespace {

constexpr uint8_t AttitudeLegend = 10;
constexpr uint32_t BlackPixel = 0;
constexpr TColor Navy = TColor::FromBGR(0x800000);

bool ByAttitude() { return GameState.MapColouring > MapColouringMyStatus; }
uint8_t BaseMode() {
    return ByAttitude() ? uint8_t(GameState.MapColouring - MapColouringMyStatus) : GameState.MapColouring;
}

int ShownCountryCount() { return std::min<int>(GameState.CountryCount, CountryCapacity); }

// A country's brush: its political state's colour, or its attitude band's; nothing for an attitude
// outside -100..100.
bool CountryColour(const TCountry& c, TColor& colour) {
    if (!ByAttitude()) {
        colour = Settings.StateColours[c.PoliticalState <= StateWar ? c.PoliticalState : uint8_t(StateNormal)];
        return true;
    }
    if (c.Attitude < -100 || c.Attitude > 100) return false;
    colour = Settings.BandColours[size_t(AttitudeBand(c.Attitude))];
    return true;
}

void CrossHair(TCanvas& canvas, int x, int y, int inner, int outer) {
    canvas.Pen.Color = clYellow;
    canvas.Pen.Width = 1;
    canvas.Pen.Style = psSolid;
    canvas.Brush.Style = bsClear;
    canvas.MoveTo(x, y - outer);
    canvas.LineTo(x, y - inner);
    canvas.MoveTo(x, y + inner);
    canvas.LineTo(x, y + outer);
    canvas.MoveTo(x - outer, y);
    canvas.LineTo(x - inner, y);
    canvas.MoveTo(x + inner, y);
    canvas.LineTo(x + outer, y);
    canvas.Ellipse(x - outer, y - outer, x + outer, y + outer);
    canvas.Brush.Style = bsSolid;
}

bool DeveloperSwitch() { return Settings.ReleaseFlag == 0; }

// A developer's number: small black text on a white box.
void DeveloperLabel(TCanvas& canvas, int x, int y, const std::string& text) {
    SetPanelFont(canvas, "ARIAL", 7, {}, clBlack);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clWhite;
    canvas.TextOut(x, y, text);
}

void DrawWorldOverlays(TCanvas& canvas) {
    if (GameState.CurrentCountry > 0 && GameState.CurrentCountry <= CountryCapacity) {
        const TMapPoint p = Countries[GameState.CurrentCountry].WorldPoint;
        CrossHair(canvas, p.X, p.Y, 10, 20);
    }
    for (int k = 1; k <= ShownCountryCount(); ++k) {
        const TCountry& c = Countries[k];
        if (c.StationType >= StationTypeCell && c.StationType <= StationTypeCount)
            SmallStationImages.Draw(canvas, c.WorldPoint.X - 5, c.WorldPoint.Y - 5, c.StationType - 1);
    }
    if (!DeveloperSwitch()) return;
    for (int k = 1; k <= ShownCountryCount(); ++k) {
        const std::string groups = GroupNumbersAt(uint8_t(k));
        if (!groups.empty())
            DeveloperLabel(canvas, Countries[k].WorldPoint.X + 6, Countries[k].WorldPoint.Y - 16, groups);
    }
}

// Text twice: black, then yellow one pixel up and left.
void ShadowPair(TCanvas& canvas, int x, int y, const std::string& text) {
    canvas.Brush.Style = bsClear;
    canvas.Font.Color = clBlack;
    canvas.TextOut(x, y, text);
    canvas.Font.Color = clYellow;
    canvas.TextOut(x - 1, y - 1, text);
}

void DrawBandText(TCanvas& canvas, const TCountry& c, int px, int py) {
    const std::string band(CountryStatusName(uint8_t(c.Attitude), 1));
    const std::string shown = " " + band + " ";
    const int x = px - canvas.TextWidth(band) / 2;
    const int b = AttitudeBand(c.Attitude);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clBlack;
    canvas.Font.Color = clBlack;
    canvas.TextOut(x - 2, py + 14, shown);
    canvas.Brush.Color = Settings.BandColours[size_t(b)];
    canvas.Font.Color = Settings.BandTextColours[size_t(b)];
    canvas.TextOut(x - 3, py + 13, shown);
}

void DrawRegionCountry(TCanvas& canvas, uint8_t k) {
    const TCountry& c = Countries[k];
    const TMapPoint p = c.LabelPoint.X > 0 ? c.LabelPoint : c.RegionPoint;
    const int px = p.X, py = p.Y;
    const bool detail = BaseMode() == MapColouringDetail;
    SetPanelFont(canvas, "ARIAL", 8, fsBold, clBlack);
    const std::string name(c.Name.view());
    ShadowPair(canvas, px + 2 - canvas.TextWidth(name) / 2, py - 5, name);
    if (!detail) {
        FilledRectangle(canvas, Rect(px - 9, py + 15, px + 13, py + 30), clBlack);
        FilledRectangle(canvas, Rect(px - 11, py + 13, px + 11, py + 28), clYellow);
        if (c.Flag >= 1) FlagImages.Draw(canvas, px - 10, py + 14, c.Flag - 1);
    }
    const int x0 = px + 1 - 4 * c.Level;
    DrawLevelBar(canvas, x0 + 1, py + 8, 6, clYellow, c.Level, 2, 4);
    DrawLevelBar(canvas, x0, py + 7, 6, Navy, c.Level, 2, 4);
    if (detail) {
        SetPanelFont(canvas, "ARIAL", 7, fsBold, clBlack);
        const std::string state = DetailStateText(k);
        ShadowPair(canvas, px - canvas.TextWidth(state) / 2, py + 25, state);
        DrawBandText(canvas, c, px, py);
        canvas.Brush.Style = bsSolid;
    }
    if (c.StationType >= StationTypeCell && c.StationType <= StationTypeCount)
        StationImages.Draw(canvas, px - 7, py - 18, c.StationType - 1);
    if (DeveloperSwitch()) DeveloperLabel(canvas, px + 14, py + 15, std::to_string(k));
    if (k == GameState.CurrentCountry) CrossHair(canvas, px, py, 30, 40);
}

// Everything the legend and the overlays of the view are drawn from.
std::vector<int64_t> OverlayInputs(uint8_t legend) {
    std::vector<int64_t> in = {GameState.MapView,
                               GameState.MapColouring,
                               legend,
                               GameState.CurrentCountry,
                               int64_t(std::bit_cast<uint64_t>(Settings.FontScale)),
                               Settings.ReleaseFlag};
    for (const TMissionGroup& g : MissionGroups) in.insert(in.end(), {g.Leader, g.Location});
    for (const platform::TColor c : Settings.StateColours) in.push_back(int64_t(c.ToBGR()));
    for (size_t b = 0; b < 4; ++b)
        in.insert(in.end(), {int64_t(Settings.BandColours[b].ToBGR()), int64_t(Settings.BandTextColours[b].ToBGR())});
    const std::hash<std::string_view> hash;
    for (int k = 1; k <= ShownCountryCount(); ++k) {
        const TCountry& c = Countries[k];
        in.insert(in.end(), {c.Region, c.Flag, c.Level, c.StationType, c.PoliticalState, c.Partner, c.Attitude,
                             c.WorldPoint.X, c.WorldPoint.Y, c.RegionPoint.X, c.RegionPoint.Y, c.LabelPoint.X,
                             c.LabelPoint.Y, int64_t(hash(c.Name.view()))});
    }
    return in;
}

// Everything the legend of the view is drawn from.
std::vector<int64_t> LegendInputs(uint8_t legend) {
    std::vector<int64_t> in = {GameState.MapView, legend, int64_t(std::bit_cast<uint64_t>(Settings.FontScale))};
    for (const platform::TColor c : Settings.StateColours) in.push_back(int64_t(c.ToBGR()));
    for (size_t b = 0; b < 4; ++b)
        in.insert(in.end(), {int64_t(Settings.BandColours[b].ToBGR()), int64_t(Settings.BandTextColours[b].ToBGR())});
    return in;
}

// Everything the links of the view are drawn from but the view, which its pictures keep.
int64_t LinksInputs() { return int64_t(std::bit_cast<uint64_t>(Settings.FontScale)); }

}  // namespace

// Both pictures take their size from the view's picture when it is loaded.
MapPictures::MapPictures() = default;

namespace {

// What a canvas draws with besides its pixels.
struct CanvasState {
    TPen Pen;
    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = cmSrcCopy;
    TPoint PenPos;
    CanvasState() = default;
    explicit CanvasState(const TCanvas& c)
        : Pen(c.Pen), Brush(c.Brush), Font(c.Font), CopyMode(c.CopyMode), PenPos(c.PenPos()) {}
    void Restore(TCanvas& c) const {
        c.Pen = Pen;
        c.Brush = Brush;
        c.Font = Font;
        c.CopyMode = CopyMode;
        c.MoveTo(PenPos.X, PenPos.Y);
    }
    friend bool operator==(const CanvasState& a, const CanvasState& b) {
        auto tie = [](const CanvasState& s) {
            return std::tie(s.Pen.Color, s.Pen.Width, s.Pen.Mode, s.Pen.Style, s.Brush.Color, s.Brush.Style,
                            s.Font.Name, s.Font.Size, s.Font.PixelHeight, s.Font.Color, s.Font.Style, s.CopyMode,
                            s.PenPos.X, s.PenPos.Y);
        };
        return tie(a) == tie(b);
    }
};

struct CanvasStates {
    CanvasState Map, Overlay;
    CanvasStates() = default;
    explicit CanvasStates(const MapPictures& p) : Map(p.Map.Canvas), Overlay(p.Overlay.Canvas) {}
    friend bool operator==(const CanvasStates&, const CanvasStates&) = default;
};

// What is kept of a view between its showings, for the decoded file it was loaded from:
// - the areas found on the fresh picture, which a later loading takes up instead of searching them;
// - the pictures as the first drawing after a loading drew them, put away when the map closed or showed
//   another view. An opening whose first drawing would draw the same (the same fills, legend and overlay
//   inputs, from the same canvas settings) takes them up whole and draws nothing; any other takes the
//   legend and the links off them and draws only what differs, or starts from the fresh picture, as an
//   opening always did. Pictures drawn over again are never taken up whole (what a drawing over them
//   shows depends on what was drawn before), and have the legend and the links taken off only while every
//   drawing kept to the areas of the fresh picture (MapDrawingRecord::Clean).
// One of each per view, so seven at most: two map pictures (1.3 MB each), two area maps (0.7 MB) and
// the picture under the legend and the links (under 0.2 MB).
struct KeptView {
    std::shared_ptr<const DecodedPicture> Source;
    MapFillCache FreshFills;
    bool Drawn = false;
    Surface Map, Overlay;
    MapFillCache Fills;
    MapDrawingRecord Last;
    CanvasStates Before, After;  // of the first drawing: as it began and as it ended
    bool Once = false;           // put away after their first drawing, before any other
};

KeptView& KeptOf(uint8_t view) {
    static std::map<uint8_t, KeptView> kept;
    return kept[view];
}

// The fresh picture of the file in Map, with the areas found on it before.
void LoadFresh(MapPictures& pictures) {
    const KeptView& kept = KeptOf(pictures.SourceView);
    pictures.Map.Pixels() = pictures.Source->Pixels;
    if (kept.Source == pictures.Source && kept.FreshFills.Searches() > 0) {
        pictures.Fills = kept.FreshFills;
    } else {
        pictures.Fills.Reset(pictures.Map.Width(), pictures.Map.Height());
    }
    pictures.Last = MapDrawingRecord();
    pictures.Drawings = 0;
    pictures.TakenUp = false;
    pictures.Fresh = true;
}

// Whether both pictures are as the last drawing left them: nothing else wrote to them since.
bool AsLastDrawn(const MapPictures& pictures) {
    return pictures.Last.Footprinted && pictures.Last.MapStamp == pictures.Map.Pixels().Stamp() &&
           pictures.Last.OverlayStamp == pictures.Overlay.Pixels().Stamp() &&
           pictures.Overlay.Width() == pictures.Map.Width() && pictures.Overlay.Height() == pictures.Map.Height();
}

// The area of from (inside it) to (x, y) of to (room there too).
void CopyPixels(const Surface& from, const TRect& area, Surface& to, int x, int y) {
    for (int row = 0; row < area.Height(); ++row)
        std::copy_n(from.Row(area.Top + row) + area.Left, area.Width(), to.Row(y + row) + x);
}

bool MeetsAny(const TRect& box, const std::vector<TRect>& rects) {
    for (const TRect& r : rects)
        if (!Intersect(box, r).Empty()) return true;
    return false;
}

bool AnyBlack(const std::vector<MapFill>& fills) {
    return std::any_of(fills.begin(), fills.end(), [](const MapFill& f) { return f.Colour.ToPixel() == BlackPixel; });
}

// The areas of fills' points, in their order, as one lookup found them: they serve a later drawing while no
// area was forgotten and the picture was not written to since.
struct FillAreas {
    std::vector<int> Areas;
    uint64_t Generation = 0, Stamp = 0;
};

FillAreas AreasOfFills(MapFillCache& cache, const Surface& map, const std::vector<MapFill>& fills,
                       const MapFillCache* fresh) {
    FillAreas found;
    found.Areas.reserve(fills.size());
    for (const MapFill& f : fills) found.Areas.push_back(cache.AreaAt(map, f.X, f.Y, fresh));
    found.Generation = cache.Generation();
    found.Stamp = map.Stamp();
    return found;
}

// The taken-up pictures as their first drawing's fills left the fresh picture, before the legend and the
// links: what the fresh picture is once its areas are painted as they were, with its black pixels. It
// serves when this drawing fills the same points without black (a black area is border, which changes
// what later fills find).
bool SamePoints(const std::vector<MapFill>& a, const std::vector<MapFill>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const MapFill& p, const MapFill& q) { return p.X == q.X && p.Y == q.Y; });
}

// The same for pictures drawn over again since their first drawing, while every drawing kept to the areas
// of the fresh picture: the legend's and the links' rectangles whole take the first drawing's pixels again.
// The areas known lie away from every border the legend and the links changed and hold the last colours
// but in those rectangles, where the drawing paints them again; those the last drawing forgot are taken
// from the fresh picture's areas.
bool UndecorateDrawnOver(MapPictures& pictures, const std::vector<TRect>& decorations, const MapFillCache* fresh,
                         FillAreas& found) {
    MapDrawingRecord& last = pictures.Last;
    if (!last.Clean) return false;
    Surface& map = pictures.Map.Pixels();
    for (size_t i = 0; i < decorations.size(); ++i) {
        const TRect area = Intersect(decorations[i], map.BoundsRect());
        if (!area.Empty()) CopyPixels(last.Undecorated[i], last.Undecorated[i].BoundsRect(), map, area.Left, area.Top);
    }
    found = AreasOfFills(pictures.Fills, map, last.Fills, fresh);
    return true;
}

bool Undecorate(MapPictures& pictures, const std::vector<MapFill>& fills, const std::vector<TRect>& decorations,
                bool once, FillAreas& found) {
    MapDrawingRecord& last = pictures.Last;
    if (!AsLastDrawn(pictures) || last.Undecorated.size() != decorations.size() || !SamePoints(fills, last.Fills))
        return false;
    if (AnyBlack(fills) || AnyBlack(last.Fills)) return false;
    const KeptView& kept = KeptOf(pictures.SourceView);
    const MapFillCache* fresh =
        kept.Source == pictures.Source && kept.FreshFills.Searches() > 0 ? &kept.FreshFills : nullptr;
    if (!once) {
        if (!UndecorateDrawnOver(pictures, decorations, fresh, found)) return false;
        last.MapStamp = pictures.Map.Pixels().Stamp();
        last.Fills.clear();
        last.Decorated = false;
        pictures.Drawings = 0;
        return true;
    }
    // The legend and the links changed Map only where they were drawn, inside their rectangles.
    for (const TRect& d : last.Decoration) {
        int inside = 0;
        for (const TRect& r : decorations) inside = std::max(inside, int(Intersect(d, r) == d));
        if (inside == 0) return false;
    }
    Surface& map = pictures.Map.Pixels();
    for (const TRect& d : last.Decoration)
        for (size_t i = 0; i < decorations.size(); ++i) {
            const TRect area = Intersect(decorations[i], map.BoundsRect()), part = Intersect(d, area);
            if (part.Empty()) continue;
            CopyPixels(last.Undecorated[i], part.Offset(-area.Left, -area.Top), map, part.Left, part.Top);
            break;
        }
    // The areas the legend and the links changed the borders of were forgotten by that drawing: those are
    // taken from the fresh picture's areas (the black pixels are its own again), and hold their colours.
    found = AreasOfFills(pictures.Fills, map, last.Fills, fresh);
    for (size_t i = 0; i < last.Fills.size(); ++i)
        if (found.Areas[i] >= 0) pictures.Fills.SetPainted(found.Areas[i], last.Fills[i].Colour.ToPixel());
    last.MapStamp = map.Stamp();
    // Drawn as a first drawing: its fills against those the areas hold, its legend and links anew.
    last.Fills.clear();
    last.Decorated = false;
    pictures.Drawings = 0;
    return true;
}

// Each area takes the colour of the last fill inside it; an area is painted when its pixels do not hold
// that colour already, and within the legend's and the links' rectangles where they may have drawn over
// it. Both paint what the fills painted one by one would. With also, the areas painted are painted there
// too. The areas of the points found before serve while they are current.
void PaintFills(MapFillCache& cache, Surface& map, Surface* also, const std::vector<MapFill>& fills,
                const std::vector<TRect>& decorations, const FillAreas& found) {
    if (AnyBlack(fills)) {
        // A black area is border from then on, which changes what later fills find: one by one.
        for (const MapFill& f : fills)
            if (const int area = cache.AreaAt(map, f.X, f.Y); area >= 0)
                cache.PaintArea(map, also, area, f.Colour.ToPixel());
        return;
    }
    const bool current =
        found.Areas.size() == fills.size() && found.Generation == cache.Generation() && found.Stamp == map.Stamp();
    std::vector<std::pair<int, uint32_t>> last;  // each area met and its last colour, in the order met
    for (size_t i = 0; i < fills.size(); ++i) {
        const MapFill& f = fills[i];
        const int area = current ? found.Areas[i] : cache.AreaAt(map, f.X, f.Y);
        if (area < 0) continue;
        auto at = std::find_if(last.begin(), last.end(), [&](const auto& a) { return a.first == area; });
        if (at == last.end()) at = last.insert(last.end(), {area, 0});
        at->second = f.Colour.ToPixel();
    }
    for (const auto& [area, paint] : last)
        if (!cache.PaintedWith(area, paint))
            cache.PaintArea(map, also, area, paint);
        else if (MeetsAny(cache.AreaBox(area), decorations))
            cache.PaintAreaWithin(map, also, area, paint, decorations);
}

}  // namespace

void PutAwayMapPictures(MapPictures& pictures) {
    if (!pictures.Source || pictures.Drawings < 1) return;
    KeptView& kept = KeptOf(pictures.SourceView);
    if (kept.Source != pictures.Source) return;
    // Drawn over again, they serve only while every drawing kept to the areas of the fresh picture.
    kept.Once = pictures.Drawings == 1;
    // Written to since by something else: what their areas and overlays hold is not known.
    if (!AsLastDrawn(pictures)) {
        pictures.Last.Footprinted = false;
        pictures.Fills.ForgetPainted();
    }
    kept.Drawn = true;
    kept.Map = std::move(pictures.Map.Pixels());
    kept.Overlay = std::move(pictures.Overlay.Pixels());
    kept.Fills = std::move(pictures.Fills);
    kept.Last = std::move(pictures.Last);
    pictures.Source.reset();
    pictures.Map.Pixels() = Surface();
    pictures.Overlay.Pixels() = Surface();
    pictures.Fills = MapFillCache();
    pictures.Last = MapDrawingRecord();
    pictures.Drawings = 0;
    pictures.TakenUp = false;
    pictures.Fresh = false;
}

void LoadMapPicture(MapPictures& pictures, uint8_t view) {
    std::shared_ptr<const DecodedPicture> source;
    try {
        source = CachedPicture(AppFolder() + "\\QLR\\SCR\\K" + std::to_string(view) + ".BMP");
    } catch (const std::exception&) {
        // A map that never had a picture stays white at the map's size; the caller reports the file.
        if (pictures.Map.Empty()) pictures.Map.SetSize(MapPictureWidth, MapPictureHeight);
        throw;
    }
    PutAwayMapPictures(pictures);
    KeptView& kept = KeptOf(view);
    // What was kept of another file tells nothing of this one's.
    if (kept.Source != source) {
        kept = KeptView();
        kept.Source = source;
    }
    pictures.Source = std::move(source);
    pictures.SourceView = view;
    if (!kept.Drawn) {
        LoadFresh(pictures);
        return;
    }
    // Taken up until the first drawing tells whether it would draw what they show.
    kept.Drawn = false;
    pictures.Map.Pixels() = std::move(kept.Map);
    pictures.Overlay.Pixels() = std::move(kept.Overlay);
    pictures.Fills = std::move(kept.Fills);
    pictures.Last = std::move(kept.Last);
    // The pixels moved back are those the last drawing left.
    if (pictures.Last.Footprinted) {
        pictures.Last.MapStamp = pictures.Map.Pixels().Stamp();
        pictures.Last.OverlayStamp = pictures.Overlay.Pixels().Stamp();
    }
    pictures.Drawings = 1;
    pictures.TakenUp = true;
    pictures.Fresh = false;
}

std::vector<MapFill> PlanMapFills(TColor& brush) {
    std::vector<MapFill> fills;
    const uint8_t view = GameState.MapView;
    for (int k = 1; k <= ShownCountryCount(); ++k) {
        if (!ShownInView(uint8_t(k), view)) continue;
        const TCountry& c = Countries[k];
        CountryColour(c, brush);
        const TMapPoint a = view == WorldView ? c.WorldPoint : c.RegionPoint;
        fills.push_back({int16_t(a.X), int16_t(a.Y), brush});
        for (const TExtraFillPoint& e : ExtraFillPoints())
            if (e.View == view && e.Country == k) fills.push_back({e.X, e.Y, brush});
    }
    return fills;
}

void DrawMapPictures(MapPictures& pictures) {
    const uint8_t view = GameState.MapView;
    const CanvasStates before(pictures);
    TCanvas& map = pictures.Map.Canvas;
    TColor brush = map.Brush.Color;
    const std::vector<MapFill> fills = PlanMapFills(brush);
    const uint8_t legend = ByAttitude() ? AttitudeLegend : BaseMode();
    std::vector<int64_t> inputs = OverlayInputs(legend);
    const std::vector<TRect> decorations = MapDecorationAreas(view);
    MapDrawingRecord& last = pictures.Last;
    // The legend and the links drawn off the taken-up pictures: they are drawn into whole again.
    std::vector<TRect> undecorated;
    FillAreas found;  // the areas of the fills' points, when taking the pictures up found them
    if (pictures.TakenUp) {
        pictures.TakenUp = false;
        const KeptView& kept = KeptOf(pictures.SourceView);
        if (kept.Once && before == kept.Before && fills == last.Fills && legend == last.Legend &&
            inputs == last.Inputs) {
            // The pictures are what this first drawing would draw, and the canvases end as it left them.
            kept.After.Map.Restore(pictures.Map.Canvas);
            kept.After.Overlay.Restore(pictures.Overlay.Canvas);
            return;
        }
        if (Undecorate(pictures, fills, decorations, kept.Once, found))
            undecorated = kept.Once ? last.Decoration : decorations;
        else
            LoadFresh(pictures);
    }
    map.Brush.Color = brush;
    map.Brush.Style = bsSolid;
    // The same fills over the same areas paint what the picture already holds.
    const bool unchanged =
        last.Generation == pictures.Fills.Generation() && last.Fills == fills && last.Legend == legend;
    // With the overlays' inputs the same as well, both pictures already hold what this drawing would draw.
    if (unchanged && inputs == last.Inputs) return;
    // Overlay is Map but where the last overlays were drawn: only what changes is copied to it.
    const bool overlayKept = AsLastDrawn(pictures);
    Surface& mapPixels = pictures.Map.Pixels();
    // Written to by something else since the last drawing: no area's colour is known.
    const bool current = last.MapStamp == mapPixels.Stamp();
    if (!current) pictures.Fills.ForgetPainted();
    const bool black = AnyBlack(fills);
    const uint64_t searched = pictures.Fills.Searches();
    if (!unchanged)
        PaintFills(pictures.Fills, mapPixels, overlayKept ? &pictures.Overlay.Pixels() : nullptr, fills, decorations,
                   found);
    // The areas just found lie on the fresh picture, before the legend and the links change any border:
    // they serve the next loading of the same file.
    KeptView* kept = pictures.Source && pictures.Drawings == 0 ? &KeptOf(pictures.SourceView) : nullptr;
    if (kept && kept->Source != pictures.Source) kept = nullptr;
    if (kept && pictures.Fresh && kept->FreshFills.Searches() != pictures.Fills.Searches()) {
        kept->FreshFills = pictures.Fills;
        kept->FreshFills.ForgetPainted();
    }
    const bool firstDrawing = pictures.Drawings == 0;
    if (firstDrawing) {
        // What the legend and the links cover, for a later opening to take them off.
        last.Undecorated.resize(decorations.size());
        for (size_t i = 0; i < decorations.size(); ++i) {
            const TRect area = Intersect(decorations[i], mapPixels.BoundsRect());
            Surface& under = last.Undecorated[i];
            const int w = std::max(area.Width(), 0), h = std::max(area.Height(), 0);
            if (under.Width() != w || under.Height() != h) under = Surface(w, h);
            CopyPixels(mapPixels, area, under, 0, 0);
        }
    }
    // An area searched again lies on a picture the legend and the links drew on, and may reach where the
    // fresh picture's would not.
    last.Clean = firstDrawing ? !black
                              : last.Clean && current && !black && SamePoints(fills, last.Fills) &&
                                    pictures.Fills.Searches() == searched;
    pictures.Fresh = false;
    ++pictures.Drawings;
    last.Fills = fills;
    last.Legend = legend;
    last.Generation = pictures.Fills.Generation();
    last.Inputs = std::move(inputs);

    // An area whose borders the legend or the links change is searched again, and its fill painted again.
    // Drawn from the same inputs over what they drew, with only fills of other colours in between, they
    // draw the same pixels and change no border: their rectangles are not looked at.
    std::vector<int64_t> legendInputs = LegendInputs(legend);
    const bool redrawn = last.Decorated && current && !black;
    std::vector<TRect> changing;
    for (size_t i = 0; i < decorations.size(); ++i)
        if (!redrawn || (i == 0 ? legendInputs != last.LegendInputs : LinksInputs() != last.LinksInputs))
            changing.push_back(decorations[i]);
    // A first drawing has what they cover kept already, and all of it is looked at.
    if (!firstDrawing) pictures.Fills.BeginDrawingOver(mapPixels, changing);
    std::vector<TRect> decoration;
    map.RecordDrawing(&decoration);
    DrawStatusLegend(legend, map);
    if (view != WorldView) DrawRegionLinks(view, map);
    map.RecordDrawing(nullptr);
    if (!firstDrawing) pictures.Fills.EndDrawingOver(mapPixels);
    for (size_t i = 0; firstDrawing && i < decorations.size(); ++i)
        pictures.Fills.ForgetWhereBlackChanged(mapPixels, decorations[i], last.Undecorated[i]);
    last.LegendInputs = std::move(legendInputs);
    last.LinksInputs = LinksInputs();
    last.Decorated = !black;

    // The overlays go on a copy of the map picture as it now stands.
    Surface& overlayPixels = pictures.Overlay.Pixels();
    if (overlayKept) {
        // The pixels of Map that changed and were not painted on Overlay as well: where the legend and the
        // links were drawn, or drawn off, and where the last overlays lie.
        for (const std::vector<TRect>* rects :
             {&std::as_const(last.Footprint), &std::as_const(decoration), &std::as_const(undecorated)})
            for (const TRect& r : *rects) {
                const TRect area = Intersect(r, mapPixels.BoundsRect());
                if (!area.Empty()) CopyPixels(mapPixels, area, overlayPixels, area.Left, area.Top);
            }
    } else {
        overlayPixels = mapPixels;
    }
    TCanvas& over = pictures.Overlay.Canvas;
    last.Footprint.clear();
    over.RecordDrawing(&last.Footprint);
    if (view == WorldView) {
        DrawWorldOverlays(over);
    } else {
        for (int k = 1; k <= ShownCountryCount(); ++k)
            if (Countries[k].Region == view) DrawRegionCountry(over, uint8_t(k));
    }
    over.RecordDrawing(nullptr);
    last.Decoration = std::move(decoration);
    last.Footprinted = true;
    last.MapStamp = mapPixels.Stamp();
    last.OverlayStamp = overlayPixels.Stamp();
    if (kept) {
        kept->Before = before;
        kept->After = CanvasStates(pictures);
    }
}

void DrawLevelBar(TCanvas& canvas, int x, int y, int width, TColor colour, int count, int gap, int height) {
    for (int i = 0; i < count; ++i) {
        const int left = x + i * (width + gap);
        FilledRectangle(canvas, Rect(left, y, left + width, y + height), colour);
    }
}

void DrawRegionLinks(uint8_t region, TCanvas& canvas) {
    if (region < 1 || region > 6) return;
    for (int n = 1; n <= RegionLinkSlots; ++n) {
        const TRegionLink& link = RegionLinks[region][n];
        if (link.X == 0) continue;
        ArrowImages.Draw(canvas, link.X - 10, link.Y - 10, link.Icon - 1);
        SetPanelFont(canvas, "ARIAL", 8, 0, clBlack);
        const std::string name(RegionName(link.Target));
        const int x = link.Icon == 3 ? link.X + 10 - canvas.TextWidth(name) : link.X - 10;
        PlainText(canvas, x, link.Y + 10, name);
    }
}

std::vector<TRect> MapDecorationAreas(uint8_t view) {
    std::vector<TRect> areas;
    const TLegendPlace legend = LegendPlace(view);
    areas.push_back(Rect(legend.X - 4, legend.Y - 4, legend.X + 140, legend.Y + 104));
    if (view < 1 || view > 6) return areas;
    for (int n = 1; n <= RegionLinkSlots; ++n) {
        const TRegionLink& link = RegionLinks[view][n];
        if (link.X != 0) areas.push_back(Rect(link.X - 100, link.Y - 12, link.X + 100, link.Y + 34));
    }
    return areas;
}

std::string GroupNumbersAt(uint8_t country) {
    std::string numbers;
    for (int g = 1; g <= MissionGroupCount; ++g) {
        if (MissionGroups[size_t(g)].Leader == 0 || MissionGroups[size_t(g)].Location != country) continue;
        numbers += (numbers.empty() ? "" : ",") + std::to_string(g);
    }
    return numbers;
}

std::string DetailStateText(uint8_t country) {
    const TCountry& c = Countries[country];
    const std::string partner(Countries[c.Partner <= CountryCapacity ? c.Partner : 0].Name.view());
    switch (c.PoliticalState) {
        case 1:
            return "Disorder";
        case 2:
            return "Sanctions";
        case 3:
            return "Cold War vs " + partner;
        case 4:
            return "Civil War";
        case 5:
            return "War vs " + partner;
        default:
            return {};
    }
}
