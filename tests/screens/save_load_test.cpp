// Saving from the map and loading from the menu through the dialogs, as a player does it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game_files/played_game.h"
#include "game_files/save_game.h"
#include "game_fixture.h"
#include "model/game_clock.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform_base/paths.h"
#include "screens/navigator.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

TFileDialogForm& Dialog() { return dynamic_cast<TFileDialogForm&>(*App().ModalStack().back()); }

// A step that answers the box on top with the button of that caption.
std::function<void()> Answer(const char* button) {
    return [button] { EXPECT_TRUE(dynamic_cast<TMessageBoxForm&>(*App().ModalStack().back()).Answer(button)); };
}

class SaveAndLoad : public GameTest {
protected:
    // A game in play: a mission set up as the new-game screens do it, then play in every saved table.
    void PlayAGame() {
        StartMission(3);
        PlaySomeDays();
        GameState.MissionResult = MissionResultRunning;
        GameState.CurrentCountry = 12;
        // The world view in its first colouring, as every activation of the map shows it.
        GameState.MapView = 10;
        GameState.MapColouring = 1;
        AdvanceClock(1, 3, 25);
    }
    fs::path Saves() const { return game.Folder() / "SAVE"; }
};

TEST_F(SaveAndLoad, APlayedGameSavedFromTheMapComesBackThroughTheMenu) {
    fs::remove_all(Saves());  // the first save makes the folder
    PlayAGame();
    const std::vector<uint8_t> played = EncodeSavedGame();
    const std::string proposal = ProposedSaveName();
    std::string proposed;
    script()
        .Do([] {
            App().FindForm("F_MENI")->Hide();
            ShowWorldMap(false);
        })
        .Click("f_mapa", "sbtSave")
        .Do([&] { proposed = Dialog().NameEdit.Text; })
        .AnswerFileDialog("Played Game")
        .Do([&] { ASSERT_TRUE(fs::exists(Saves() / "played game.sav")); })
        .Click("f_mapa", "sbtMenu")
        .Do(Answer("Yes"));
    RunGame();
    EXPECT_EQ(proposed, proposal);
    ASSERT_TRUE(App().FindForm("F_MENI")->Visible());
    ASSERT_NE(EncodeSavedGame(), played) << "the game was left for the menu";
    bool mapShown = false;
    std::vector<std::string> listed;
    script()
        .Click("F_MENI", "sbtLOAD")
        .Do([&] {
            for (size_t i = 0; i < Dialog().Files.Items.size(); ++i) listed.push_back(Dialog().FileOfLine(i));
        })
        .AnswerFileDialog("played game.sav")
        .Do([&] {
            EXPECT_EQ(App().ModalStack().back()->Name, "f_mapa");
            EXPECT_EQ(EncodeSavedGame(), played) << "every saved table is back";
            EXPECT_EQ(GameState.LoadedFromFile, 1);
            EXPECT_GT(CountryMarket[0].Id, 0) << "the market of country 12 is built";
            mapShown = true;
            // Played on: a journey, then its new day.
            AdvanceClock(0, 23, 0);
            EXPECT_EQ(GameState.DaysAdvanced, 1);
            App().ModalStack().back()->Close();
        });
    RunGame();
    EXPECT_TRUE(mapShown);
    EXPECT_EQ(listed, std::vector<std::string>{"played game.sav"});
}

TEST_F(SaveAndLoad, BadNamesAreRefusedAndAReplacementIsAskedFirst) {
    PlayAGame();
    fs::create_directories(Saves());
    { std::ofstream(Saves() / "kept.sav") << "an older save"; }
    script()
        .Do([] { SaveGameFromMap(); })
        .AnswerFileDialog("../outside")
        .Do(Answer("OK"))
        .AnswerFileDialog(std::string(SaveNameLimit + 1, 'x'))
        .Do(Answer("OK"))
        .AnswerFileDialog("KEPT")
        .Do(Answer("No"))
        .CancelFileDialog();
    RunGame();
    ASSERT_EQ(App().BoxLog.size(), 3u);
    EXPECT_NE(App().BoxLog[0].Text.find("without a folder"), std::string::npos) << App().BoxLog[0].Text;
    EXPECT_NE(App().BoxLog[1].Text.find("too long"), std::string::npos) << App().BoxLog[1].Text;
    EXPECT_EQ(App().BoxLog[2].Buttons, TBoxButtons::YesNo);
    EXPECT_NE(App().BoxLog[2].Text.find("kept.sav"), std::string::npos) << App().BoxLog[2].Text;
    EXPECT_FALSE(fs::exists(game.Folder() / "outside.sav"));
    EXPECT_EQ(std::distance(fs::directory_iterator(Saves()), fs::directory_iterator()), 1) << "nothing written";

    script().Do([] { SaveGameFromMap(); }).AnswerFileDialog("Kept").Do(Answer("Yes"));
    RunGame();
    EXPECT_EQ(fs::file_size(Saves() / "kept.sav"), EncodeSavedGame().size());
}

TEST_F(SaveAndLoad, ARefusedFileIsToldAndAnotherCanBePicked) {
    fs::create_directories(Saves());
    PlayAGame();
    ASSERT_TRUE(SaveGame(AppFolder() + "\\SAVE\\good").IsDone());
    const std::vector<uint8_t> saved = EncodeSavedGame();
    ReturnToMainMenu();
    const std::vector<uint8_t> menu = EncodeSavedGame();
    { std::ofstream(Saves() / "cut.sav") << "half a game"; }
    std::string boxText;
    script()
        .Click("F_MENI", "sbtLOAD")
        .AnswerFileDialog("cut.sav")
        .Do([&] {
            boxText = dynamic_cast<TMessageBoxForm&>(*App().ModalStack().back()).Text();
            EXPECT_EQ(EncodeSavedGame(), menu) << "every table as it was";
        })
        .Do(Answer("OK"))
        .AnswerFileDialog("good.sav")
        .Do([&] {
            EXPECT_EQ(EncodeSavedGame(), saved);
            App().ModalStack().back()->Close();
        });
    RunGame();
    EXPECT_NE(boxText.find("cut.sav"), std::string::npos) << boxText;
    EXPECT_TRUE(App().FindForm("F_MENI")->Visible());
}

}  // namespace
