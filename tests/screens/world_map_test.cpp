// The world map screen on a running game: its views, colourings, region links, the leave notice and
// the way back to the menu.
#include "screens/map/world_map.h"

#include <gtest/gtest.h>

#include "game_files/save_game.h"
#include "game_fixture.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/settings.h"
#include "screens/forms.h"
#include "screens/map/map_drawing.h"
#include "screens/navigator.h"
#include "screens/start/boss_strip_layout.h"
#include "screens/start/main_menu.h"
#include "screens/start/quick_help.h"
#include "ui/map_layout.h"

namespace {

class WorldMap : public GameTest {
protected:
    // The map is only queued here and opens when the test calls RunGame. The steps each test adds
    // come after it and so run with the map on the screen.
    void SetUp() override {
        GameTest::SetUp();
        SetupMission(3);
        AgencyUnits[0].UnitId = 3;
        script().Do([] { ShowWorldMap(false); });
    }
};

TEST_F(WorldMap, ViewsColouringsAndLinksChangeWhatTheMapShowsAndADialogResetsIt) {
    // The link on the map of region 1 that leads to view 5; its place is taken from the table, so
    // the click below follows it if it moves.
    const TRegionLink& toAsia = RegionLinks[1][4];
    // My Status adds 100 to the base colouring, and only once: 1 becomes 101 and stays 101 on a
    // second click. Detail sets the plain 2, and My Status then makes 102 of it.
    script()
        .Do([] {
            EXPECT_EQ(GameState.MapView, 10);
            EXPECT_EQ(GameState.MapColouring, 1);
            for (const platform::TButton& b : f_mapa->DeveloperButtons) EXPECT_FALSE(b.Visible) << b.Name;
            // The cross cursor marks a region label as clickable, which holds on the world view
            // alone.
            EXPECT_EQ(f_mapa->lbEVR.Cursor, platform::crCross);
        })
        .Click("f_mapa", "sbtMyStatus")
        .Click("f_mapa", "sbtMyStatus")
        .Do([] { EXPECT_EQ(GameState.MapColouring, 101) << "My Status stays on, added once"; })
        .Click("f_mapa", "sbtDetail")
        .Do([] { EXPECT_EQ(GameState.MapColouring, 2) << "Detail switches My Status off"; })
        .Click("f_mapa", "sbtMyStatus")
        .Do([] { EXPECT_EQ(GameState.MapColouring, 102) << "My Status keeps the base mode"; })
        .Click("f_mapa", "lbEVR")
        .Do([] {
            EXPECT_EQ(GameState.MapView, 1);
            EXPECT_EQ(f_mapa->lbEVR.Cursor, platform::crDefault) << "the region labels lose their cross";
        })
        .Click("f_mapa", "lbAZI")
        .Do([] { EXPECT_EQ(GameState.MapView, 1) << "on a region map the labels do nothing"; })
        .ClickAt("f_mapa", toAsia.X + 15, toAsia.Y)
        .Do([] { EXPECT_EQ(GameState.MapView, 5) << "a click within 15 of a link goes to its region"; })
        .Click("f_mapa", "sbtWordl")
        .Do([] { EXPECT_EQ(GameState.MapView, 10); })
        .Click("f_mapa", "lbAFR")
        .Click("f_mapa", "sbtDetail")
        .Click("f_mapa", "sbtHelp")
        .Do([] { EXPECT_EQ(F_QHELP->Tag, 1); })
        .ClickAt("F_QHELP", 300, 300)
        .Do([] {
            // The help was opened from a region map in Detail colouring, so both values had to
            // change to get here.
            EXPECT_EQ(GameState.MapView, 10) << "after a dialog the map shows the world";
            EXPECT_EQ(GameState.MapColouring, 1) << "in Standard colouring";
        });
    RunGame();
    // Checked after the run, as the requests are collected while the script clicks.
    EXPECT_FALSE(game.Sounds.Requests.empty()) << "the view buttons click";
}

TEST_F(WorldMap, WithActionsForbiddenTheNineButtonsAreOffAndTheNoticeShows) {
    script()
        .Do([] {
            // Setting the flag changes nothing on the screen by itself; UpdateCountryActions
            // carries it over to the buttons and the notice.
            GameState.ActionsAllowed = 0;
            f_mapa->UpdateCountryActions();
            EXPECT_TRUE(f_mapa->lbLEAVE.Visible);
            EXPECT_EQ(f_mapa->lbLEAVE.Caption, " Leave the country immediately! ");
            for (const platform::TSpeedButton* b :
                 {&f_mapa->sbtBUY, &f_mapa->sbtPRATNJA, &f_mapa->sbtBAZA, &f_mapa->sbtBAZEpregled, &f_mapa->sbtBANKA,
                  &f_mapa->sbtLEGALatt, &f_mapa->sbtURBANdocAtt, &f_mapa->sbtURBANminisAtt, &f_mapa->sbtARMYAtt})
                EXPECT_FALSE(b->Enabled) << b->Name;
            // Help, the world view, statistics, mission, save and menu do not depend on the flag,
            // so the player can still use them under a leave order.
            for (const platform::TSpeedButton* b : {&f_mapa->sbtHelp, &f_mapa->sbtWordl, &f_mapa->sbtStats,
                                                    &f_mapa->sbtMission, &f_mapa->sbtSave, &f_mapa->sbtMenu})
                EXPECT_TRUE(b->Enabled) << b->Name;
            GameState.ActionsAllowed = 1;
            // The same call must also undo the order, hiding the notice and turning the buttons on
            // again.
            f_mapa->UpdateCountryActions();
            EXPECT_FALSE(f_mapa->lbLEAVE.Visible);
            EXPECT_TRUE(f_mapa->sbtBANKA.Enabled);
        })
        .Click("f_mapa", "sbtMenu")
        .AnswerMessageBox("Are you sure you want to quit the game?", "No")
        .Do([] { EXPECT_TRUE(f_mapa->Visible()) << "No keeps the game"; })
        .Click("f_mapa", "sbtMenu")
        .AnswerMessageBox("Are you sure you want to quit the game?", "Yes")
        .Do([] {
            EXPECT_FALSE(f_mapa->Visible());
            EXPECT_TRUE(F_MENI->Visible());
            // SetUp put 3 here, so the 0 shows that leaving for the menu cleared the table.
            EXPECT_EQ(AgencyUnits[0].UnitId, 0) << "the game's tables are reset";
        });
    RunGame();
}

// With the developer switch the map shows where the pointer stands, each mission group's number beside its
// country on the world map and each country's number beside its flag on a region map; without it none.
TEST_F(WorldMap, TheDeveloperSwitchShowsThePointerAndTheNumbersOfGroupsAndCountries) {
    constexpr uint8_t France = 5;
    // The released map comes first and the developer one second, on the same running map, so the
    // boxes must appear through the switch alone.
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "released");
        // Copies developer, because the step runs in RunGame, when the loop's variable is gone.
        script().Do([=] {
            // The flag works the other way round from the local name: 0 turns the developer's
            // numbers on and 1 turns them off.
            Settings.ReleaseFlag = developer ? 0 : 1;
            // A group counts only with a leader. Clearing them first leaves groups 3 and 7 as the
            // only ones that can stand in France.
            for (TMissionGroup& g : MissionGroups) g.Leader = 0;
            MissionGroups[3].Leader = 27;
            MissionGroups[3].Location = France;
            MissionGroups[7].Leader = 28;
            MissionGroups[7].Location = France;
            // The numbers come in rising order with a comma between them, and a country without
            // groups gives an empty text.
            EXPECT_EQ(GroupNumbersAt(France), "3,7");
            EXPECT_EQ(GroupNumbersAt(France + 1), "");
            // Groups and settings were changed behind the map's back, so it has to be drawn again
            // before the pixels are read.
            f_mapa->DrawMap();
        });
        script().Move("f_mapa", 300, 200).Do([=, this] {
            // Comparing the white test with developer covers both passes: the pixel must be white
            // with the switch on and must not be white with it off.
            EXPECT_EQ(game.ScreenPixel(MousePositionPlace.X + 70, MousePositionPlace.Y + 11) == platform::clWhite,
                      developer)
                << "the pointer's box";
            const TMapPoint w = Countries[France].WorldPoint;
            EXPECT_EQ(game.ScreenPixel(w.X + 6, w.Y - 16) == platform::clWhite, developer) << "the groups' box";
        });
        script().Click("f_mapa", "lbEVR").Do([=, this] {
            ASSERT_EQ(GameState.MapView, 1);
            const TCountry& c = Countries[France];
            // A country may have a label place of its own; an X of 0 means it has none, and the
            // number then stands by its region point.
            const TMapPoint p = c.LabelPoint.X > 0 ? c.LabelPoint : c.RegionPoint;
            EXPECT_EQ(game.ScreenPixel(p.X + 14, p.Y + 15) == platform::clWhite, developer) << "the country's box";
        });
        // Back to the world view, where the next pass expects to find the groups' box.
        script().Click("f_mapa", "sbtWordl");
    }
    // The second pass leaves the flag at 0, so it is put back to 1 before the run ends.
    script().Do([] { Settings.ReleaseFlag = 1; });
    RunGame();
}

