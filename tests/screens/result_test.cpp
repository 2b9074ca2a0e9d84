// The result screen: its title and score line, the score it stores at every opening, where closing it
// leads, and every way a mission ends reaching it exactly once.
#include "screens/map/result.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game_files/score_table.h"
#include "game_fixture.h"
#include "mission_flow/day_cycle.h"
#include "model/agency.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "screens/forms.h"
#include "screens/map/result_layout.h"
#include "screens/navigator.h"

namespace {

using namespace platform;

// The name must belong to a form the application holds, because the pointer found is dereferenced
// directly.
TForm& Form(const char* name) { return *App().FindForm(name); }

TEST(ResultTexts, TitleByModeAndResultAndTheScoreLine) {
    struct Title {
        // 0 is the end of a mission and 1 the statistics opened during the game; with 1 the title
        // ignores the result, as the last two rows show.
        int32_t tag;
        // 1 is won, -1 lost and 0 still running.
        int8_t result;
        uint8_t type;
        const char* title;
    };
    const Title titles[] = {
        {0, 1, MissionFindAndDestroy, "VICTORY"},    {0, 1, MissionQuickProfit, "VICTORY"},
        {0, 1, MissionMakeProfit, "END OF MISSION"}, {0, -1, MissionMakeProfit, "DEFEAT"},
        {1, 0, MissionFindAndDestroy, "STATISTICS"}, {1, 1, MissionFindAndDestroy, "STATISTICS"},
    };
    // The result is an int8_t, which a stream would print as a character, so the message casts it
    // to int.
    for (const Title& c : titles) EXPECT_EQ(ResultTitle(c.tag, c.result, c.type), c.title) << c.tag << int(c.result);

    // Of these three pairs only the won end of a mission earns the bonus; a lost end does not, nor
    // do the statistics, even with a won result.
    EXPECT_TRUE(ScoreHasBonus(0, 1));
    EXPECT_FALSE(ScoreHasBonus(0, -1));
    EXPECT_FALSE(ScoreHasBonus(1, 1));
    // The total agrees with the printed terms: 1,234,567 / 10,000 gives 123, 450,000 / 100,000
    // gives 4, and 123 + 4 + 2340 = 2467.
    EXPECT_EQ(ScoreLineText(1234567, 450000, 2340, true, MissionFindAndDestroy, 2467),
              "SCORE = (5) 1,234,567$/10.000 + (6) 450,000$/100.000  +(Time Bonus:)2340 = 2467");
    // A negative bonus is printed as a penalty without its sign: 10 + 0 - 159 = -149.
    EXPECT_EQ(ScoreLineText(100000, 0, -159, true, MissionQuickProfit, -149),
              "SCORE = (5) 100,000$/10.000 + (6) 0$/100.000  - (Time Penalty)159 = -149");
    // The bonus of 2340 is passed but stays out of the line because the flag is false. The total
    // is cut towards zero: -15,000 / 10,000 is -1.5 and counts as -1.
    EXPECT_EQ(ScoreLineText(-15000, 0, 2340, false, MissionFindAndDestroy, -1),
              "SCORE = (5) -15,000$/10.000 + (6) 0$/100.000   = -1")
        << "the statistics have no bonus";
}

// Starts each test in the same running mission and counts how often the result screen is shown, so
// that a test can tell one opening from two.
class ResultTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartMission();
        table = Missions[1].ScoreTable;
        // The handler already on the form is kept and called after the count; replacing it
        // outright would drop whatever the screen does when it shows.
        previousOnShow = F_pobeda->OnShow;
        F_pobeda->OnShow = [this] {
            ++showings;
            if (previousOnShow) previousOnShow();
        };
    }

    // Also called between the cases of a test, since closing the screen of an ended mission resets
    // the game; it clears the count of showings too.
    void StartMission() {
        // A Find and Destroy mission in its 11th day; its profit makes 12 points.
        GameState.MissionNumber = 1;
        GameState.MissionName = "Test Mission";
        GameState.MissionType = MissionFindAndDestroy;
        GameState.TimeLimit = 30;
        GameState.Day = 11;
        GameState.Hour = 12;
        GameState.PlayerName = "Tess Tester";
        GameState.AgencyName = "Test Agency";
        // Profit is cash less this capital: 220,000 - 100,000 = 120,000, which at 10,000 a point
        // gives the 12 points.
        GameState.InitialCapital = 100000;
        GameState.Cash = 220000;
        GameState.MissionResult = MissionResultRunning;
        GameState.CurrentCountry = 9;
        GameState.ActionsAllowed = 1;
        showings = 0;
    }

    // The score of the first entry of the mission's table on disk.
    int32_t BestScoreOnDisk() {
        // Loading fills the global ScoreTable, whose entries are read from index 1, so a caller
        // can look at the entry's other fields afterwards.
        EXPECT_FALSE(LoadScoreTable(table).IsRefused());
        return ScoreTable[1].Score;
    }

    int table = 0;
    int showings = 0;
    std::function<void()> previousOnShow;
};

