// Saving from the map and loading from the menu through the dialogs, as a player does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

#include "game_files/played_game.h"
#include "game_files/save_game.h"
#include "game_fixture.h"
#include "model/agency.h"
#include "model/combat_setup.h"
#include "model/countries.h"
#include "model/game_clock.h"
#include "model/missions.h"
#include "model/stations.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform_base/paths.h"
#include "screens/battle/encounter.h"
#include "screens/forms.h"
#include "screens/map/daily_report.h"
#include "screens/map/flight.h"
#include "screens/map/travel.h"
#include "screens/navigator.h"

using namespace platform;

namespace {

namespace fs = std::filesystem;

// Where the played game, standing in Portugal, travels to: Yugoslavia.
constexpr uint8_t Destination = 15;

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

    // The journey played after the load: to a friendly country at peace, nobody about (no group
    // leader, no station to attack, the easiest level), leaving at 23:00 so the flight ends the day.
    static void QuietJourneyAhead() {
        GameState.Difficulty = 0;
        GameState.Hour = 23;
        GameState.Minute = 0;
        for (TMissionGroup& group : MissionGroups) group.Leader = 0;
        for (uint8_t slot = 1; slot <= StationSlotCount; ++slot)
            if (Stations[slot].Type != 0) FreeStation(slot);
        Countries[Destination].PoliticalState = StateNormal;
        Countries[Destination].Attitude = 60;
    }
};

// What playing on must change or keep.
struct PlayState {
    int64_t Clock = 0;  // minutes
    uint16_t Day = 0;
    uint8_t Country = 0;
    int8_t Result = 0;
    int32_t Cash = 0;
    std::vector<uint16_t> Units;
    std::vector<std::pair<uint16_t, uint8_t>> Cargo;  // unit and quantity of each lot
};

PlayState Snapshot() {
    PlayState s{(int64_t(GameState.Day) * 24 + GameState.Hour) * 60 + GameState.Minute,
                GameState.Day,
                GameState.CurrentCountry,
                GameState.MissionResult,
                GameState.Cash,
                {},
                {}};
    for (const TAgencyUnit& unit : AgencyUnits) s.Units.push_back(unit.UnitId);
    for (int row = 1; row <= CargoLoad[0].Id; ++row) s.Cargo.emplace_back(CargoLoad[row].Id, CargoLoad[row].Quantity);
    return s;
}

TEST_F(SaveAndLoad, APlayedGameSavedFromTheMapComesBackThroughTheMenu) {
    fs::remove_all(Saves());  // the first save makes the folder
    PlayAGame();
    QuietJourneyAhead();
    const std::vector<uint8_t> played = EncodeSavedGame();
    const std::string proposal = ProposedSaveName();
    std::string proposed;
    bool reportShown = false;
    int declined = 0;
    PlayState loaded, after;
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
            loaded = Snapshot();
        });
    // Played on: a journey through the map's click and the travel dialog, past midnight into the day's report.
    const TMapPoint there = Countries[Destination].WorldPoint;
    script()
        .ClickAt("f_mapa", there.X, there.Y)
        .Do([] {
            ASSERT_TRUE(F_PUT->Visible()) << App().DescribeScreen();
            ASSERT_EQ(F_PUT->Tag, Destination);
        })
        .Click("F_PUT", "sbtPUTUJ")
        .Do([] { EXPECT_TRUE(F_LET->Visible()) << "the flight: " << App().DescribeScreen(); });
    // The rolls of the way repeat under the virtual clock and meet nobody; should they change, an
    // encounter is declined and the journey goes on.
    std::function<void()> onTheWay = [&] {
        if (F_poruka->Visible()) {
            ++declined;
            script().PushFront({.kind = ScriptStep::Kind::Do, .action = onTheWay});
            script().PushFront({.kind = ScriptStep::Kind::Wait, .ms = 10000});
            script().PushFront({.kind = ScriptStep::Kind::Click, .form = "F_poruka", .control = "LB1"});
            script().PushFront({.kind = ScriptStep::Kind::Click, .form = "F_poruka", .control = "bt2"});
            return;
        }
        ASSERT_TRUE(F_noviDan->Visible()) << "the journey ran into the next day: " << App().DescribeScreen();
        reportShown = true;
    };
    script().Wait(10000).Do([&] { onTheWay(); }).ClickAt("F_noviDan", 5, 5).Do([&] {
        EXPECT_FALSE(F_noviDan->Visible());
        ASSERT_EQ(App().ModalStack().back()->Name, "f_mapa") << App().DescribeScreen();
        after = Snapshot();
        App().ModalStack().back()->Close();
    });
    RunGame();
    EXPECT_TRUE(mapShown);
    EXPECT_EQ(listed, std::vector<std::string>{"played game.sav"});
    ASSERT_TRUE(reportShown);
    const TTravelTime& flight = GameState.TravelTime;
    EXPECT_GT(flight.Days * 1440 + flight.Hours * 60 + flight.Minutes, 0);
    EXPECT_EQ(after.Clock - loaded.Clock, flight.Days * 1440 + flight.Hours * 60 + flight.Minutes)
        << "the clock moved on by the flight";
    EXPECT_GT(after.Day, loaded.Day);
    EXPECT_EQ(after.Country, Destination);
    EXPECT_EQ(after.Result, MissionResultRunning);
    EXPECT_EQ(after.Units, loaded.Units) << "the agency's units travelled unchanged";
    EXPECT_EQ(after.Cargo, loaded.Cargo) << "the cargo travelled unchanged";
    EXPECT_EQ(GameState.LoadedFromFile, 1);
    // A declined encounter costs money or sends the agency away; a quiet way leaves both alone.
    if (declined == 0) {
        EXPECT_EQ(after.Cash, loaded.Cash) << "no station earns, nothing was bought or paid";
        EXPECT_EQ(GameState.ActionsAllowed, 1) << "the agency may act in the country it reached";
    }
}

