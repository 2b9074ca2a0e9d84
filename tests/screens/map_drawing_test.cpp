// The map's drawing against the plain border fills of the canvas, and the fill check on the drawn map.
#include "screens/map/map_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game_fixture.h"
#include "maps.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/politics.h"
#include "model/settings.h"
#include "platform_base/paths.h"
#include "ui/country_panels.h"
#include "ui/map_layout.h"
#include "ui/panel_drawing.h"

using platform::TBitmap;
using platform::TColor;

namespace {

// The picture drawn the plain way: every fill a border fill of the canvas, then the legend and links.
class PlainMap {
public:
    explicit PlainMap(uint8_t view) {
        bitmap.LoadFromFile(platform::AppFolder() + "\\QLR\\SCR\\K" + std::to_string(view) + ".BMP");
    }
    void Draw() {
        const uint8_t view = GameState.MapView;
        const bool byAttitude = GameState.MapColouring > 100;
        platform::TCanvas& canvas = bitmap.Canvas;
        for (int k = 1; k <= GameState.CountryCount; ++k) {
            const TCountry& c = Countries[k];
            if (view != 10 && c.Region != view) continue;
            if (!byAttitude) {
                canvas.Brush.Color = Settings.StateColours[c.PoliticalState];
            } else if (c.Attitude >= -100 && c.Attitude <= 100) {
                canvas.Brush.Color = Settings.BandColours[size_t(AttitudeBand(c.Attitude))];
            }
            canvas.Brush.Style = platform::bsSolid;
            const TMapPoint a = view == 10 ? c.WorldPoint : c.RegionPoint;
            canvas.FloodFill(a.X, a.Y, platform::clBlack, platform::fsBorder);
            for (const TExtraFillPoint& e : ExtraFillPoints())
                if (e.View == view && e.Country == k) canvas.FloodFill(e.X, e.Y, platform::clBlack, platform::fsBorder);
            colours[k] = canvas.Brush.Color;
        }
        DrawStatusLegend(byAttitude ? 10 : GameState.MapColouring, canvas);
        if (view != 10) DrawRegionLinks(view, canvas);
    }
    TBitmap bitmap;
    std::map<int, TColor> colours;  // each country's last colour
};

bool InAny(const std::vector<platform::TRect>& areas, int x, int y) {
    for (const platform::TRect& r : areas)
        if (r.Contains(x, y)) return true;
    return false;
}

using MapDrawing = GameTest;

TEST_F(MapDrawing, EveryViewAndColouringPaintsWhatThePlainFillsPaintAndStaysInsideTheCountries) {
    // Political states and attitudes spread so that neighbours mostly differ; one attitude past the
    // bands keeps the colour of the country before it.
    for (int k = 1; k <= GameState.CountryCount; ++k) {
        Countries[k].PoliticalState = uint8_t(k * 7 % 6);
        Countries[k].Attitude = int8_t((k * 37) % 201 - 100);
    }
    Countries[30].Attitude = -120;
    for (const uint8_t view : {10, 1, 2, 3, 4, 5, 6}) {
        GameState.MapView = view;
        MapPictures pictures;
        LoadMapPicture(pictures, view);
        PlainMap plain(view);
        const platform::Surface original = pictures.Map.Pixels();
        const TColor sea = assetgen::SeaColour;
        const std::vector<platform::TRect> decorations = MapDecorationAreas(view);
        // The modes in a player's order, twice over, with states changing on the way.
        const uint8_t modes[] = {1, 2, 102, 101, 1, 1, 2, 101, 101, 1};
        int round = 0;
        for (const uint8_t mode : modes) {
            GameState.MapColouring = mode;
            if (round == 5) Countries[view == 10 ? 9 : 1].PoliticalState = 5;
            if (round == 7) Countries[40].Attitude = 90;
            ++round;
            DrawMapPictures(pictures);
            plain.Draw();
            const std::string what =
                "view " + std::to_string(view) + " mode " + std::to_string(mode) + " round " + std::to_string(round);
            ASSERT_TRUE(pictures.Map.Pixels() == plain.bitmap.Pixels()) << what;
            // The overlays, kept or drawn again, are those a first drawing over the same picture draws.
            MapPictures fresh;
            fresh.Map.Assign(pictures.Map);
            DrawMapPictures(fresh);
            ASSERT_TRUE(fresh.Overlay.Pixels() == pictures.Overlay.Pixels()) << what << ": the overlays";
            for (int y = 0; y < original.Height(); ++y)
                for (int x = 0; x < original.Width(); ++x)
                    if (original.Pixel(x, y) == sea && !InAny(decorations, x, y)) {
                        ASSERT_EQ(pictures.Map.Pixels().Pixel(x, y), sea)
                            << what << ": a fill reached the sea at " << x << "," << y;
                    }
            for (const auto& [k, colour] : plain.colours) {
                const TCountry& c = Countries[k];
                const TMapPoint a = view == 10 ? c.WorldPoint : c.RegionPoint;
                EXPECT_EQ(pictures.Map.Pixels().Pixel(a.X, a.Y), colour) << what << ": country " << k;
                for (const TExtraFillPoint& e : ExtraFillPoints())
                    if (e.View == view && e.Country == k) {
                        EXPECT_EQ(pictures.Map.Pixels().Pixel(e.X, e.Y), colour)
                            << what << ": country " << k << " in its other part";
                    }
            }
        }
        // A state painted black is border from then on: later fills from inside it paint nothing.
        Settings.StateColours[5] = platform::clBlack;
        GameState.MapColouring = 1;
        DrawMapPictures(pictures);
        plain.Draw();
        DrawMapPictures(pictures);
        plain.Draw();
        EXPECT_TRUE(pictures.Map.Pixels() == plain.bitmap.Pixels()) << "view " << int(view) << " with a black state";
        SetDefaultColours();
    }
}

}  // namespace

