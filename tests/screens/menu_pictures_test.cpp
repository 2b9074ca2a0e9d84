/*
 * Checks the start menu from two sides: tables of cases ask plain functions for places, units and
 * help pictures, and two tests on GameTest run the game and read pixels of what it drew. The pixel
 * tests compare with the background bitmap or look for a colour, so they show that something was
 * drawn at a place, not which picture it was.
 */
#include <gtest/gtest.h>

#include <set>

#include "game_fixture.h"
#include "model/units.h"
#include "platform/bitmap.h"
#include "platform_base/paths.h"
#include "screens/start/main_menu.h"
#include "screens/start/quick_help.h"

using namespace platform;

// Numbers start at 1 and fill a column of three before the next: picture 6 is in column (6 - 1) /
// 3 = 1 and row (6 - 1) % 3 = 2, at 477 + 53 = 530 and 140 + 106 = 246.
TEST(MenuGallery, NineUnitsColumnByColumnAtAPitchOf53) {
    const struct {
        int k;
        TPoint at;
    } cases[] = {{1, {477, 140}}, {2, {477, 193}}, {3, {477, 246}}, {4, {530, 140}}, {6, {530, 246}}, {9, {583, 246}}};
    for (const auto& c : cases) EXPECT_EQ(MenuGalleryPlace(477, 140, c.k), c.at) << c.k;
}

TEST(UnitStrip, EachBoxTakesTheFirstUnitWithAPictureFromItsNumberOn) {
    const uint16_t last = 592;
    const struct {
        const char* what;
        std::set<uint16_t> missing;
        int box;
        uint16_t unit;
    } cases[] = {
        {"box 0 starts at unit 50", {}, 0, 50},
        {"box 3 starts at unit 86", {}, 3, 86},
        {"a missing picture moves the box on to the next unit", {50}, 0, 51},
        {"several missing pictures", {50, 51, 52}, 0, 53},
        {"the search runs past the next box's start", {62, 63}, 1, 64},
        {"box 40 starts at unit 530", {}, 40, 530},
        {"no picture up to the last unit: the box stays out", {590, 591, 592}, 45, 0},
    };
    // Entry 0's Id gets the same limit as the lookup below, so the catalogue and the pictures
    // agree on where the units end.
    UnitCatalogue[0].Id = last;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Units from 590 on have no picture in the last case; 45 * 12 + 50 = 590.
        EXPECT_EQ(StripUnit(c.box, [&](uint16_t id) { return id <= last && !c.missing.contains(id); }), c.unit);
    }
}

TEST(QuickHelp, EachTagHasItsColourAndPicture) {
    const struct {
        int32_t tag;
        TColor background;
        const char* file;
    } cases[] = {
        {1, clNavy, "\\HELP\\QHELPmap.bmp"},
        {2, clYellow, "\\HELP\\QHELPcom.bmp"},
        {3, clNavy, "\\HELP\\QHELPbuy.bmp"},
        {4, clYellow, "\\HELP\\QHELPstats.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const QuickHelpPicture help = QuickHelpFor(c.tag);
        EXPECT_EQ(help.background, c.background);
        ASSERT_NE(help.file, nullptr);
        EXPECT_STREQ(help.file, c.file);
    }
    EXPECT_EQ(QuickHelpFor(0).file, nullptr);
    EXPECT_EQ(QuickHelpFor(5).file, nullptr);
}

using MenuPicture = GameTest;

// The menu as the player sees it: the strip's black boxes along the bottom, the version in red at the
// top right, the gallery's pictures over the background.
TEST_F(MenuPicture, TheStripTheVersionAndTheGalleryAreDrawn) {
    RunGame();
    TBitmap background;
    background.LoadFromFile(AppFolder() + "\\QLR\\SCR\\FULL\\paris.bmp");
    const Surface screen = App().ComposeScreen();
    // Counts the pixels of a 25 by 25 square that differ from the background at the same place.
    // The most possible is 625, so a limit of 400 leaves room for pixels that happen to match.
    auto changedIn = [&](int left, int top) {
        int changed = 0;
        for (int x = left; x < left + 25; ++x)
            for (int y = top; y < top + 25; ++y) changed += screen.Pixel(x, y) != background.Pixels().Pixel(x, y);
        return changed;
    };
    for (int box : {0, 15, 28}) EXPECT_GT(changedIn(27 * box + 2, 560), 400) << "strip box " << box;
    int red = 0;
    for (int x = 670; x < 790; ++x)
        for (int y = 3; y < 18; ++y) red += screen.Pixel(x, y) == clRed;
    EXPECT_GT(red, 30) << "the version text";
    EXPECT_GT(changedIn(477, 140), 400) << "the gallery's first picture";
}

using QuickHelpForm = GameTest;

TEST_F(QuickHelpForm, PaintsItsTagsColourAndClosesOnAClick) {
    bool painted = false;
    // These steps are queued here and run inside RunGame. The tag is set before ShowModal because
    // it chooses the colour, and the form stays up for the later steps until the last click closes
    // it.
    script()
        .Do([&] {
            TForm& help = *App().FindForm("F_QHELP");
            help.Tag = 2;
            help.ShowModal();
        })
        .Do([&] {
            TForm& help = *App().FindForm("F_QHELP");
            // The frame left of the picture at (3, 3) shows the form's colour.
            EXPECT_EQ(help.Pixels().Pixel(1, 300), clYellow);
            EXPECT_NE(help.Pixels().Pixel(100, 100), clYellow);
            painted = true;
        })
        .Click("F_QHELP", "sbtMoreHelp")
        .ClickAt("F_QHELP", 300, 300);
    RunGame();
    // Without this flag, a second step that never ran would leave its pixel checks unnoticed.
    EXPECT_TRUE(painted);
    EXPECT_FALSE(App().FindForm("F_QHELP")->Visible());
    ASSERT_EQ(game.Shell.Calls.size(), 1u);
    EXPECT_NE(game.Shell.Calls[0][1].find("help.htm"), std::string::npos);
}
