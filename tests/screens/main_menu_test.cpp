#include "screens/start/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game_files/save_game.h"
#include "game_files/save_record.h"
#include "game_fixture.h"
#include "mission_flow/mission_setup.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/settings.h"
#include "model/units.h"
#include "model/world.h"
#include "platform/desktop.h"
#include "platform/display.h"
#include "platform/end_signals.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform_base/paths.h"
#include "screens/coded_message.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "ui/data_pictures.h"
#include "ui/shared_pictures.h"

using namespace platform;

namespace {

// Every file of the folder with its size and time of change: what the game wrote, if anything.
std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> FolderState(
    const std::filesystem::path& root) {
    std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[entry.path().string()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

TForm* Form(const char* name) { return App().FindForm(name); }

bool ClickSoundPlayed(const HeadlessGame& game) {
    for (const SoundRecorder::Request& request : game.Sounds.Requests)
        if (request.Requested.find("1CLICK.wav") != std::string::npos) return true;
    return false;
}

}  // namespace

using MainMenu = GameTest;

TEST_F(MainMenu, NewGameHidesTheMenuAndShowsTheMissionList) {
    script().Click("F_MENI", "sbtNEW");
    RunGame();
    EXPECT_FALSE(Form("F_MENI")->Visible());
    EXPECT_TRUE(Form("F_SCEN")->Visible());
    EXPECT_TRUE(Form("F_SCEN")->Active());
    EXPECT_FALSE(Form("F_SCEN")->Modal());
    EXPECT_TRUE(ClickSoundPlayed(game));
}

// Score Tables and About open their forms modally over the menu, with what those forms are told.
TEST_F(MainMenu, ScoreTablesAndAboutOpenTheirFormsModally) {
    struct Case {
        const char* button;
        const char* form;
        int32_t tag;          // the Tag the form is opened with; -1: not set by the menu
        int32_t messageCode;  // MessageRecord's code; -1: not set by the menu
    };
    const Case cases[] = {
        {"sbtScore", "F_SKOR", 101, -1},
        {"sbtABOUT", "F_PORraz", -1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        bool opened = false;
        script().Click("F_MENI", c.button).Do([&] {
            TForm* top = App().ModalStack().empty() ? nullptr : App().ModalStack().back();
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->Name, c.form);
            if (c.tag >= 0) {
                EXPECT_EQ(top->Tag, c.tag);
            }
            if (c.messageCode >= 0) {
                EXPECT_EQ(GameState.MessageRecord.MessageCode, c.messageCode);
            }
            EXPECT_FALSE(Form("F_MENI")->Enabled());
            opened = true;
            top->Close();
        });
        RunGame();
        EXPECT_TRUE(opened);
        EXPECT_TRUE(Form("F_MENI")->Active());
    }
}

// Help and the quick help's MORE HELP hand the help page to the desktop as one argument.
TEST_F(MainMenu, HelpHandsTheHelpPageToTheDocumentLauncher) {
    const std::string page = ResolvePath(AppFolder() + "\\help\\help.htm");
    ASSERT_TRUE(FileExists(page));
    script().Click("F_MENI", "sbtHelp");
    RunGame();
    ASSERT_EQ(game.Shell.Calls.size(), 1u);
    EXPECT_EQ(game.Shell.Calls[0], (std::vector<std::string>{"xdg-open", std::filesystem::absolute(page).string()}));
    EXPECT_TRUE(Form("F_MENI")->Active());
}

TEST_F(MainMenu, TheDeveloperAndSubmitButtonsAreHiddenInTheReleasedGame) {
    RunGame();
    ASSERT_EQ(Settings.ReleaseFlag, 1);
    auto* menu = dynamic_cast<TF_MENI*>(Form("F_MENI"));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->BTNAPRAVIZAPIS.Visible);
    EXPECT_FALSE(menu->sbtFamous.Visible);
    for (TSpeedButton* shown :
         {&menu->sbtNEW, &menu->sbtLOAD, &menu->sbtScore, &menu->sbtHelp, &menu->sbtABOUT, &menu->sbtEXIT})
        EXPECT_TRUE(shown->Showing()) << shown->Name;
}

TEST_F(MainMenu, TheMissingPictureReportCountsTheUnitsAndNamesTheFirstTwenty) {
    const auto line = [](uint16_t id) {
        return "\n" + std::to_string(id) + " " + UnitCatalogue[id].Name.str() + "  " + UnitPicturePath(id);
    };
    EXPECT_EQ(MissingPictureReport([](uint16_t) { return true; }), "") << "every picture there";
    EXPECT_EQ(MissingPictureReport([](uint16_t id) { return id != 3 && id != 70; }),
              "NEMA SLIKE JEDINICA: 2" + line(3) + line(70));
    // The first 25 units of the catalogue (its numbers have gaps) without a picture.
    std::vector<uint16_t> defined;
    for (uint16_t id = 1; defined.size() < 25; ++id)
        if (UnitCatalogue[id].Id != 0) defined.push_back(id);
    const std::string many = MissingPictureReport([&](uint16_t id) { return id > defined.back(); });
    std::string first20;
    for (size_t k = 0; k < 20; ++k) first20 += line(defined[k]);
    EXPECT_EQ(many, "NEMA SLIKE JEDINICA: 25" + first20 + "\n...");
}

// With the developer switch the menu reports the units whose picture is missing when it is shown, once a
// showing: the box's closing, or About's, activates the menu again without a second report.
TEST_F(MainMenu, WithTheDeveloperSwitchTheMenuReportsMissingPicturesOnceAShowing) {
    constexpr uint16_t Unit = 100;
    ASSERT_TRUE(UnitPictureExists(Unit));
    std::filesystem::remove(ResolvePath(AppFolder() + UnitPicturePath(Unit)));
    ForgetFolderListings();
    ASSERT_FALSE(UnitPictureExists(Unit));
    const std::string report = MissingPictureReport(UnitPictureExists);
    ASSERT_EQ(report.rfind("NEMA SLIKE JEDINICA: 1\n100 ", 0), 0u) << report;
    // The menu shown again, as at the end of a game, now with the switch on.
    script().Do([] {
        EXPECT_TRUE(App().BoxLog.empty()) << "the released game reports nothing";
        Settings.ReleaseFlag = 0;
        Form("F_MENI")->Hide();
        Form("F_MENI")->Show();
    });
    script().AnswerMessageBox(report, "OK");
    script().Click("F_MENI", "sbtABOUT").Do([] { App().ModalStack().back()->Close(); });
    script().Do([] { EXPECT_TRUE(Form("F_MENI")->Active()); });
    RunGame();
    EXPECT_EQ(std::count_if(App().BoxLog.begin(), App().BoxLog.end(),
                            [&](const MessageBoxRecord& b) { return b.Text == report; }),
              1);
    Settings.ReleaseFlag = 1;
}

// Every way out ends the program from the main form: full screen is left, the exchange picture is
// released and no file of the data folder is written.
TEST(MainMenuExit, EveryWayOutLeavesFullScreenAndWritesNothing) {
    enum class Way { ExitButton, WindowClose, AltF4 };
    for (Way way : {Way::ExitButton, Way::WindowClose, Way::AltF4}) {
        SCOPED_TRACE(int(way));
        HeadlessGame game;
        ASSERT_TRUE(game.Start());
        const auto before = FolderState(game.Folder());
        switch (way) {
            case Way::ExitButton:
                game.Steps().Click("F_MENI", "sbtEXIT");
                break;
            case Way::WindowClose:
                game.Steps().Do([&] { game.Headless().Post({.Kind = EventKind::CloseRequest}); });
                break;
            case Way::AltF4:
                game.Steps().Key(VK_F4, ssAlt);
                break;
        }
        game.RunGame();
        EXPECT_TRUE(game.App().Terminated());
        EXPECT_EQ(game.Headless().FullScreenSwitches, (std::vector<bool>{true, false}));
        EXPECT_FALSE(FullScreen());
        EXPECT_EQ(Settings.DisplayModeChanged, 0);
        EXPECT_TRUE(ExchangeBitmap.Empty());
        EXPECT_EQ(FolderState(game.Folder()), before);
    }
}

// The screens a close request or a signal can meet, each opened from the menu.
struct OpenScreen {
    const char* what;
    bool inGame;  // a game under way: the map has been shown
    std::function<void(Script&)> open;
    const char* form;  // the form on top once it is open
};

// A new game's map, shown as after the briefing.
void OpenMap(Script& s) {
    s.Do([] {
        SetupMission(3);
        AgencyUnits[0].UnitId = 3;
        ShowWorldMap(false);
    });
}

const OpenScreen Screens[] = {
    {"the menu", false, [](Script&) {}, "F_MENI"},
    {"the menu's Load dialog", false, [](Script& s) { s.Click("F_MENI", "sbtLOAD"); }, "FileDialog"},
    {"the about box", false, [](Script& s) { s.Click("F_MENI", "sbtABOUT"); }, "F_PORraz"},
    {"the map", true, OpenMap, "f_mapa"},
    {"the map's save dialog", true,
     [](Script& s) {
         OpenMap(s);
         s.Click("f_mapa", "sbtSave");
     },
     "FileDialog"},
};

// The map's own Exit question up: a signal ends the program under it too.
const OpenScreen MapExitQuestion = {"the map's Exit question", true,
                                    [](Script& s) {
                                        OpenMap(s);
                                        s.Click("f_mapa", "sbtMenu");
                                    },
                                    "MessageBox"};

bool TopFormIs(const char* name) {
    const TForm* top = App().ZOrder().empty() ? nullptr : App().ZOrder().back();
    return top && top->Name == name;
}

// While a game is under way the window's close and Alt+F4 ask the map's Exit question over whatever
// screen is up: No leaves it as it stands, Yes ends the program as Exit does. With no game under way
// they end it at once.
TEST(WindowClose, AsksTheQuitQuestionOnlyWhileAGameIsUnderWay) {
    for (const OpenScreen& screen : Screens) {
        SCOPED_TRACE(screen.what);
        HeadlessGame game;
        ASSERT_TRUE(game.Start());
        const auto before = FolderState(game.Folder());
        bool laterStep = false;
        int checks = 0;
        Script& s = game.Steps();
        screen.open(s);
        s.Do([&] {
            ASSERT_TRUE(TopFormIs(screen.form)) << App().DescribeScreen();
            ++checks;
        });
        s.Do([&] { game.Headless().Post({.Kind = EventKind::CloseRequest}); });
        if (screen.inGame) {
            s.AnswerMessageBox("Are you sure you want to quit the game?", "No").Do([&] {
                EXPECT_TRUE(TopFormIs(screen.form)) << App().DescribeScreen();
                EXPECT_FALSE(App().Terminated());
                ++checks;
            });
            s.Key(VK_F4, ssAlt).AnswerMessageBox("Are you sure you want to quit the game?", "Yes");
        }
        s.Wait(10).Do([&] { laterStep = true; });
        game.RunGame();
        EXPECT_TRUE(game.App().Terminated());
        EXPECT_FALSE(laterStep) << "the program went on";
        EXPECT_EQ(checks, screen.inGame ? 2 : 1);
        EXPECT_EQ(game.App().BoxLog.size(), screen.inGame ? 2u : 0u);
        EXPECT_EQ(game.Headless().FullScreenSwitches, (std::vector<bool>{true, false}));
        EXPECT_EQ(Settings.DisplayModeChanged, 0);
        EXPECT_TRUE(ExchangeBitmap.Empty());
        EXPECT_EQ(FolderState(game.Folder()), before);
    }
}

// SIGTERM, SIGINT and SIGHUP end the game from any screen, a modal dialog or box included, as Exit
// does: full screen left, nothing written, nothing after them run.
TEST(EndSignals, EndTheGameFromAnyScreenAsExitDoes) {
    CatchEndSignals();
    std::vector<OpenScreen> screens(std::begin(Screens), std::end(Screens));
    screens.push_back(MapExitQuestion);
    for (const OpenScreen& screen : screens) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(std::string(screen.what) + ", signal " + std::to_string(signal));
            HeadlessGame game;
            ASSERT_TRUE(game.Start());
            const auto before = FolderState(game.Folder());
            bool laterStep = false, opened = false;
            Script& s = game.Steps();
            screen.open(s);
            s.Do([&] {
                ASSERT_TRUE(TopFormIs(screen.form)) << App().DescribeScreen();
                opened = true;
            });
            s.Do([signal] { std::raise(signal); }).Wait(10).Do([&] { laterStep = true; });
            game.RunGame();
            EXPECT_EQ(EndSignal(), signal);
            ForgetEndSignal();
            EXPECT_TRUE(game.App().Terminated());
            EXPECT_TRUE(opened);
            EXPECT_FALSE(laterStep) << "the program went on";
            EXPECT_EQ(game.Headless().FullScreenSwitches, (std::vector<bool>{true, false}));
            EXPECT_TRUE(ExchangeBitmap.Empty());
            EXPECT_EQ(FolderState(game.Folder()), before);
        }
    }
}