TEST_F(SaveAndLoad, BadNamesAreRefusedAndAReplacementIsAskedFirst) {
    PlayAGame();
    fs::create_directories(Saves());
    { std::ofstream(Saves() / "kept.sav") << "an older save"; }
    std::vector<std::string> proposals;
    const auto proposal = [&] { proposals.push_back(Dialog().NameEdit.Text); };
    script()
        .Do([] { SaveGameFromMap(); })
        .Do(proposal)
        .AnswerFileDialog("../outside")
        .Do(Answer("OK"))
        .Do(proposal)
        .AnswerFileDialog(std::string(SaveNameLimit + 1, 'x'))
        .Do(Answer("OK"))
        .Do(proposal)
        .AnswerFileDialog("KEPT")
        .Do(Answer("No"))
        .Do(proposal)
        .CancelFileDialog();
    RunGame();
    EXPECT_EQ(proposals, std::vector<std::string>(4, ProposedSaveName()))
        << "every opening proposes the mission's name and time, also after a refusal";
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

// A save picked in the list is written under its own name, after the question a typed name gets.
TEST_F(SaveAndLoad, ASavePickedInTheListIsReplacedUnderItsOwnName) {
    PlayAGame();
    fs::create_directories(Saves());
    { std::ofstream(Saves() / "aus.sav") << "an older save"; }
    script()
        .Do([] { SaveGameFromMap(); })
        .Do([] {
            TFileDialogForm& dialog = Dialog();
            ASSERT_EQ(dialog.FileOfLine(0), "aus.sav");
            dialog.Files.ItemIndex = 0;
            dialog.Files.OnClick();
            dialog.OkButton.Click();
        })
        .Do(Answer("Yes"));
    RunGame();
    ASSERT_EQ(App().BoxLog.size(), 1u);
    EXPECT_EQ(App().BoxLog[0].Text, "The saved game \"aus.sav\" exists already. Do you want to replace it?");
    EXPECT_EQ(fs::file_size(Saves() / "aus.sav"), EncodeSavedGame().size());
    EXPECT_FALSE(fs::exists(Saves() / "aus.sav.sav"));
}

// A name with letters beyond ASCII is UTF-8 on disk and listed as typed; a save an earlier build
// wrote under Windows-1252 bytes is listed and loads too.
TEST_F(SaveAndLoad, NamesBeyondAsciiAreUtf8OnDiskAndEarlierNamesStillLoad) {
    fs::create_directories(Saves());
    PlayAGame();
    const std::vector<uint8_t> saved = EncodeSavedGame();
    script().Do([] { SaveGameFromMap(); }).Key('A', ssCtrl).Type("Müller €").Key(VK_RETURN);
    RunGame();
    EXPECT_TRUE(App().BoxLog.empty()) << App().BoxLog.front().Text;
    ASSERT_TRUE(fs::exists(Saves() / "m\xC3\xBCller \xE2\x82\xAC.sav")) << "UTF-8 on disk";
    fs::copy_file(Saves() / "m\xC3\xBCller \xE2\x82\xAC.sav", Saves() / "\xE9t\xE9.sav");  // été.sav, Windows-1252
    ReturnToMainMenu();
    std::vector<std::string> listed;
    bool loaded = false;
    for (const char* text : {"m\xFCller \x80.sav", "\xE9t\xE9.sav"}) {
        script()
            .Click("F_MENI", "sbtLOAD")
            .Do([&] {
                listed.clear();
                for (size_t i = 0; i < Dialog().Files.Items.size(); ++i) listed.push_back(Dialog().TextOfLine(i));
            })
            .AnswerFileDialog(text)
            .Do([&] {
                loaded = EncodeSavedGame() == saved;
                App().ModalStack().back()->Close();
            });
        RunGame();
        EXPECT_TRUE(loaded) << text;
        EXPECT_TRUE(App().BoxLog.empty()) << App().BoxLog.front().Text;
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, (std::vector<std::string>{"m\xFCller \x80.sav", "\xE9t\xE9.sav"})) << "shown as typed";
        ReturnToMainMenu();
    }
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