TEST_F(ResultTest, EveryOpeningStoresTheScoreTheBonusOnlyAtAWonEnd) {
    script()
        .Do([] { ShowStatistics(); })
        .Do([] {
            EXPECT_EQ(F_pobeda->lbPOBEDA.Caption, "STATISTICS");
            EXPECT_EQ(GameState.Score, 12) << "the statistics store the score without the bonus";
            // A value no scoring of this game would give: if painting computed the score, the 12
            // would come back.
            GameState.Score = -7;
            F_pobeda->Repaint();
            EXPECT_EQ(GameState.Score, -7) << "a paint only draws";
            // Raises the profit to 220,000, so the next opening must store 22 instead of 12.
            GameState.Cash += 100000;
        })
        .Click("F_pobeda", "btClose")
        .Do([] {
            EXPECT_FALSE(F_pobeda->Visible());
            EXPECT_EQ(GameState.Cash, 320000) << "closing the statistics goes back to the game";
            ShowStatistics();
        })
        .Do([] { EXPECT_EQ(GameState.Score, 22) << "each opening scores the game again"; })
        .Click("F_pobeda", "btClose")
        .Do([] {
            GameState.MissionResult = MissionResultWon;
            EXPECT_TRUE(ShowMissionEnd());
        })
        .Do([] {
            EXPECT_EQ(F_pobeda->lbPOBEDA.Caption, "VICTORY");
            // Day 11 at 12:00 with a limit of 30 leaves 19 days and 12 hours, that is 468 hours,
            // and 468 * 5 = 2340.
            EXPECT_EQ(GameState.Score, 22 + 2340) << "a won end adds 5 points an hour left";
        });
    RunGame();
}

TEST_F(ResultTest, ClosingLeadsOnByModeAndResult) {
    struct Case {
        const char* what;
        int32_t tag;
        int8_t result;
        bool scoreEntered, backToMenu;
    };
    const Case cases[] = {
        {"statistics during the game", 1, 0, false, false},
        {"a lost mission", 0, -1, false, true},
        {"a won mission", 0, 1, true, true},
    };
    for (const Case& c : cases) {
        // Each case starts from a blank table, so a first score of 0 on disk means that nothing
        // was entered.
        ASSERT_FALSE(WriteBlankScoreTable(table).IsRefused());
        // Filled by a step while the result screen is still open, because closing it can reset the
        // game. The steps hold it by reference, which works because RunGame finishes within this
        // pass of the loop.
        int32_t score = 0;
        script()
            .Do([&] {
                // Hidden first, so that a visible menu at the end can only come from closing the
                // screens.
                Form("F_MENI").Hide();
                AgencyUnits[0].UnitId = 3;  // the boss whose portrait the map's agency panel shows
                ShowWorldMap(false);
                GameState.MissionResult = c.result;
                if (c.tag == 1) {
                    ShowStatistics();
                } else {
                    ShowMissionEnd();
                }
            })
            .Do([&] { score = GameState.Score; })
            .Click("F_pobeda", "btClose");
        if (c.scoreEntered) {
            // A won mission goes on to its score table; closing that brings the menu back.
            script()
                .Do([&] {
                    EXPECT_TRUE(Form("F_SKOR").Visible()) << c.what;
                    EXPECT_EQ(Form("F_SKOR").Tag, 1) << c.what;
                    EXPECT_FALSE(Form("F_MENI").Visible()) << c.what;
                })
                .Click("F_SKOR", "btClose");
        }
        script().Do([&] {
            EXPECT_FALSE(F_pobeda->Visible()) << c.what;
            EXPECT_EQ(Form("F_MENI").Visible(), c.backToMenu) << c.what;
            EXPECT_EQ(App().ActiveForm() == &Form("F_MENI"), c.backToMenu) << c.what;
            EXPECT_EQ(GameState.MissionNumber == 0, c.backToMenu) << c.what << ": the game is reset on the way";
            EXPECT_EQ(Form("f_mapa").Visible(), !c.backToMenu) << c.what;
        });
        RunGame();
        // A score of 0 would look the same as a blank table in the next check.
        ASSERT_GT(score, 0);
        EXPECT_EQ(BestScoreOnDisk(), c.scoreEntered ? score : 0) << c.what;
        if (c.scoreEntered) {
            // Reads the entry that BestScoreOnDisk has just loaded.
            EXPECT_EQ(ScoreTable[1].PlayerName.str(), "Tess Tester");
        }
        StartMission();
    }
}