namespace {

// A view's pictures are put away when the map closes, and a later opening of the view takes them up:
// no area is searched again, and every drawing after it (another colouring, states changed while the
// map was closed) paints what a first drawing of the file paints. A picture written anew between
// openings is searched anew, or the old areas would paint across its new borders.
TEST_F(MapDrawing, AViewOpenedAgainTakesUpItsPicturesUnlessItsFileChanged) {
    GameState.MapColouring = 1;
    for (const uint8_t view : {10, 3}) {
        SCOPED_TRACE("view " + std::to_string(view));
        GameState.MapView = view;
        GameState.MapColouring = 1;
        MapPictures first;
        LoadMapPicture(first, view);
        DrawMapPictures(first);
        ASSERT_GT(first.Fills.Searches(), 0u);
        const platform::Surface map = first.Map.Pixels(), overlay = first.Overlay.Pixels();
        PutAwayMapPictures(first);

        MapPictures second;
        LoadMapPicture(second, view);
        const uint64_t restored = second.Fills.Searches();
        DrawMapPictures(second);
        EXPECT_EQ(second.Fills.Searches(), restored) << "no area is searched again";
        EXPECT_TRUE(second.Map.Pixels() == map);
        EXPECT_TRUE(second.Overlay.Pixels() == overlay);

        int country = 1;
        while (view != 10 && Countries[country].Region != view) ++country;
        // Openings after closes, with what changed while the map was closed: each shows what an opening
        // of the fresh picture shows, whether it takes up the pictures put away or starts afresh.
        struct Step {
            uint8_t colouring;
            bool stateChanges;  // while the map is closed
            bool drawnOver;     // before it closed, in another colouring: put away no more
        } steps[] = {{1, false, false}, {2, false, false},   {2, true, false},  {2, false, true},
                     {2, false, false}, {102, false, false}, {102, true, true}, {102, false, false}};
        int n = 0;
        for (const Step& step : steps) {
            const std::string what = "step " + std::to_string(n++);
            if (step.drawnOver) {
                const uint8_t was = GameState.MapColouring;
                GameState.MapColouring = was == 1 ? 101 : 1;
                DrawMapPictures(second);
                GameState.MapColouring = was;
            }
            PutAwayMapPictures(second);
            if (step.stateChanges) {
                Countries[country].PoliticalState = uint8_t((Countries[country].PoliticalState + 1) % 6);
                Countries[country].Attitude = int8_t(Countries[country].Attitude + 60);
                GameState.CurrentCountry = uint8_t(country);
            }
            GameState.MapColouring = step.colouring;
            MapPictures opened;
            LoadMapPicture(opened, view);
            DrawMapPictures(opened);
            PlainMap plain(view);
            plain.Draw();
            ASSERT_TRUE(opened.Map.Pixels() == plain.bitmap.Pixels()) << what;
            MapPictures fresh;
            fresh.Map.Assign(plain.bitmap);
            DrawMapPictures(fresh);
            ASSERT_TRUE(opened.Overlay.Pixels() == fresh.Overlay.Pixels()) << what << ": the overlays";
            // A drawing after the opening draws as it would over the fresh one.
            GameState.MapColouring = step.colouring == 1 ? 2 : 1;
            DrawMapPictures(opened);
            DrawMapPictures(fresh);
            plain.Draw();
            ASSERT_TRUE(opened.Map.Pixels() == plain.bitmap.Pixels()) << what << ": drawn again";
            ASSERT_TRUE(opened.Overlay.Pixels() == fresh.Overlay.Pixels()) << what << ": drawn again, the overlays";
            GameState.MapColouring = step.colouring;
            // Drawn twice since its loading: put away no more; the next opening starts afresh.
            PutAwayMapPictures(opened);
            LoadMapPicture(second, view);
            DrawMapPictures(second);
        }
        PutAwayMapPictures(second);
        GameState.MapColouring = 1;

        // A new border through the first country's area, beside its anchor.
        const TMapPoint a = view == 10 ? Countries[country].WorldPoint : Countries[country].RegionPoint;
        const std::string file = platform::AppFolder() + "\\QLR\\SCR\\K" + std::to_string(view) + ".BMP";
        TBitmap changed;
        changed.LoadFromFile(file);
        changed.Canvas.Pen.Color = platform::clBlack;
        changed.Canvas.MoveTo(a.X + 2, a.Y - 40);
        changed.Canvas.LineTo(a.X + 2, a.Y + 40);
        changed.SaveToFile(file);

        MapPictures third;
        LoadMapPicture(third, view);
        const uint64_t fresh = third.Fills.Searches();
        DrawMapPictures(third);
        EXPECT_GT(third.Fills.Searches(), fresh) << "the new picture is searched";
        PlainMap plain(view);
        plain.Draw();
        EXPECT_TRUE(third.Map.Pixels() == plain.bitmap.Pixels()) << "the fills keep to the new border";
    }
}

}  // namespace

