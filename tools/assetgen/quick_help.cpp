// The quick-help pictures: a sketch of the screen that asks for help, with numbered markers and a
// legend that says what each part does. The sketch is drawn at screen size and scaled down, so its
// layout follows the screen's own coordinates.
#include <algorithm>
#include <string>
#include <vector>

#include "maps.h"
#include "model/countries.h"
#include "model/settings.h"
#include "platform/canvas.h"
#include "screen_pictures.h"
#include "screen_style.h"
#include "ui/map_layout.h"

namespace assetgen {

namespace {
using art::Surface;
using art::TColor;
using platform::TRect;
using namespace style;

// The sheet's size in its own pixels. The sketch takes x from 10 to 490 and the legend column x
// from 500 to 692, which leaves 7 pixels to the right edge.
constexpr int HelpWidth = 699, HelpHeight = 525;
constexpr int SketchLeft = 10, SketchTop = 38, SketchWidth = 480, SketchHeight = 360;
// One factor serves both axes, so SketchWidth and SketchHeight must keep the 800 by 600 shape of
// the sketches: 480 / 800 and 360 / 600 are both 0.6. With another ratio the markers would slide
// off the parts they point at vertically.
constexpr double SketchScale = double(SketchWidth) / 800;
constexpr int LegendLeft = 500, LegendWidth = 192;

constexpr TColor HelpPaper{240, 236, 222};
constexpr TColor Ink{30, 32, 40};
constexpr TColor Marker{196, 44, 40};

// One numbered explanation. It holds no number of its own: its place in the list gives it, so
// inserting an entry renumbers the ones after it.
struct Callout {
    int x, y;  // screen coordinates of the part
    const char* text;
};

// Area-averaged reduction, so the sketch's lines and captions stay smooth.
Surface Reduce(const Surface& src, int w, int h) {
    Surface out(w, h);
    // Source pixels per target pixel on each axis; 800 to 480 gives about 1.67.
    const double fx = double(src.Width()) / w, fy = double(src.Height()) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each target pixel averages the source block from x0 up to but not including x1. At a
            // factor of 1.67, x = 0 covers column 0 alone and x = 1 covers columns 1 and 2. When
            // shrinking, a block starts where its neighbour ended, so no source pixel is skipped
            // or counted twice. The max keeps a block at least one pixel wide, so n cannot be 0 in
            // the division below, even when enlarging.
            const int x0 = int(x * fx), x1 = std::max(x0 + 1, int((x + 1) * fx));
            const int y0 = int(y * fy), y1 = std::max(y0 + 1, int((y + 1) * fy));
            int r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const TColor c = src.Pixel(sx, sy);
                    r += c.R, g += c.G, b += c.B, ++n;
                }
            out.SetPixel(x, y, TColor(uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)));
        }
    return out;
}

// Sketch elements at screen size: a labelled box and a button.
void Panel(Surface& s, const TRect& r, TColor fill, const char* label = nullptr, int size = 16) {
    art::Box(s, r, fill, Ink);
    // Without a label the panel stays a plain box, as the unit cards and battle fields need. The
    // label's colour is derived from the fill, so it changes along with it.
    if (label != nullptr) {
        const art::TextStyle text{size, art::Shade(fill, -150), true};
        art::CentredText(s, (r.Left + r.Right) / 2, (r.Top + r.Bottom - art::TextHeight(text)) / 2, label, text);
    }
}
// Works as Panel does, but with one fixed face colour and a required caption.
void Button(Surface& s, const TRect& r, const char* caption, int size = 14) {
    art::Box(s, r, {200, 200, 196}, Ink);
    // The light strip along the top gives a raised look. It starts one pixel inside the rectangle
    // to leave the frame visible, and it must follow the box, whose fill would cover it.
    art::Fill(s, {r.Left + 1, r.Top + 1, r.Right - 1, r.Top + 3}, {236, 236, 232});
    const art::TextStyle text{size, Ink, true};
    art::CentredText(s, (r.Left + r.Right) / 2, (r.Top + r.Bottom - art::TextHeight(text)) / 2, caption, text);
}

