// A new game as the player starts it: the mission list, a mission's choice, the boss and the names,
// the briefing and the world map, for missions of every goal type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "model/units.h"
#include "names_on_disk.h"
#include "platform/backend.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/start/boss_character.h"
#include "screens/start/boss_strip_layout.h"
#include "screens/start/mission_briefing.h"
#include "screens/start/mission_choice.h"
#include "screens/start/mission_panel_layout.h"

using platform::TForm;

namespace {

TForm& Form(const char* name) { return *platform::App().FindForm(name); }

// Pure yellow pixels in a band of the screen: the briefing's shadowed text is drawn in them.
int YellowPixels(HeadlessGame& game, int top, int bottom) {
    const platform::Surface& screen = game.App().ComposeScreen();
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 800; ++x) n += screen.Pixel(x, y) == platform::clYellow;
    return n;
}

struct NewGameCase {
    uint8_t mission;
    // The goal the case gives the mission: the catalogue holds only three of the seven types.
    uint8_t type;
    uint16_t target, amount;
    int slides;     // presses of ">>" before the choice
    int portrait;   // 1..5 on the strip as it then stands
    bool briefing;  // the key of type and variant has briefing lines
};

// Queues the player's way from the menu through the new game onto the map, checking each screen.
void PlayNewGame(HeadlessGame& game, const NewGameCase& c) {
    const TMission* m = &Missions[c.mission];
    const uint16_t boss = uint16_t(c.slides + c.portrait);
    game.Steps()
        .Click("F_MENI", "sbtNEW")
        .Do([=, &game] {
            EXPECT_TRUE(F_SCEN->Visible());
            EXPECT_FALSE(Form("F_MENI").Visible()) << "the menu is hidden while a new game is chosen";
            EXPECT_EQ(F_SCEN->SelectedMission, 1);
            ASSERT_EQ(F_SCEN->DGsc1.RowCount(), 32);
            EXPECT_EQ(F_SCEN->DGsc1.Cell(2, c.mission), m->Name.str());
            EXPECT_EQ(F_SCEN->DGsc1.Cell(3, c.mission), MissionTypeName(m->MissionType));
        })
        .SelectGridRow("F_SCEN", "DGsc1", c.mission)
        .Do([=, &game] {
            EXPECT_EQ(F_SCEN->SelectedMission, c.mission);
            // The start units' cards stand where the layout puts them, each blue on its left edge.
            const MissionPanelLayout layout = LayOutMissionPanel(*m);
            ASSERT_FALSE(layout.Cards.empty());
            for (const PanelCard& card : layout.Cards) {
                EXPECT_EQ(game.ScreenPixel(PanelLeft + card.X, PanelTop + card.Y + 30), platform::clBlue)
                    << "card of unit " << card.UnitId;
            }
            // A target's card is the enemy's, red, under its caption at the panel's right.
            EXPECT_EQ(game.ScreenPixel(PanelLeft + 336, PanelTop + 41 + 30) == platform::clRed,
                      c.type == MissionFindAndDestroy);
        })
        .Click("F_SCEN", "btSELECT")
        .Do([=, &game] {
            EXPECT_FALSE(F_SCEN->Visible());
            EXPECT_TRUE(F_igrac->Visible());
            EXPECT_EQ(GameState.MissionNumber, c.mission);
            EXPECT_EQ(GameState.MissionName, m->Name);
            EXPECT_EQ(GameState.Cash, int32_t(m->StartCash) * 1000);
            EXPECT_EQ(GameState.MissionType, c.type);
            EXPECT_EQ(GameState.GoalTarget, c.target);
            EXPECT_EQ(GameState.GoalAmount, c.amount);
            EXPECT_EQ(GameState.TimeLimit, m->TimeLimit);
            EXPECT_EQ(AgencyUnits[0].UnitId, 0) << "no boss before the boss screen";
            EXPECT_EQ(F_igrac->edIMEigraca.Text, "John Smith");
            EXPECT_EQ(F_igrac->edIMEfirme.Text, "Blue Eagle Inc.");
        });
    for (int i = 0; i < c.slides; ++i) game.Steps().Click("F_igrac", "sbtDesno");
    const platform::TPoint portrait = PortraitPlace(c.portrait);
    game.Steps()
        .ClickAt("F_igrac", portrait.X + 50, portrait.Y + 50)
        .Do([=, &game] {
            EXPECT_EQ(F_igrac->FirstCharacter, c.slides);
            EXPECT_EQ(F_igrac->CharacterList[F_igrac->ChosenCharacter], boss);
            EXPECT_EQ(game.ScreenPixel(CardPanelLeft + 80, CardPanelTop + 48 + 30), platform::clBlue)
                << "the chosen character's card";
        })
        // The player's name typed over the stored one; what has no Windows-1252 letter is left out.
        .Click("F_igrac", "edIMEigraca")
        .Key(platform::VK_END);
    for (int i = 0; i < 18; ++i) game.Steps().Key(platform::VK_BACK);
    game.Steps()
        .Type("Zo\u00eb \u00c5ngstr\u00f6m \u65e5\u672c")
        .SelectComboItem("F_igrac", "cnIMEkompanije", 3)
        .Do([=, &game] { EXPECT_EQ(F_igrac->edIMEfirme.Text, "MI-7 Inc."); })
        .Click("F_igrac", "sbtIzabraoIgraca")
        .Do([=, &game] {
            EXPECT_TRUE(F_misija->Visible());
            ASSERT_FALSE(game.App().ModalStack().empty());
            EXPECT_EQ(game.App().ModalStack().back(), static_cast<TForm*>(F_misija));
            EXPECT_EQ(AgencyUnits[0].UnitId, boss) << "the chosen character is the boss in slot 0";
            EXPECT_EQ(AgencyUnits[0].StationCountry, 0);
            EXPECT_EQ(GameState.PlayerName, "Zo\xEB \xC5ngstr\xF6m ");
            EXPECT_EQ(GameState.AgencyName, "MI-7 Inc.");
            // Lines 1..8 of the briefing stand at y 310..494 in yellow over their shadow.
            EXPECT_EQ(YellowPixels(game, 310, 494) > 0, c.briefing) << "briefing key " << int(c.type) * 100;
            EXPECT_GT(YellowPixels(game, 18, 34), 0) << "the mission's name under \"Mission:\"";
            EXPECT_EQ(game.ScreenPixel(240, 45 + 30) == platform::clRed, c.type == MissionFindAndDestroy)
                << "the target's card";
        })
        .ClickAt("F_misija", 400, 300);
}

