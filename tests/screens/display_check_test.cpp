/*
 * Plays the whole game headless on desktops of several sizes and checks when the start-up check
 * asks for full screen and what it leaves in Settings. The table test goes from menu to exit
 * through RunGame, which lets the check finish before the queued steps start. The timer test shows
 * the main form itself, so that it can look at the check's form while it is still up.
 */
#include "screens/start/display_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "model/settings.h"
#include "ui/display_mode.h"

using namespace platform;

namespace {

struct DisplayCase {
    const char* what;
    TDisplayMode desktop;
    bool refuse;                 // the system refuses full screen
    bool keepWindow;             // ./play --windowed
    std::vector<bool> switches;  // full screen asked for, then at exit
    uint8_t changed;             // DisplayModeChanged while the menu runs
};

const DisplayCase DisplayCases[] = {
    {"a larger desktop goes full screen and back at exit", {1920, 1080, 32}, false, false, {true, false}, 1},
    {"an 800 x 600 desktop of any depth is left alone", {800, 600, 16}, false, false, {}, 0},
    {"a refused switch keeps the window and the game goes on", {1280, 1024, 24}, true, false, {true}, 0},
    {"--windowed keeps the window", {1920, 1080, 32}, false, true, {}, 0},
};

}  // namespace

TEST(DisplayCheck, GoesFullScreenOnlyWhereTheDesktopIsNot800x600) {
    for (const DisplayCase& c : DisplayCases) {
        SCOPED_TRACE(c.what);
        HeadlessGame game;
        game.Headless().Desktop = c.desktop;
        game.Headless().RefuseFullScreen = c.refuse;
        KeepWindowed(c.keepWindow);
        ASSERT_TRUE(game.Start());
        // No row expects 99, so the comparison below fails if the first queued step never runs.
        uint8_t changedAtMenu = 99;
        int checksShown = 0;
        game.Steps()
            .Do([&] {
                changedAtMenu = Settings.DisplayModeChanged;
                EXPECT_TRUE(game.App().FindForm("F_MENI")->Active());
            })
            // A second activation of the menu does not check again.
            .Click("F_MENI", "sbtScore")
            .Do([&] {
                checksShown += game.App().FindForm("F0_KARA")->Visible();
                game.App().ModalStack().back()->Close();
            })
            .Click("F_MENI", "sbtEXIT");
        game.RunGame();
        // The switch is set through a free function and not through the game object, so it is put
        // back before the next row.
        KeepWindowed(false);
        EXPECT_EQ(changedAtMenu, c.changed);
        EXPECT_EQ(checksShown, 0);
        EXPECT_EQ(Settings.DisplayChecked, 1);
        EXPECT_EQ(Settings.ScreenWidth, c.desktop.Width);
        EXPECT_EQ(Settings.ScreenHeight, c.desktop.Height);
        EXPECT_EQ(Settings.ScreenBits, c.desktop.BitsPerPixel);
        EXPECT_EQ(Settings.FontScale, 1.0);
        // A refused request is recorded too: the 1280 x 1024 row expects {true} with no false at
        // exit, because there was no full screen to leave.
        EXPECT_EQ(game.Headless().FullScreenSwitches, c.switches);
        EXPECT_TRUE(game.App().Terminated());
    }
}

// The check's form is up about a second, then its timer closes it and the menu takes the input.
TEST(DisplayCheck, TheTimerClosesTheFormAfterAboutASecond) {
    HeadlessGame game;
    game.Headless().Desktop = {800, 600, 32};
    ASSERT_TRUE(game.Start());
    bool upAtHalfASecond = false;
    game.Steps().Wait(500).Do([&] { upAtHalfASecond = game.App().FindForm("F0_KARA")->Visible(); }).Wait(1000).Do([&] {
        EXPECT_FALSE(game.App().FindForm("F0_KARA")->Visible());
        EXPECT_TRUE(game.App().FindForm("F_MENI")->Active());
    });
    // RunGame would put its 1500 ms wait in front of the script, and the look at 500 ms would then
    // come after the form had closed.
    game.App().MainForm()->Show();
    game.Headless().RunScript();
    EXPECT_TRUE(upAtHalfASecond);
}