// Draws a numbered disc centred on (cx, cy). HelpSheet uses it both on the sketch and in the
// legend, so the two discs of a callout look alike. It works in sheet pixels, after the reduction,
// which keeps the digits sharp.
void NumberMarker(Surface& s, int cx, int cy, int number) {
    art::Ellipse(s, {cx - 9, cy - 9, cx + 10, cy + 10}, Marker, Ink);
    const art::TextStyle text{8, art::ArtWhite, true};
    art::CentredText(s, cx + 1, cy - art::TextHeight(text) / 2, std::to_string(number), text);
}

// Puts a sheet together from a full-size sketch. The order matters: the frame's box is filled with
// paper colour, so it precedes the sketch pixels, and the markers come last to lie on top of them.
Surface HelpSheet(const std::string& title, const Surface& screen, const std::vector<Callout>& callouts,
                  const std::string& footer) {
    Surface s(HelpWidth, HelpHeight, HelpPaper);
    art::VerticalGradient(s, {0, 0, HelpWidth, 28}, {30, 44, 96}, {14, 20, 50});
    art::ShadowText(s, 10, 6, title, {11, Accent, true});
    const Surface sketch = Reduce(screen, SketchWidth, SketchHeight);
    art::Box(s, {SketchLeft - 1, SketchTop - 1, SketchLeft + SketchWidth + 1, SketchTop + SketchHeight + 1}, HelpPaper,
             Ink);
    for (int y = 0; y < SketchHeight; ++y)
        for (int x = 0; x < SketchWidth; ++x) s.SetPixel(SketchLeft + x, SketchTop + y, sketch.Pixel(x, y));

    const art::TextStyle legend{8, Ink, false};
    int y = SketchTop;
    // The legend flows downwards: y moves on by the height of each wrapped line and then by a gap
    // of 8. It is not checked against the footer, which starts at 412, so the callout texts of one
    // sheet together have to fit the 374 pixels between.
    for (size_t k = 0; k < callouts.size(); ++k) {
        const Callout& c = callouts[k];
        // Turns screen coordinates into sheet coordinates. The callout at (222, 122) gives 10 +
        // 133 and 38 + 73, so its disc is centred on (143, 111).
        NumberMarker(s, SketchLeft + int(c.x * SketchScale), SketchTop + int(c.y * SketchScale), int(k + 1));
        NumberMarker(s, LegendLeft + 9, y + 8, int(k + 1));
        // Lines start at x = 524, right of the disc, and wrap at 166 pixels, so they end by 690,
        // inside the legend column.
        for (const std::string& line : art::WrapText(c.text, legend, LegendWidth - 26)) {
            art::Text(s, LegendLeft + 24, y, line, legend);
            y += art::TextHeight(legend);
        }
        y += 8;
    }
    int fy = SketchTop + SketchHeight + 14;
    for (const std::string& line : art::WrapText(footer, {9, Ink, false}, HelpWidth - 24)) {
        art::Text(s, 12, fy, line, {9, Ink, false});
        fy += art::TextHeight({9, Ink, false}) + 2;
    }
    return s;
}