// Help and "MORE HELP" hand the help page to the desktop; a hand-off that cannot start or ends with a
// failure (no web browser) is told once, naming the page's file, as a failed mail hand-off is told.
TEST(HelpPages, AHelpPageNoProgramCouldShowIsToldNamingItsFile) {
    const struct {
        const char* what;
        bool startFails;
        ProcessStatus outcome;
        bool told;
    } outcomes[] = {
        {"a browser shows it", false, ProcessStatus::Succeeded, false},
        {"no program to start", true, ProcessStatus::Failed, true},
        {"no web browser", false, ProcessStatus::Failed, true},
    };
    const struct {
        const char* way;
        std::function<void(Script&)> press, leave;
    } ways[] = {
        {"Help", [](Script& s) { s.Click("F_MENI", "sbtHelp"); }, [](Script&) {}},
        {"MORE HELP",
         [](Script& s) { s.Do([] { ShowQuickHelp(QuickHelpPage::Map); }).Click("F_QHELP", "sbtMoreHelp"); },
         [](Script& s) { s.ClickAt("F_QHELP", 300, 300); }},
    };
    for (const auto& [way, press, leave] : ways) {
        for (const auto& c : outcomes) {
            SCOPED_TRACE(std::string(way) + ", " + c.what);
            HeadlessGame game;
            ASSERT_TRUE(game.Start());
            game.Shell.StartFails = c.startFails;
            game.Shell.Outcome = c.outcome;
            const std::string page = (game.Folder() / "help" / "help.htm").string();
            press(game.Steps());
            if (c.told)
                game.Steps().AnswerMessageBox("Error while trying to open the help page \"" + page + "\"", "OK");
            game.Steps().Wait(1000);
            leave(game.Steps());
            game.RunGame();
            ASSERT_EQ(game.Shell.Calls.size(), 1u);
            EXPECT_EQ(game.Shell.Calls[0], (std::vector<std::string>{"xdg-open", page}));
            ASSERT_EQ(game.App().BoxLog.size(), c.told ? 1u : 0u);
            if (c.told) {
                EXPECT_EQ(game.App().BoxLog[0].Text, "Error while trying to open the help page \"" + page + "\"");
                EXPECT_EQ(game.App().BoxLog[0].Title, "Error");
            }
        }
    }
}