namespace {

// The overlays a first drawing draws over a copy of the map picture as it stands.
platform::Surface FreshOverlay(const MapPictures& pictures) {
    MapPictures fresh;
    fresh.Map.Assign(pictures.Map);
    DrawMapPictures(fresh);
    return fresh.Overlay.Pixels();
}

void SpreadStates() {
    for (int k = 1; k <= GameState.CountryCount; ++k) {
        Countries[k].PoliticalState = uint8_t(k * 7 % 6);
        Countries[k].Attitude = int8_t((k * 37) % 201 - 100);
        Countries[k].Level = uint8_t(k % 4);
    }
}

int FirstCountryOf(uint8_t view) {
    int k = 1;
    while (view != 10 && Countries[k].Region != view) ++k;
    return k;
}

// What the game changes between two drawings of the map, or while the map is closed.
struct MapChange {
    const char* what;
    std::function<void(uint8_t view, int country)> change;
};

const std::vector<MapChange>& MapChanges() {
    static const std::vector<MapChange> changes = {
        {"nothing", [](uint8_t, int) {}},
        // The sea is then a country's area, and the legend's letters borders inside it. Not on Europe:
        // there the legend covers a coast, and drawn over, its boxes join the sea to a bay, so that a
        // drawing over the last fills more than a first one.
        {"a country's point in the sea below the legend",
         [](uint8_t view, int k) {
             if (view == 1) return;
             const TLegendPlace legend = LegendPlace(view);
             TMapPoint& point = view == 10 ? Countries[k + 3].WorldPoint : Countries[k].RegionPoint;
             point = {legend.X + 40, legend.Y + 96};
         }},
        {"the agency comes", [](uint8_t, int k) { GameState.CurrentCountry = uint8_t(k); }},
        {"a station is built", [](uint8_t, int k) { Countries[k].StationType = 3; }},
        {"the level rises", [](uint8_t, int k) { Countries[k].Level = 5; }},
        {"a longer name", [](uint8_t, int k) { Countries[k].Name = "Wwwwwwwwwwwww"; }},
        {"detail", [](uint8_t, int) { GameState.MapColouring = 2; }},
        {"a war",
         [](uint8_t, int k) {
             Countries[k].PoliticalState = 5;
             Countries[k].Partner = uint8_t(k + 1);
         }},
        {"my status", [](uint8_t, int) { GameState.MapColouring = 102; }},
        {"every state in the view moves on",
         [](uint8_t view, int) {
             for (int k = 1; k <= GameState.CountryCount; ++k)
                 if (view == 10 || Countries[k].Region == view) {
                     Countries[k].PoliticalState = uint8_t((Countries[k].PoliticalState + 1) % 6);
                     Countries[k].Attitude = int8_t(Countries[k].Attitude / 2 + 10);
                 }
         }},
        {"the agency leaves, the station is lost, the level falls",
         [](uint8_t, int k) {
             GameState.CurrentCountry = uint8_t(k + 1);
             Countries[k].StationType = 0;
             Countries[k].Level = 0;
         }},
        {"the developer switch on", [](uint8_t, int) { Settings.ReleaseFlag = 0; }},
        {"standard", [](uint8_t, int) { GameState.MapColouring = 1; }},
        {"the developer switch off", [](uint8_t, int) { Settings.ReleaseFlag = 1; }},
        {"larger letters", [](uint8_t, int) { Settings.FontScale = 1.25; }},
        {"another colour for a normal state",
         [](uint8_t, int) { Settings.StateColours[0] = TColor::FromBGR(0x4080C0); }},
        {"smaller letters", [](uint8_t, int) { Settings.FontScale = 1.0; }},
        {"two countries fill one area",
         [](uint8_t view, int k) {
             int other = k + 1;
             while (view != 10 && Countries[other].Region != view) ++other;
             Countries[other].PoliticalState = uint8_t((Countries[k].PoliticalState + 2) % 6);
             if (view == 10)
                 Countries[other].WorldPoint = Countries[k].WorldPoint;
             else
                 Countries[other].RegionPoint = Countries[k].RegionPoint;
         }},
        {"my status", [](uint8_t, int) { GameState.MapColouring = 101; }},
        {"black for a war", [](uint8_t, int) { Settings.StateColours[5] = platform::clBlack; }},
        {"standard", [](uint8_t, int) { GameState.MapColouring = 1; }},
    };
    return changes;
}

void StartViewChanges(uint8_t view) {
    SpreadStates();
    SetDefaultColours();
    Settings.ReleaseFlag = 1;
    Settings.FontScale = 1.0;
    GameState.MapView = view;
    GameState.MapColouring = 1;
    GameState.CurrentCountry = uint8_t(FirstCountryOf(view) + 2);
}

// A view with the states spread, drawn once, beside its plain drawing.
struct DrawnView {
    explicit DrawnView(uint8_t view) : country((StartViewChanges(view), FirstCountryOf(view))), plain(view) {
        LoadMapPicture(pictures, view);
        DrawMapPictures(pictures);
        plain.Draw();
    }
    int country;
    MapPictures pictures;
    PlainMap plain;
};

// Between two drawings the game changes what the overlays show and where, the colouring, the legend's
// letters and colours: every drawing leaves the overlays as a first drawing over the same map picture
// draws them, with nothing left of those before, and the map picture as the plain fills drawn over the
// last.
TEST_F(MapDrawing, ChangesBetweenDrawingsLeaveNothingOfTheOverlaysOrTheLegendBefore) {
    for (const uint8_t view : {10, 1, 4}) {
        DrawnView drawn(view);
        auto& [country, pictures, plain] = drawn;
        for (const MapChange& step : MapChanges()) {
            const std::string what = "view " + std::to_string(view) + ", " + step.what;
            step.change(view, country);
            DrawMapPictures(pictures);
            plain.Draw();
            ASSERT_TRUE(pictures.Map.Pixels() == plain.bitmap.Pixels()) << what;
            ASSERT_TRUE(pictures.Overlay.Pixels() == FreshOverlay(pictures)) << what << ": the overlays";
        }
    }
    SetDefaultColours();
}

// The map closed and opened again after each change: what the opening shows, whether it takes up the
// pictures put away, takes the legend and the links off them or starts from the fresh picture, is what
// an opening of the fresh picture shows, and so is the drawing after it in another colouring. The map
// opens as the screen opens it (new pictures) and as it shows a view again (the same pictures).
TEST_F(MapDrawing, AnOpeningAfterAChangeShowsWhatAnOpeningOfTheFreshPictureShows) {
    for (const uint8_t view : {10, 1, 6}) {
        StartViewChanges(view);
        const int country = FirstCountryOf(view);
        auto pictures = std::make_unique<MapPictures>();
        LoadMapPicture(*pictures, view);
        DrawMapPictures(*pictures);
        int n = 0;
        for (const MapChange& step : MapChanges()) {
            const std::string what = "view " + std::to_string(view) + ", " + step.what;
            PutAwayMapPictures(*pictures);
            step.change(view, country);
            if (n++ % 2 == 0) pictures = std::make_unique<MapPictures>();
            LoadMapPicture(*pictures, view);
            DrawMapPictures(*pictures);
            PlainMap plain(view);
            plain.Draw();
            ASSERT_TRUE(pictures->Map.Pixels() == plain.bitmap.Pixels()) << what;
            ASSERT_TRUE(pictures->Overlay.Pixels() == FreshOverlay(*pictures)) << what << ": the overlays";
            const uint8_t colouring = GameState.MapColouring;
            GameState.MapColouring = colouring == 1 ? 102 : 1;
            DrawMapPictures(*pictures);
            plain.Draw();
            ASSERT_TRUE(pictures->Map.Pixels() == plain.bitmap.Pixels()) << what << ", drawn again";
            ASSERT_TRUE(pictures->Overlay.Pixels() == FreshOverlay(*pictures)) << what << ", drawn again: the overlays";
            // Drawn once more in the colouring it opened in, so that what is put away is its first drawing's.
            GameState.MapColouring = colouring;
            PutAwayMapPictures(*pictures);
            LoadMapPicture(*pictures, view);
            DrawMapPictures(*pictures);
        }
    }
    SetDefaultColours();
}

// Something else drew on the pictures after a drawing, keeping the borders: the next drawing paints
// every area again, as the plain fills do, and lays the overlays on the map picture as it stands; put
// away so, they are not taken up for a later opening.
TEST_F(MapDrawing, PicturesDrawnOnElsewhereAreDrawnAgainWhole) {
    for (const uint8_t view : {10, 1}) {
        SCOPED_TRACE("view " + std::to_string(view));
        DrawnView drawn(view);
        auto& [country, pictures, plain] = drawn;
        // Over every pixel but the black ones: the borders stay as they were.
        const auto paint = [](platform::TCanvas& canvas, const platform::TRect& r) {
            for (int y = r.Top; y < r.Bottom; ++y)
                for (int x = r.Left; x < r.Right; ++x)
                    if (canvas.Pixel(x, y) != platform::clBlack) canvas.SetPixel(x, y, platform::clFuchsia);
        };
        paint(pictures.Map.Canvas, platform::Rect(100, 100, 400, 400));
        paint(plain.bitmap.Canvas, platform::Rect(100, 100, 400, 400));
        paint(pictures.Overlay.Canvas, platform::Rect(300, 50, 500, 250));
        Countries[country].PoliticalState = uint8_t((Countries[country].PoliticalState + 1) % 6);
        DrawMapPictures(pictures);
        plain.Draw();
        EXPECT_TRUE(pictures.Map.Pixels() == plain.bitmap.Pixels()) << "every area painted again";
        EXPECT_TRUE(pictures.Overlay.Pixels() == FreshOverlay(pictures)) << "the overlays on the map as it stands";
        // The overlays' picture alone drawn on.
        paint(pictures.Overlay.Canvas, platform::Rect(0, 0, 600, 552));
        Countries[country].PoliticalState = uint8_t((Countries[country].PoliticalState + 1) % 6);
        DrawMapPictures(pictures);
        EXPECT_TRUE(pictures.Overlay.Pixels() == FreshOverlay(pictures)) << "the overlays drawn on";

        // Put away when drawn on after its first drawing, and opened after a change.
        MapPictures opened;
        LoadMapPicture(opened, view);
        DrawMapPictures(opened);
        paint(opened.Map.Canvas, platform::Rect(50, 300, 550, 500));
        PutAwayMapPictures(opened);
        Countries[country].PoliticalState = uint8_t((Countries[country].PoliticalState + 1) % 6);
        LoadMapPicture(opened, view);
        DrawMapPictures(opened);
        PlainMap fresh(view);
        fresh.Draw();
        EXPECT_TRUE(opened.Map.Pixels() == fresh.bitmap.Pixels()) << "opened from the fresh picture";
        EXPECT_TRUE(opened.Overlay.Pixels() == FreshOverlay(opened)) << "opened: the overlays";
    }
}

}  // namespace