// The world map: the map, its view buttons, the information column and the escort strip.
Surface MapSketch() {
    Surface s(800, 600, {192, 192, 192});
    // The real world map, its countries filled in a few political states as the screen fills them.
    InitCountries();
    // The setup calls run before the map is planned and before Settings.StateColours is read
    // below, so this sketch does not depend on what another picture prepared.
    InitRegionLinks();
    SetDefaultColours();
    // The same plan drives the painting, the fills and the decorations, so their coordinates
    // agree.
    const MapPlan plan = PlanMap(10);
    Surface map = PaintMap(plan, BuildOwners(plan));
    platform::TCanvas fill(&map);
    for (uint8_t k : plan.countries) {
        // Picks the same sample states on every run: countries whose number leaves 3 when divided
        // by 7 get a state from 1 to 5, the others 0. Country 3 gets 1 + 3 = 4, country 10 gets 1
        // and country 24 gets 5.
        const int state = k % 7 == 3 ? 1 + k % 5 : 0;
        fill.Brush.Color = Settings.StateColours[state];
        // The fill spreads from the anchor until it meets black, so it relies on closed black
        // borders around the country. Parts that the anchor's fill does not reach need their own
        // extra points.
        fill.FloodFill(plan.anchors[k].X, plan.anchors[k].Y, platform::clBlack, platform::fsBorder);
        for (const FillPoint& e : plan.extraPoints)
            if (e.country == k) fill.FloodFill(e.at.X, e.at.Y, platform::clBlack, platform::fsBorder);
    }
    // Decorations follow the fills: drawn earlier, they could be painted over, or stop a fill
    // where they are black.
    DrawMapDecorations(plan, map);
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x) s.SetPixel(x, y, map.Pixel(x, y));
    Panel(s, {3, 4, 197, 26}, {200, 200, 196});
    Button(s, {4, 5, 68, 25}, "Standard", 9);
    Button(s, {68, 5, 132, 25}, "Detail", 9);
    Button(s, {132, 5, 196, 25}, "My Status", 9);
    for (const TRect label : {TRect{233, 130, 280, 147}, TRect{128, 233, 174, 256}, TRect{79, 396, 128, 416}})
        art::Box(s, label, {250, 240, 150}, Ink);
    Panel(s, {600, 0, 800, 552}, {50, 58, 80});
    Button(s, {734, 95, 797, 115}, "World", 11);
    Panel(s, {617, 127, 797, 238}, {170, 176, 190}, "COUNTRY", 14);
    const char* actions[] = {"TRADE", "STATION", "ALL ST.", "ESCORT", "BANK"};
    // Five buttons of height 34 at a step of 35 run from 240 to 414, just above the agency panel
    // at 415.
    for (int k = 0; k < 5; ++k) Button(s, {618, 240 + 35 * k, 732, 274 + 35 * k}, actions[k], 12);
    Button(s, {770, 245, 795, 270}, "?", 14);
    const char* game[] = {"Mission", "Statistics", "Exit", "Save"};
    for (int k = 0; k < 4; ++k) Button(s, {737, 348 + 17 * k, 797, 364 + 17 * k}, game[k], 8);
    Panel(s, {600, 415, 800, 565}, {90, 96, 120}, "AGENCY", 14);
    // Drawn after the agency panel, whose last rows, 552 to 565, it covers.
    Panel(s, {0, 552, 800, 600}, {150, 150, 150}, "ESCORT UNITS", 14);
    return s;
}

// The battle: the two blocks of fields, the headquarters, the tray and the controls.
Surface BattleSketch() {
    Surface s(800, 600, {110, 120, 100});
    for (int block = 0; block < 2; ++block)
        for (int col = 0; col < 3; ++col)
            for (int lane = 0; lane < 3; ++lane) {
                // The lowest lane of each block shifts 26 pixels towards the middle: the left
                // block's fields start at 82 instead of 56, the right block's at 420 instead of
                // 446.
                const int shift = lane == 2 ? (block == 0 ? 26 : -26) : 0;
                const int x = (block == 0 ? 56 : 446) + col * 111 + shift, y = 31 + lane * 125;
                Panel(s, {x, y, x + 74, y + 74}, block == 0 ? TColor(90, 120, 220) : TColor(220, 90, 80));
            }
    // The headquarters fit beside the outer columns: this one ends at 55, where the left fields
    // start at 56, and the other starts at 743, after the right fields end at 742.
    Panel(s, {5, 160, 55, 210}, {90, 120, 220}, "HQ", 12);
    Panel(s, {743, 160, 793, 210}, {220, 90, 80}, "HQ", 12);
    Button(s, {358, 388, 447, 437}, "FIGHT", 16);
    Button(s, {16, 448, 81, 465}, "<<", 10);
    Button(s, {81, 448, 146, 465}, ">>", 10);
    Button(s, {320, 448, 440, 465}, "Finish Deploy", 9);
    Panel(s, {17, 474, 433, 574}, {60, 64, 80});
    for (int k = 0; k < 4; ++k) Panel(s, {32 + 104 * k, 478, 106 + 104 * k, 570}, {90, 120, 220});
    Panel(s, {566, 477, 796, 587}, {50, 58, 80}, "FIELD INFO", 12);
    Panel(s, {483, 535, 565, 575}, {20, 20, 20});
    Button(s, {494, 506, 519, 533}, "?", 12);
    return s;
}

