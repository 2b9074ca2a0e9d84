// The map's pictures: the picture of the view with the countries filled in their colours, the legend and
// the region links, and a copy of it with the overlays (cross-hair, stations, names, flags, level bars and
// status texts) that the world map shows.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap.h"
#include "platform/picture_cache.h"
#include "screens/map/map_fills.h"

// One fill of DrawMapPictures: a point and its colour.
struct MapFill {
    int16_t X = 0, Y = 0;
    platform::TColor Colour;
    friend bool operator==(const MapFill&, const MapFill&) = default;
};

// What the last drawing of a view's pictures drew, and what it leaves for the next one to draw less.
struct MapDrawingRecord {
    // The fills, legend and overlay inputs of the last drawing, over the areas as they then stood.
    std::vector<MapFill> Fills;
    uint8_t Legend = 0;
    uint64_t Generation = 0;
    std::vector<int64_t> Inputs;
    // The rectangles the overlays were drawn into on Overlay, which is Map everywhere else; known only
    // while Footprinted, and valid only while both pictures keep the stamps they had after that drawing.
    std::vector<platform::TRect> Footprint;
    bool Footprinted = false;
    uint64_t MapStamp = 0, OverlayStamp = 0;
    // Map under the legend and the links (MapDecorationAreas) before the first drawing after a loading
    // drew them: the fresh picture with that drawing's fills.
    std::vector<platform::Surface> Undecorated;
    // The rectangles the legend and the links were drawn into on Map, and what they were drawn from;
    // Decorated while they were drawn over the pixels as they stand but for fills of other colours.
    std::vector<platform::TRect> Decoration;
    std::vector<int64_t> LegendInputs;
    int64_t LinksInputs = 0;
    bool Decorated = false;
    // Every drawing since the first after the loading filled the same points without black over the areas
    // of the fresh picture: outside the legend's and the links' rectangles Map is the fresh picture with
    // the last drawing's fills.
    bool Clean = false;
};

struct MapPictures {
    MapPictures();

    platform::TBitmap Map;      // the view's picture with the colouring filled into it
    platform::TBitmap Overlay;  // Map with everything else drawn on it: what the form shows
    MapFillCache Fills;
    // The decoded file that Map was loaded from, and its view.
    std::shared_ptr<const platform::DecodedPicture> Source;
    uint8_t SourceView = 0;
    // The drawings that drew since the loading; the pictures put away at a loading's close are taken up
    // until the first drawing says whether they show what it would draw.
    int Drawings = 0;
    bool TakenUp = false;
    // Whether Map is the fresh picture of the file, before its first drawing.
    bool Fresh = false;
    MapDrawingRecord Last;
};

constexpr int MapPictureWidth = 600;
constexpr int MapPictureHeight = 552;

// "\QLR\SCR\K" + view + ".BMP" into Map: K10 the world, K1..K6 the region maps. The pictures of the
// view shown before are put away first (PutAwayMapPictures). When those of this view were put away from
// the same decoded file, they are taken up whole, and the first drawing keeps them when it would draw
// what they show (put away after one drawing); else it takes the legend and the links off them and paints
// only the areas whose colour differs, which draws what a drawing of the fresh picture draws, or when it
// cannot (another set of fill points, a black fill, an area searched again on the drawn picture) starts
// from the fresh picture. The areas found on the fresh picture are taken up
// too, so no opening searches them again until the file is another. A file that cannot be loaded leaves
// the pictures as they were.
void LoadMapPicture(MapPictures& pictures, uint8_t view);
// Puts the pictures away for the next loading of their view (when the map closes) when a drawing drew
// them since their loading; they are left empty then.
void PutAwayMapPictures(MapPictures& pictures);
// The fills of the view and colouring of GameState (MapView, MapColouring) in the order they are painted,
// each country's anchor first and then its extra points. The brush colour starts as given and an attitude
// outside -100..100 keeps the colour before it; the colour left is returned in brush.
std::vector<MapFill> PlanMapFills(platform::TColor& brush);
// Fills, legend and links on Map, then Overlay from Map with the overlays of the view. What the last
// drawing left is drawn over, and only what differs is touched: the areas whose colour changed are
// painted (on both pictures), and Overlay takes from Map only where the legend, the links and the last
// overlays were drawn; a picture written to by anything else is drawn whole again.
void DrawMapPictures(MapPictures& pictures);

// Count boxes of width x height in the colour, gap apart, from (x, y).
void DrawLevelBar(platform::TCanvas& canvas, int x, int y, int width, platform::TColor colour, int count, int gap,
                  int height);
// The region's link arrows with the name of the region each leads to.
void DrawRegionLinks(uint8_t region, platform::TCanvas& canvas);
// The rectangles of the Map picture that the legend and the links of the view draw over.
std::vector<platform::TRect> MapDecorationAreas(uint8_t view);
// The numbers of the mission groups standing in the country, "3,7"; empty for none. With the developer
// switch the world map shows them beside the country.
std::string GroupNumbersAt(uint8_t country);
// The state text of the detail view: "Disorder", "War vs " + partner ...; empty for a normal state.
std::string DetailStateText(uint8_t country);