namespace {

// The legend and the links of every view, in every legend and at larger letters, draw only inside the
// rectangles MapDecorationAreas gives: what they change is looked for there, and taken off there.
TEST_F(MapDrawing, TheLegendAndTheLinksDrawInsideTheirRectangles) {
    for (const uint8_t view : {10, 1, 2, 3, 4, 5, 6}) {
        GameState.MapView = view;
        const std::vector<platform::TRect> areas = MapDecorationAreas(view);
        for (const double scale : {1.0, 1.5})
            for (const uint8_t legend : {0, 1, 2, 10}) {
                Settings.FontScale = scale;
                const std::string what = "view " + std::to_string(view) + ", legend " + std::to_string(legend) +
                                         ", letters " + std::to_string(scale);
                TBitmap picture;
                picture.LoadFromFile(platform::AppFolder() + "\\QLR\\SCR\\K" + std::to_string(view) + ".BMP");
                const platform::Surface before = picture.Pixels();
                std::vector<platform::TRect> drawn;
                picture.Canvas.RecordDrawing(&drawn);
                DrawStatusLegend(legend, picture.Canvas);
                if (view != 10) DrawRegionLinks(view, picture.Canvas);
                picture.Canvas.RecordDrawing(nullptr);
                for (const platform::TRect& r : drawn)
                    EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                            [&](const platform::TRect& a) { return platform::Intersect(r, a) == r; }))
                        << what << ": drawn into " << r.Left << "," << r.Top << " - " << r.Right << "," << r.Bottom;
                for (int y = 0; y < before.Height(); ++y)
                    for (int x = 0; x < before.Width(); ++x)
                        if (picture.Pixels().Raw(x, y) != before.Raw(x, y)) {
                            ASSERT_TRUE(InAny(areas, x, y)) << what << ": changed " << x << "," << y;
                        }
            }
    }
    Settings.FontScale = 1.0;
}

}  // namespace