// The trade screen: categories, the market and cargo grids with their buttons, the price list.
Surface TradeSketch() {
    Surface s(800, 600, {192, 192, 192});
    const char* categories[] = {"Small Arms", "Army", "Human", "Air Force", "Mass Destr.", "Docs", "All"};
    // The seventh button ends at 83 + 450 = 533, flush with the market and cargo panels.
    for (int k = 0; k < 7; ++k) Button(s, {10 + 75 * k, 35, 83 + 75 * k, 55}, categories[k], 8);
    Panel(s, {9, 69, 533, 305}, {234, 234, 224}, "COUNTRY MARKET", 18);
    Button(s, {89, 305, 229, 330}, "BUY", 12);
    Button(s, {232, 305, 298, 330}, "BUY 5", 11);
    Button(s, {89, 337, 298, 360}, "Buy for Agency", 10);
    Button(s, {302, 305, 400, 330}, "SELL", 12);
    Button(s, {302, 336, 400, 360}, "SELL ALL", 10);
    Panel(s, {9, 375, 533, 550}, {234, 234, 224}, "YOUR CARGO", 18);
    Panel(s, {604, 180, 799, 410}, {250, 250, 250}, "PRICES", 14);
    // The dark heading band lies inside the price panel's frame and has to be drawn after the
    // panel.
    art::Fill(s, {605, 181, 798, 214}, {20, 30, 60});
    Panel(s, {560, 60, 790, 170}, {150, 156, 176}, "ITEM", 14);
    Button(s, {720, 3, 770, 23}, "CLOSE", 9);
    Button(s, {576, 523, 601, 550}, "?", 12);
    return s;
}

// The result screen: mission, the agency's figures on the right, the rows of icons and the score.
Surface ResultSketch() {
    Surface s(800, 600, {40, 36, 60});
    Panel(s, {5, 5, 330, 110}, {70, 66, 96}, "MISSION", 16);
    // Row positions and labels are matched by index, and the loop runs to 7, so both arrays must
    // change together with it. The bracketed numbers belong to the screen and are not marker
    // numbers: marker 2 explains both (1) and (2).
    const int rows[] = {25, 57, 96, 130, 230, 300, 340};
    const char* labels[] = {"IAC", "(1) Cash", "(2) Cargo", "(3) Stations", "(4) Units", "(5) Profit", "(6) Destroyed"};
    for (int k = 0; k < 7; ++k) {
        art::Text(s, 530, rows[k], labels[k], {12, k == 5 ? TColor(120, 250, 120) : TColor(250, 230, 90), true});
        art::Fill(s, {690, rows[k] + 2, 786, rows[k] + 14}, k == 0 ? TColor(200, 60, 60) : TColor(120, 220, 120));
    }
    // Each row of icons starts 5 pixels below one of the separator lines drawn next, at 145, 245,
    // 355 and 495.
    for (const int y : {150, 250, 360, 500})
        for (int k = 1; k <= 14; ++k) Panel(s, {3 + 30 * k, y, 28 + 30 * k, y + 25}, {10, 10, 10});
    art::Fill(s, {3, 145, 783, 146}, {250, 230, 90});
    art::Fill(s, {5, 245, 785, 246}, {250, 230, 90});
    art::Fill(s, {5, 355, 785, 356}, {250, 230, 90});
    art::Fill(s, {3, 495, 783, 496}, {250, 230, 90});
    art::CentredText(s, 400, 570, "SCORE = ...", {16, {250, 230, 90}, true});
    return s;
}
}  // namespace