// A signal that comes while a file is being written ends the program only once the write is done: the
// saved game is whole and loads.
TEST(EndSignals, AWriteUnderWayFinishesBeforeTheProgramEnds) {
    CatchEndSignals();
    HeadlessGame game;
    ASSERT_TRUE(game.Start());
    SetupMission(3);
    AgencyUnits[0].UnitId = 3;
    GameState.MapView = 10;  // as the map shows it when the game is saved
    std::filesystem::create_directories(game.Folder() / "SAVE");
    ActionResult saved = ActionResult::Refused("not written");
    bool laterStep = false;
    game.Steps()
        .Do([&] {
            std::raise(SIGTERM);
            saved = SaveGame(AppFolder() + "\\SAVE\\under way");
        })
        .Wait(10)
        .Do([&] { laterStep = true; });
    game.RunGame();
    EXPECT_EQ(EndSignal(), SIGTERM);
    ForgetEndSignal();
    EXPECT_TRUE(game.App().Terminated());
    EXPECT_FALSE(laterStep);
    ASSERT_TRUE(saved.IsDone()) << saved.Text;
    const std::filesystem::path file = game.Folder() / "SAVE" / "under way.sav";
    EXPECT_EQ(std::filesystem::file_size(file), SavedGameRecordCount() * SaveRecordSize);
    const ActionResult loaded = LoadGame(file.string());
    EXPECT_TRUE(loaded.IsDone()) << loaded.Text;
}

