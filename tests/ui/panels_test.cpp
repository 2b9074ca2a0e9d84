/*
 * Draws the agency, country and unit panels into bitmaps in memory and checks chosen pixels or
 * whole surfaces. The panels read much of what they show from the shared GameState and
 * AgencyUnits, so a test sets those first, draws, and then looks at the canvas. The tests of pure
 * arithmetic and of the segment bar need no world, while the others share a fixture that builds
 * the tables and picture files.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing_world.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/units.h"
#include "platform/bitmap.h"
#include "platform/headless_app.h"
#include "platform/picture_io.h"
#include "platform/pixel_art.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "ui/agency_panel.h"
#include "ui/country_panels.h"
#include "ui/data_pictures.h"
#include "ui/panel_shapes.h"
#include "ui/unit_panels.h"

namespace {

using platform::TColor;

// The length is 120 * free / total, rounded with halves going to the even number and then held to
// 0..120. With 3 of 240 that is 1.5, giving 2; 2500 of 1000 would be 300 and is held to 120; a
// total of zero or less gives 0.
TEST(FreeCargoBar, ShareOfTheRoomHeldToTheBar) {
    struct Case {
        int32_t freeCargo, totalCargo;
        int length;
    };
    const Case cases[] = {
        {500, 1000, 60},                                     // half the room free
        {1000, 1000, 120},                                   // all of it
        {1, 240, 0},                                         // 0.5 goes to the even neighbour
        {3, 240, 2},                                         // 1.5 too
        {0, 0, 0},                                           // no cargo plane travels: no room to share
        {-300, 0, 0},      {500, -100, 0}, {-300, 1000, 0},  // overloaded after a battle
        {2500, 1000, 120},                                   // more free than the room: the whole bar, never past it
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreeCargoBarLength(c.freeCargo, c.totalCargo), c.length)
            << c.freeCargo << " kg free of " << c.totalCargo;
}

// The constructor's body runs once world is built, so the type lookup that fills slot 0, the boss,
// searches a filled catalogue.
class PanelTest : public ::testing::Test {
protected:
    PanelTest() : world({21}), screen(800, 600) { AgencyUnits[0].UnitId = FirstUnitOfType(21); }
    DrawingWorld world;
    platform::TBitmap screen;
};

TEST_F(PanelTest, TransportPanelFreeCargoBar) {
    struct Case {
        int32_t freeCargo, totalCargo;
        // Half the room free is 60 pixels, so the last green column is 615 + 60 - 1 = 674; a full
        // bar ends at 734.
        int greenUpTo;  // the last green column of the bar, -1 for none
    };
    // The bar runs from x 615 for 120 pixels at y 572 .. 579 of the panel at (600, 415).
    const Case cases[] = {{500, 1000, 674}, {0, 0, -1}, {-8800, 1000, -1}, {1000, 1000, 734}};
    for (const Case& c : cases) {
        GameState.FreeCargo = c.freeCargo;
        GameState.TotalCargo = c.totalCargo;
        DrawTransportPanel(screen.Canvas, 600, 415);
        // The first and last columns of the bar, and the two on either side of the half-way change
        // of colour.
        for (const int x : {615, 674, 675, 734}) {
            const TColor want = x <= c.greenUpTo ? platform::clGreen : platform::clRed;
            EXPECT_EQ(screen.Canvas.Pixel(x, 575), want) << c.freeCargo << " of " << c.totalCargo << " kg at x " << x
                                                         << ": found " << ColourText(screen.Canvas.Pixel(x, 575));
        }
        EXPECT_NE(screen.Canvas.Pixel(735, 575), platform::clRed) << "the bar ends after 120 pixels";
    }
}

TEST_F(PanelTest, StatusBoxesInTheColoursOfStateAndStanding) {
    // Kind 0 reads the value as a state and kind 1 as a signed standing, which travels in a
    // uint8_t: -34 is passed as 222. The standings sit on both sides of the two limits, -34
    // against -33 and 33 against 34.
    struct Case {
        uint8_t value, kind;
        TColor fill;
    };
    const Case cases[] = {
        {0, 0, {0, 128, 0}},                 // Normal
        {2, 0, {192, 192, 192}},             // Sanctions
        {5, 0, {255, 0, 0}},                 // War
        {uint8_t(-34), 1, {65, 65, 65}},     // State Enemy
        {uint8_t(-33), 1, {147, 147, 147}},  // Neutral
        {33, 1, {147, 147, 147}},
        {34, 1, {224, 224, 224}},  // Ally
    };
    for (const Case& c : cases) {
        // Teal is none of the expected fills, so a font or brush colour that was not put back
        // shows up in the checks below.
        screen.Canvas.Font.Color = platform::clTeal;
        screen.Canvas.Brush.Color = platform::clTeal;
        DrawTextPanel(c.value, screen.Canvas, 20, 100, c.kind);
        DrawStatusBadge(9, c.value, screen.Canvas, 200, 100, c.kind);
        // The corners lie clear of the centred text.
        EXPECT_EQ(screen.Canvas.Pixel(20, 111), c.fill)
            << "box of value " << int(int8_t(c.value)) << " kind " << int(c.kind);
        // The box starts at x 20 and is 80 wide, so 99 is its last column and 100 the first one
        // outside.
        EXPECT_EQ(screen.Canvas.Pixel(99, 100), c.fill);
        EXPECT_EQ(screen.Canvas.Pixel(100, 100), platform::clWhite) << "the box is 80 wide";
        EXPECT_EQ(screen.Canvas.Pixel(369, 111), c.fill) << "badge of value " << int(int8_t(c.value));
        EXPECT_EQ(screen.Canvas.Pixel(371, 113), platform::clBlack) << "the badge's shadow";
        EXPECT_EQ(screen.Canvas.Font.Color, platform::clTeal) << "the box leaves the canvas's font as it was";
        EXPECT_EQ(screen.Canvas.Brush.Color, platform::clTeal);
    }
}

TEST_F(PanelTest, StatusStripAtItsPlaceInTheAgencyPanel) {
    GameState.Day = 7;
    GameState.Hour = 9;
    GameState.Minute = 30;
    // The second drawing needs a bitmap of its own: on a shared one it would cover the first, and
    // a wrong place could not be told from a right one.
    platform::TBitmap other(800, 600);
    DrawStatusStrip(0, 1, 1, screen.Canvas);
    DrawStatusStrip(715, 490, 1, other.Canvas);
    EXPECT_EQ(screen.Pixels(), other.Pixels()) << "(0, 1) stands for (715, 490)";
    EXPECT_EQ(screen.Canvas.Pixel(715 + 8, 490 + 31), platform::clBlack) << "the numbers' black field";
}

TEST_F(PanelTest, AMissingFramePictureIsReportedOncePerShowing) {
    HeadlessApp h;
    const std::string frame = platform::AppFolder() + "\\QLR\\SCR\\LABEL\\RAMme.BMP";
    std::filesystem::remove(platform::ResolvePath(frame));
    // The listing of the folder is kept, so it has to be dropped for the removal of the file to be
    // noticed.
    platform::ForgetFolderListings();
    std::string text;
    try {
        // The expected text is taken from a real failed read, because the scripted answer has to
        // name the same message the panel reports.
        platform::ReadPictureFile(frame);
    } catch (const platform::FileError& e) {
        text = e.what();
    }
    const auto paint = [&] { DrawTransportPanel(screen.Canvas, 600, 415); };
    // Four paints run in two showings. The first paint after each NewPictureShowing opens a box
    // that the script must answer; the two paints between have no answer scripted, as none may
    // open a box.
    h.script()
        .Do([&] {
            NewPictureShowing();
            paint();
        })
        .AnswerMessageBox(text, "OK")
        .Do(paint)
        .Do(paint)
        .Do([&] {
            NewPictureShowing();
            paint();
        })
        .AnswerMessageBox(text, "OK");
    h.RunScript();
    EXPECT_EQ(h.app->BoxLog.size(), 2u) << "one box for each of the two showings, none for the paints between";
    EXPECT_EQ(screen.Canvas.Pixel(615, 575), platform::clRed) << "the rest of the panel is drawn all the same";
}

TEST_F(PanelTest, StrengthBoxShowsTheMaximaWhileTheBossHasNoStrengths) {
    const uint16_t boss = FirstUnitOfType(21);
    // Each call draws into a new bitmap, so nothing of an earlier box can make two results look
    // alike.
    const auto draw = [&](std::array<uint8_t, 6> strengths) {
        AgencyUnits[0].Strengths = strengths;
        platform::TBitmap box(100, 47);
        DrawStrengthBox(0, 0, boss, box.Canvas);
        return box.Pixels();
    };
    const std::array<uint8_t, 6>& maxima = UnitCatalogue[boss].Strengths;
    const platform::Surface atMaxima = draw(maxima);
    EXPECT_EQ(draw({0, 0, 0, 0, 0, 0}), atMaxima) << "no strengths at all: the catalogue's are shown";
    // One point in a single place is enough to leave the fallback: the box then shows 0, 0, 0, 1,
    // 0, 0 and not the catalogue's numbers.
    EXPECT_NE(draw({0, 0, 0, 1, 0, 0}), atMaxima) << "a boss down to one army point shows it";
}

TEST(SegmentBar, SegmentsOverTheirShadowAndNothingForNone) {
    using pixel_art::FromText;
    using pixel_art::ToText;
    platform::Surface s = FromText({"..........", "..........", "..........", "..........", ".........."});
    platform::TCanvas canvas(&s);
    canvas.Brush.Color = platform::clBlue;
    canvas.Pen.Color = platform::clGreen;
    // A count of 0 must leave the surface untouched; the next call draws on the same surface and
    // relies on that.
    DrawSegmentBar(1, 1, 2, 2, 1, 0, platform::clRed, canvas);
    EXPECT_EQ(ToText(s), ToText(FromText({"..........", "..........", "..........", "..........", ".........."})));
    DrawSegmentBar(1, 1, 2, 2, 1, 3, platform::clRed, canvas);
    // Segments two wide with a gap of one start at x 1, 4 and 7. The black shadow lies one pixel
    // right and below, so it fills the gaps on the second row and stands alone on the third.
    EXPECT_EQ(ToText(s),
              (std::vector<std::string>{"..........", ".rr.rr.rr.", ".rr#rr#rr#", "..##.##.##", ".........."}));
    EXPECT_EQ(canvas.Brush.Color, platform::clBlue) << "the brush is given back";
    EXPECT_EQ(canvas.Pen.Color, platform::clGreen);
}

}  // namespace