// Pairs each file name with a function that draws its sheet. The functions capture nothing, so
// each can run alone and in any order.
std::vector<art::Picture> QuickHelpPictures() {
    return {
        art::OpaqueBmp(
            "help/QHELPmap.bmp",
            [] {
                // Callout positions are written by hand in the sketch's 800 by 600 coordinates.
                // Moving a part in MapSketch means moving its callout here too.
                return HelpSheet(
                    "QUICK HELP: THE WORLD MAP", MapSketch(),
                    {{100, 15,
                      "Standard colours the countries by their political situation, Detail adds the state "
                      "texts, My Status shows how each country sees your agency."},
                     {222, 122,
                      "On the world map, click a region's name to open its map. Arrows at a region "
                      "map's edges lead to the next region; World goes back."},
                     {300, 330, "Click near a country to travel there by cargo plane."},
                     {630, 142, "The country you are in: its flag, level and situation."},
                     {748, 296,
                      "Trade, establish or visit a station, view all stations, your escort, rob the "
                      "local bank."},
                     {724, 372, "Mission briefing, statistics, exit to the menu, save the game."},
                     {625, 440, "Your agency: cash, cargo room and the clock."},
                     {30, 576, "The units that travel with you."}},
                    "Time passes only while you travel and fight. Each new day prices change, countries fall into "
                    "disorder or war, your stations pay their profit and your enemies move. Press MORE HELP for "
                    "the whole manual.");
            }),
        art::OpaqueBmp(
            "help/QHELPcom.bmp",
            [] {
                // The texts state game rules, such as the ten turns, as plain words, so a change
                // of those rules has to be repeated here.
                return HelpSheet(
                    "QUICK HELP: THE BATTLE", BattleSketch(),
                    {{17, 474, "Your units. Scroll the tray with << and >>."},
                     {150, 190, "Drag units onto the blue fields: the front column meets the enemy first."},
                     {458, 456, "Finish Deploy when your units stand, then FIGHT plays a turn."},
                     {560, 190, "The enemy's fields."},
                     {30, 228,
                      "Headquarters: each side's strength. The battle ends when one falls, or after ten "
                      "turns."},
                     {580, 492, "Point at a field to read its unit's strengths."},
                     {470, 585, "The turn and the clock: every half turn takes five minutes."}},
                    "Every unit is strong in some kinds of battle and weak in others: lawyers win in court, tanks "
                    "in the field. Destroyed enemy units raise your score.");
            }),
        art::OpaqueBmp(
            "help/QHELPbuy.bmp",
            [] {
                // Discs stand beside the buttons rather than on them: x = 72 is left of BUY at 89,
                // and x = 414 is right of SELL's edge at 400.
                return HelpSheet(
                    "QUICK HELP: TRADE", TradeSketch(),
                    {{10, 35,
                      "Choose what the market shows: small arms, army, people for hire, aircraft, mass "
                      "destruction, documents, or all."},
                     {26, 86, "The country's market: type, name, rank, price, weight and quantity."},
                     {72, 318,
                      "BUY puts goods into your cargo plane, BUY 5 takes five; Buy for Agency hires a "
                      "unit for your forces."},
                     {414, 318, "SELL sells the selected cargo to this country, SELL ALL the whole lot."},
                     {26, 392, "Your cargo, with what you paid and what this country offers."},
                     {620, 232, "What the selected item fetches in the countries of your stations."},
                     {576, 76, "The selected item: its card and strengths."}},
                    "Buy cheap where a country produces a good and sell where it is scarce: wars and sanctions "
                    "raise prices. Your cargo planes limit what you can carry.");
            }),
        art::OpaqueBmp(
            "help/QHELPstats.bmp",
            [] {
                // The row callouts sit 16 pixels left of the labels and 6 below their top, so they
                // follow the rows array in ResultSketch. By the footer's formula, a profit of
                // 500,000, destroyed units worth 2,000,000 and three hours left on a win give 50 +
                // 20 + 15 = 85.
                return HelpSheet(
                    "QUICK HELP: RESULTS AND SCORE", ResultSketch(),
                    {{22, 22, "The mission and its objective."},
                     {514, 63, "(1) Your cash and (2) the value of your cargo."},
                     {514, 136, "(3) What your stations are worth."},
                     {514, 236, "(4) What your units are worth."},
                     {514, 306, "(5) Profit: 1 + 2 + 3 + 4 less the initial capital."},
                     {514, 346, "(6) The value of the enemy units you destroyed."},
                     {290, 578, "The score."}},
                    "SCORE = profit / 10,000 + value of destroyed units / 100,000 + the time bonus: five points "
                    "for every hour left when you win; a Quick Profit mission loses three points for every hour "
                    "it takes.");
            }),
    };
}

}  // namespace assetgen