TEST_F(MainMenu, LoadGameShowsTheMapOfTheGameRead) {
    SetupMission(3);
    AgencyUnits[0].UnitId = 3;  // the boss whose portrait the map's agency panel shows
    GameState.Cash = 123456;
    GameState.MapView = 10;  // as the map shows it when the game is saved
    const uint8_t country = GameState.CurrentCountry;
    std::filesystem::create_directories(game.Folder() / "SAVE");
    ASSERT_TRUE(SaveGame(AppFolder() + "\\SAVE\\menu test").IsDone());
    ResetGameData();
    ASSERT_NE(GameState.Cash, 123456);

    bool mapShown = false;
    script().Click("F_MENI", "sbtLOAD").AnswerFileDialog("menu test.sav").Do([&] {
        ASSERT_FALSE(App().ModalStack().empty());
        EXPECT_EQ(App().ModalStack().back()->Name, "f_mapa");
        EXPECT_EQ(GameState.Cash, 123456);
        EXPECT_EQ(GameState.CurrentCountry, country);
        EXPECT_EQ(GameState.LoadedFromFile, 1);
        // The current country's market is built for the map's trade screen.
        EXPECT_GT(CountryMarket[0].Id, 0);
        mapShown = true;
        App().ModalStack().back()->Close();
    });
    RunGame();
    EXPECT_TRUE(mapShown);
}