namespace {

// The pictures show what a first drawing of the fresh picture of their view shows.
void ExpectAsTheFreshPicture(const MapPictures& pictures, uint8_t view, const std::string& what) {
    PlainMap plain(view);
    plain.Draw();
    EXPECT_TRUE(pictures.Map.Pixels() == plain.bitmap.Pixels()) << what;
    EXPECT_TRUE(pictures.Overlay.Pixels() == FreshOverlay(pictures)) << what << ": the overlays";
}

// The map drawn over a few times, closed and opened again: the opening shows what an opening of the fresh
// picture shows, whether the pictures put away serve it or not; the last drawing before the close is in
// the colouring the map opens in.
TEST_F(MapDrawing, PicturesDrawnOverBeforeTheCloseOpenAsTheFreshPicture) {
    struct Drawing {
        uint8_t colouring;
        std::function<void(uint8_t view, int country)> before;  // what changes before it
    };
    const auto none = [](uint8_t, int) {};
    static const auto stateMovesOnAt = [](int k) {
        Countries[k].PoliticalState = uint8_t((Countries[k].PoliticalState + 1) % 6);
    };
    const auto stateMovesOn = [](uint8_t, int k) { stateMovesOnAt(k); };
    // Another country fills the area of the first, and its own area is filled no more.
    const auto pointMoves = [](uint8_t view, int k) {
        int other = k + 1;
        while (view != 10 && Countries[other].Region != view) ++other;
        if (view == 10)
            Countries[other].WorldPoint = Countries[k].WorldPoint;
        else
            Countries[other].RegionPoint = Countries[k].RegionPoint;
    };
    const auto blackWar = [](uint8_t, int k) {
        Settings.StateColours[5] = platform::clBlack;
        Countries[k].PoliticalState = 5;
    };
    const auto noBlack = [](uint8_t, int) { SetDefaultColours(); };
    // The sea a country's area, the legend's letters borders in it (on the world, whose legend lies in
    // the open sea).
    const auto seaPoint = [](uint8_t view, int k) {
        if (view != 10) return;
        const TLegendPlace legend = LegendPlace(view);
        Countries[k + 3].WorldPoint = {legend.X + 40, legend.Y + 96};
    };
    struct Case {
        const char* what;
        std::vector<Drawing> drawings;  // before the close
        std::function<void(uint8_t view, int country)> whileClosed;
    } cases[] = {
        {"back in the first colouring, nothing changed", {{1, none}, {101, none}, {1, none}}, none},
        {"other colourings, a state changed while closed", {{1, none}, {2, none}, {102, none}}, stateMovesOn},
        {"a state changed between drawings", {{1, none}, {1, stateMovesOn}, {101, none}, {1, none}}, none},
        {"a country's point moved between drawings", {{1, none}, {1, pointMoves}}, none},
        {"a war in black between drawings", {{1, none}, {1, blackWar}, {1, noBlack}}, none},
        // Searched again under the letters of the legend before the last drawing, the sea loses what they
        // enclose.
        {"the legend's letters changed in a country's area",
         {{1, seaPoint}, {101, none}, {1, none}, {1, [](uint8_t, int k) { stateMovesOnAt(k + 3); }}},
         none},
    };
    for (const uint8_t view : {10, 1}) {
        for (const Case& c : cases) {
            const std::string what = "view " + std::to_string(view) + ", " + c.what;
            StartViewChanges(view);
            const int country = FirstCountryOf(view);
            MapPictures pictures;
            LoadMapPicture(pictures, view);
            for (const Drawing& d : c.drawings) {
                d.before(view, country);
                GameState.MapColouring = d.colouring;
                DrawMapPictures(pictures);
            }
            PutAwayMapPictures(pictures);
            c.whileClosed(view, country);
            MapPictures opened;
            LoadMapPicture(opened, view);
            DrawMapPictures(opened);
            ExpectAsTheFreshPicture(opened, view, what);
            PutAwayMapPictures(opened);
        }
    }
    SetDefaultColours();
}

}  // namespace