TEST_F(ResultTest, EveryEndOfAMissionReachesTheEndScreenOnce) {
    // A mission past its time limit ends lost at the next day's goal test.
    const auto pastTheLimit = [] {
        // With the limit of 30 this is day 31, the first day beyond it.
        GameState.MissionType = 4;
        GameState.Day = GameState.TimeLimit + 1;
        GameState.DaysAdvanced = 1;
    };
    struct Path {
        const char* what;
        // Queues the steps that end the mission and must leave the result screen open, as the
        // shared checks that follow expect it there.
        std::function<void(Script&)> end;
        bool won = false;  // the way back to the menu passes the score table
    };
    const Path paths[] = {
        {"the new day's goal test, then the journey's own end",
         [&](Script& s) {
             s.Do([&] {
                  pastTheLimit();
                  EndOfDay();
              })
                 .ClickAt("F_noviDan", 10, 10)
                 .Do([] { EXPECT_FALSE(ShowMissionEnd()) << "the journey's last step finds the end shown"; });
         }},
        {"a sale that won in a screen the map opened",
         [](Script& s) {
             s.Do([] {
                 GameState.MissionResult = MissionResultWon;
                 EXPECT_TRUE(ShowMissionEnd());
                 EXPECT_FALSE(ShowMissionEnd());
             });
         },
         true},
        {"a sale that won in the trade screen of the map's button",
         [](Script& s) {
             s.Click("f_mapa", "sbtBUY")
                 .Do([] { GameState.MissionResult = MissionResultWon; })
                 .Click("F_BUY", "btCLOSE")
                 .Do([] { EXPECT_FALSE(ShowMissionEnd()); });
         },
         true},
        {"a running mission has no end",
         [](Script& s) {
             s.Do([] {
                 EXPECT_FALSE(ShowMissionEnd());
                 GameState.MissionResult = MissionResultLost;
                 EXPECT_TRUE(ShowMissionEnd());
             });
         }},
    };
    // Every path runs twice: with the map shown over a hidden menu, and with the map modal while
    // the menu stays visible beneath it.
    for (const bool loadedGame : {false, true}) {
        for (const Path& p : paths) {
            const std::string what = std::string(p.what) + (loadedGame ? ", the map modal over the menu" : "");
            script().Do([&] {
                if (!loadedGame) Form("F_MENI").Hide();
                // A loaded game shows the map modally from the menu; its loop takes the next steps.
                AgencyUnits[0].UnitId = 3;  // the boss whose portrait the map's agency panel shows
                ShowWorldMap(loadedGame);
            });
            p.end(script());
            script().Do([&] {
                // Catches both a missing end screen and a second opening by a later step of the
                // same path.
                EXPECT_EQ(showings, 1) << what;
                EXPECT_TRUE(F_pobeda->Visible()) << what;
                EXPECT_EQ(F_pobeda->Tag, 0) << what;
                EXPECT_EQ(App().ActiveForm(), F_pobeda) << what << ": the end screen is on top, not the menu";
                // The last form in the order is the topmost; being active is checked separately
                // above.
                EXPECT_EQ(App().ZOrder().back(), F_pobeda) << what;
                EXPECT_FALSE(Form("f_mapa").Visible()) << what;
            });
            script().Click("F_pobeda", "btClose");
            // A won mission shows its score table before the menu, so one more form has to be
            // closed.
            if (p.won) script().Click("F_SKOR", "btClose");
            script().Do([&] {
                EXPECT_TRUE(Form("F_MENI").Visible()) << what;
                EXPECT_EQ(GameState.MissionResult, 0) << what;
            });
            RunGame();
            // The menu was reached through a reset, so the next path needs the mission and the
            // count set up again.
            StartMission();
        }
    }
}

}  // namespace