TEST_F(MainMenu, ACancelledOrBadLoadLeavesTheMenuAsItWas) {
    std::filesystem::create_directories(game.Folder() / "SAVE");
    { std::ofstream(game.Folder() / "SAVE" / "broken.sav") << "not a game"; }
    const int32_t cash = GameState.Cash;
    script().Click("F_MENI", "sbtLOAD").CancelFileDialog().Click("F_MENI", "sbtLOAD").AnswerFileDialog("broken.sav");
    script().Do([&] {
        ASSERT_FALSE(App().ModalStack().empty());
        auto* box = App().ModalStack().back();
        box->ModalResult = mrOk;
    });
    script().CancelFileDialog();  // the dialog opens again after the box, for another file
    RunGame();
    EXPECT_EQ(GameState.Cash, cash);
    EXPECT_EQ(GameState.LoadedFromFile, 0);
    EXPECT_FALSE(Form("f_mapa")->Visible());
    ASSERT_EQ(App().BoxLog.size(), 1u);
    EXPECT_NE(App().BoxLog[0].Text.find("broken.sav"), std::string::npos) << App().BoxLog[0].Text;
    EXPECT_TRUE(Form("F_MENI")->Active());
}

// About: the coded message dialog's code 100 shows the program's title and version.
TEST_F(MainMenu, AboutShowsTheVersion) {
    std::vector<std::string> lines;
    script().Click("F_MENI", "sbtABOUT").Do([&] {
        auto* about = dynamic_cast<TF_PORraz*>(App().ModalStack().back());
        ASSERT_NE(about, nullptr);
        for (TLabel* label : {&about->LB1, &about->LB2, &about->LB3, &about->LB4, &about->LB5})
            lines.push_back(label->Caption);
        about->Close();
    });
    RunGame();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Version: 1.06.0.1"), lines.end())
        << ::testing::PrintToString(lines);
}

// A screen over the menu that closes leaves the menu on the window, not its own last picture.
TEST_F(MainMenu, TheWindowShowsTheMenuAgainWhenAScreenOverItCloses) {
    Surface shownOver;
    script()
        .Click("F_MENI", "sbtScore")
        .Do([&] { shownOver = game.Headless().ReadBack(); })
        .Click("F_SKOR", "btClose")
        .Wait(50)
        .Do([&] {
            EXPECT_FALSE(Form("F_SKOR")->Visible());
            EXPECT_NE(game.Headless().ReadBack(), shownOver);
            EXPECT_EQ(game.Headless().ReadBack(), game.App().ComposeScreen());
        });
    RunGame();
}