// The nine action buttons and the leave notice as ActionsAllowed of the running game has them.
void ExpectActionsFollowTheGame(const char* when) {
    // Only the value 1 allows actions; the notice must show exactly when the buttons are off.
    const bool allowed = GameState.ActionsAllowed == 1;
    EXPECT_EQ(f_mapa->lbLEAVE.Visible, !allowed) << when;
    for (const platform::TSpeedButton* b :
         {&f_mapa->sbtBUY, &f_mapa->sbtPRATNJA, &f_mapa->sbtBAZA, &f_mapa->sbtBAZEpregled, &f_mapa->sbtBANKA,
          &f_mapa->sbtLEGALatt, &f_mapa->sbtURBANdocAtt, &f_mapa->sbtURBANminisAtt, &f_mapa->sbtARMYAtt})
        EXPECT_EQ(b->Enabled, allowed) << when << ": " << b->Name;
}

// A leave order belongs to its game: the next new game may act from its first showing of the map, and a
// game saved under the order comes back under it, whatever the map showed before the load.
TEST_F(WorldMap, ALeaveOrderEndsWithItsGameAndComesBackWithItsSave) {
    // Calling this only queues the clicks, so it can be placed between other steps while the
    // script is being built.
    const auto exitToMenu = [this] {
        script().Click("f_mapa", "sbtMenu").AnswerMessageBox("Are you sure you want to quit the game?", "Yes");
    };
    // The order is given and saved in one step, so the file holds ActionsAllowed as 0. The map is
    // also left in its forbidden state, which the next new game must not inherit.
    script().Do([] {
        GameState.ActionsAllowed = 0;
        f_mapa->UpdateCountryActions();
        ASSERT_TRUE(SaveGame(SaveFolder() + "\\leaving").IsDone());
        ExpectActionsFollowTheGame("told to leave");
        // Makes sure the notice was really up before the game is left; without it the later check
        // of a fresh map would prove little.
        ASSERT_TRUE(f_mapa->lbLEAVE.Visible);
    });
    exitToMenu();
    // The place of the first portrait, asked from the layout; the click goes 50 pixels inside its
    // corner.
    const platform::TPoint portrait = PortraitPlace(1);
    script()
        .Click("F_MENI", "sbtNEW")
        .Click("F_SCEN", "btSELECT")
        .ClickAt("F_igrac", portrait.X + 50, portrait.Y + 50)
        .Click("F_igrac", "sbtIzabraoIgraca")
        .ClickAt("F_misija", 400, 300)
        .Do([] {
            // Asserted before the buttons are looked at, since comparing them with the flag says
            // nothing unless the new game has set the flag to 1.
            ASSERT_TRUE(f_mapa->Visible());
            ASSERT_EQ(GameState.ActionsAllowed, 1);
            ExpectActionsFollowTheGame("the next new game");
            EXPECT_TRUE(f_mapa->sbtBUY.Enabled);
        });
    // The map last showed an allowed game, so the load that follows has to turn the buttons off
    // again by itself.
    exitToMenu();
    script()
        .Click("F_MENI", "sbtLOAD")
        .AnswerFileDialog("leaving.sav")
        .Do([] {
            // Loading must end on the map as the topmost form, not on the menu it was started
            // from.
            ASSERT_EQ(platform::App().ModalStack().back()->Name, "f_mapa");
            ASSERT_EQ(GameState.ActionsAllowed, 0);
            ExpectActionsFollowTheGame("the game loaded");
            // A fixed value beside the comparison with the flag, so the check does not rest on the
            // helper alone.
            EXPECT_FALSE(f_mapa->sbtBANKA.Enabled);
        })
        .Click("f_mapa", "sbtStats")
        .Click("F_pobeda", "btClose")
        .Do([] { ExpectActionsFollowTheGame("back from the statistics"); })
        .Do([] { platform::App().ModalStack().back()->Close(); });
    // The last queued step closes the topmost form, so that the map's loop can end and this call
    // can return.
    RunGame();
}

}  // namespace