TEST(NewGame, FromTheMenuThroughMissionBossNamesAndBriefingOntoTheMap) {
    const NewGameCase cases[] = {
        {3, MissionQuickProfit, 0, 3300, 0, 1, true},   {2, MissionFindAndDestroy, 27, 1, 1, 5, true},
        {29, MissionFindAndDestroy, 28, 1, 8, 5, true}, {1, MissionMakeProfit, 0, 0, 2, 3, true},
        {15, MissionEstablishBase, 2, 3, 0, 2, false},  {12, MissionRobBank, 29, 0, 3, 4, false},
        {21, MissionFindAndRescue, 30, 0, 0, 4, false}, {22, MissionOverthrowGovernment, 29, 0, 5, 1, true},
    };
    for (const NewGameCase& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + ", goal type " + std::to_string(c.type));
        HeadlessGame game;
        ASSERT_TRUE(game.Start());
        TMission& m = Missions[c.mission];
        m.MissionType = c.type;
        m.GoalTarget = c.target;
        m.GoalAmount = c.amount;
        PlayNewGame(game, c);
        game.RunGame();

        EXPECT_TRUE(Form("f_mapa").Visible()) << "the map follows the briefing";
        EXPECT_FALSE(F_igrac->Visible());
        EXPECT_FALSE(F_misija->Visible());
        EXPECT_TRUE(game.App().ModalStack().empty());
        const StoredNames stored = NamesOnDisk(game.Folder());
        EXPECT_EQ(stored.PlayerName, "Zo\xEB \xC5ngstr\xF6m ");
        EXPECT_EQ(stored.AgencyName, "MI-7 Inc.");
        EXPECT_TRUE(game.App().BoxLog.empty()) << game.App().BoxLog.front().Text;
    }
}

}  // namespace
