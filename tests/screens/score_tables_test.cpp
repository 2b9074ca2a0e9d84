// The score screen after a won mission and from the menu, and the submission's mail.
#include "screens/files/score_tables.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game_files/score_table.h"
#include "game_fixture.h"
#include "mission_flow/mission_setup.h"
#include "model/game_state.h"
#include "model/missions.h"
#include "platform/message_box.h"
#include "screens/files/score_submission.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/start/main_menu.h"

using namespace platform;

namespace {

using ScoreScreen = GameTest;

// A table of one entry, written as the game writes it.
void WriteTable(int table, const char* player, int32_t score) {
    // Value-initialised, so the rows after 1 keep score 0; the tests rely on that to tell an empty
    // row from an inserted one.
    TScoreTable entries{};
    entries[1].PlayerName = player;
    entries[1].AgencyName = "Co";
    entries[1].Score = score;
    entries[1].EntryMark = ScoreEntryMark;
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on and
    // reports its own failures too.
    ASSERT_TRUE(WriteWholeFile(ScoreTablePath(table), EncodeScoreTable(entries), "score table").IsDone());
}

// Reads the table from disk, not from the ScoreTable in memory. A file that gives no bytes comes
// back as an empty vector.
std::vector<uint8_t> TableBytes(int table) {
    const FileBytes file = ReadGameFile(ScoreTablePath(table), ScoreTableSize);
    return file.bytes.value_or(std::vector<uint8_t>{});
}

TEST_F(ScoreScreen, AWonMissionsScoreGoesInOnceAcrossTheSubmissionScreen) {
    SetupMission(3);
    GameState.PlayerName = "Vera";
    GameState.AgencyName = "SpyCom";
    GameState.Day = 3;
    GameState.Hour = 14;
    GameState.MissionResult = MissionResultWon;
    GameState.Cash += 50000000;  // a profit, so the result screen scores the game above 0
    const int table = Missions[3].ScoreTable;
    // 2000000000 lies just under the int32_t limit of 2147483647, so the player's score is
    // expected in row 2, below "Best", and row 3 must stay empty.
    WriteTable(table, "Best", 2000000000);
    // Declared before the script because the steps capture it by reference and run only inside
    // RunGame.
    std::vector<uint8_t> afterInsert;
    script()
        .Do([] {
            // The stored playing time is checked against day 3 and hour 14 further down, so the
            // day must still be untouched when the mission ends.
            EXPECT_EQ(GameState.Day, 3);
            ASSERT_TRUE(ShowMissionEnd());
        })
        .Click("F_pobeda", "btClose")
        .Do([&] {
            ASSERT_TRUE(F_SKOR->Visible());
            EXPECT_EQ(F_SKOR->Tag, 1);
            EXPECT_EQ(F_SKOR->lbImeSCENA.Caption, Missions[3].Name.str());
            EXPECT_EQ(F_SKOR->CBLISTA.ItemIndex(), 0) << "the list shows its first line";
            // The file as it stands once the score screen is up, kept for comparison after the
            // detour through FSUBMIT.
            afterInsert = TableBytes(table);
        })
        .Click("F_SKOR", "sbtSubmit")
        .Do([] {
            EXPECT_GT(GameState.Score, 0);
            EXPECT_EQ(App().ModalStack().back()->Name, "FSUBMIT");
        })
        .Click("FSUBMIT", "btBACK")
        .Do([&] {
            // Coming back shows F_SKOR again for the same won mission. A repeated insert would
            // change these bytes and put a second "Vera" in row 3.
            EXPECT_EQ(TableBytes(table), afterInsert) << "no second insert on the return";
            EXPECT_EQ(ScoreTable[2].PlayerName, "Vera");
            EXPECT_EQ(ScoreTable[3].Score, 0);
        })
        .Click("F_SKOR", "btClose");
    RunGame();
    TScoreTable stored{};
    // Also rules out an empty read, which would have let the comparison of the two file states
    // pass with nothing in it.
    ASSERT_EQ(DecodeScoreTable(afterInsert, stored), ScoreEntryCount);
    EXPECT_EQ(stored[1].PlayerName, "Best");
    EXPECT_EQ(stored[2].PlayerName, "Vera");
    EXPECT_GT(stored[2].Score, 0);
    // Days are counted as completed ones: day 3 gives 3 - 1 = 2, while hour 14 is stored as it is.
    EXPECT_EQ(stored[2].Days, 2);
    EXPECT_EQ(stored[2].Hours, 14);
    EXPECT_EQ(stored[3].Score, 0);
    EXPECT_FALSE(F_SKOR->Visible());
    EXPECT_TRUE(F_MENI->Visible()) << "closing the score screen ends the game";
    EXPECT_EQ(GameState.MissionResult, MissionResultRunning);
}

TEST_F(ScoreScreen, FromTheMenuTheFirstMissionsTableAndTheListChoosesAnother) {
    const int second = MissionFromListIndex(2);
    // With a shared table the second WriteTable would overwrite "First", and the switch made
    // through the list could not be seen.
    ASSERT_NE(Missions[second].ScoreTable, Missions[1].ScoreTable);
    WriteTable(Missions[1].ScoreTable, "First", 700);
    WriteTable(Missions[second].ScoreTable, "Second", 900);
    script()
        .Click("F_MENI", "sbtScore")
        .Do([] {
            EXPECT_EQ(App().ModalStack().back()->Name, "F_SKOR");
            EXPECT_EQ(F_SKOR->lbImeSCENA.Caption, Missions[1].Name.str());
            EXPECT_EQ(ScoreTable[1].PlayerName, "First");
            EXPECT_EQ(F_SKOR->CBLISTA.Items.front(), "Select score table");
            EXPECT_EQ(F_SKOR->CBLISTA.Items.size(), ScoreTableListLines().size());
        })
        .SelectComboItem("F_SKOR", "CBLISTA", 2)
        .Do([&] {
            EXPECT_EQ(F_SKOR->lbImeSCENA.Caption, Missions[second].Name.str());
            EXPECT_EQ(ScoreTable[1].PlayerName, "Second");
            // The list falls back to its heading line after a choice; the caption and the rows
            // alone show which mission is on view.
            EXPECT_EQ(F_SKOR->CBLISTA.ItemIndex(), 0);
            // The first mission's file is read again after the other table was chosen; its leading
            // byte still equals the length of "First", 5, where "Second" has 6 letters.
            EXPECT_EQ(TableBytes(Missions[1].ScoreTable)[0], 5) << "browsing writes nothing";
        })
        .Wait(100)
        .Do([&] {
            // The bars are silver between the texts; the second row's score is drawn in red.
            EXPECT_EQ(game.ScreenPixel(400, 75), TColor::FromBGR(0xC0C0C0));
            // One pixel of exactly clRed within x 665 to 699 and y 102 to 117 is enough, so the
            // check does not depend on the shapes of the digits.
            bool red = false;
            for (int x = 665; x < 700; ++x)
                for (int y = 102; y < 118; ++y) red = red || game.ScreenPixel(x, y) == clRed;
            EXPECT_TRUE(red) << "the score 900 in row 1";
        })
        .Click("F_SKOR", "btClose");
    RunGame();
    EXPECT_TRUE(F_MENI->Active());
}

TEST(ScoreTimeText, DaysAndHoursAsTheTableShowsThem) {
    EXPECT_EQ(ScoreTimeText(2, 14), "2 Days  14 Hours");
    EXPECT_EQ(ScoreTimeText(0, 0), "0 Days  0 Hours");
}

using ScoreSubmission = GameTest;

TEST_F(ScoreSubmission, TheMailCarriesTheTypedTextsUnchangedAndEveryTable) {
    // Quotes, backticks, a pipe and $(id) would all mean something to a shell. They must reach the
    // mail program as plain text inside one argument.
    const std::string nick = "Vera; rm -rf ~ $(id) `x` 'q\" | &";
    const std::vector<std::string> argv = MailArguments(ScoreSubmissionMail(nick, "v@example.org", "a", "b", "c"));
    ASSERT_GE(argv.size(), 6u);
    EXPECT_EQ(argv[0], "xdg-email");
    EXPECT_EQ(argv[3], "KVRD Score Submission");
    EXPECT_EQ(argv[5], " ALL Score Tables included:NICK NAME:" + nick + " EMAIL:v@example.org c1:a c2:b c3:c");
    std::vector<std::string> attached;
    // From index 6 on the arguments come in pairs, the option and then its path. The bound i + 1
    // keeps a lone last argument from being read past the end.
    for (size_t i = 6; i + 1 < argv.size(); i += 2) {
        EXPECT_EQ(argv[i], "--attach");
        attached.push_back(argv[i + 1]);
    }
    // 31 attachments make 6 + 2 * 31 = 68 arguments. A single address at the end would make 69,
    // which the loop above skips and this parity check catches.
    EXPECT_EQ(argv.size() % 2, 0u) << "no recipient: the mail program asks";
    ASSERT_EQ(attached.size(), 31u);
    for (const std::string& file : attached) EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;

    // Through the screen: typed into the form, handed over by SEND as the same vector.
    script()
        .Click("F_MENI", "sbtScore")
        .Click("F_SKOR", "sbtSubmit")
        .Click("FSUBMIT", "edNAME")
        .Type(nick)
        .Click("FSUBMIT", "edMAIL")
        .Type("v@example.org")
        .Click("FSUBMIT", "ED1")
        .Type("a")
        .Click("FSUBMIT", "ED2")
        .Type("b")
        .Click("FSUBMIT", "ED3")
        .Type("c")
        .Click("FSUBMIT", "btSEND")
        .Wait(500)
        .Click("FSUBMIT", "btBACK")
        .Click("F_SKOR", "btClose");
    RunGame();
    ASSERT_EQ(game.Shell.Calls.size(), 1u);
    // Compared with the vector built directly above, so the nick must also survive being typed key
    // by key into the edit field.
    EXPECT_EQ(game.Shell.Calls[0], argv);
    EXPECT_TRUE(App().BoxLog.empty());
}

TEST_F(ScoreSubmission, AMailProgramThatCannotStartOrFailsIsTold) {
    // Each case has one cause: first the start fails although the outcome is set to success, then
    // the program starts but ends in failure.
    const std::pair<bool, ProcessStatus> cases[] = {{true, ProcessStatus::Succeeded}, {false, ProcessStatus::Failed}};
    for (const auto& [startFails, outcome] : cases) {
        game.Shell.StartFails = startFails;
        game.Shell.Outcome = outcome;
        // Both rounds share one application, so without this the second round would count the
        // first one's box as well.
        App().BoxLog.clear();
        script()
            .Click("F_MENI", "sbtScore")
            .Click("F_SKOR", "sbtSubmit")
            .Click("FSUBMIT", "btSEND")
            .AnswerMessageBox("Error while trying to send email", "OK")
            .Click("FSUBMIT", "btBACK")
            .Click("F_SKOR", "btClose");
        RunGame();
        ASSERT_EQ(App().BoxLog.size(), 1u) << startFails;
        EXPECT_EQ(App().BoxLog[0].Title, "Error");
        EXPECT_EQ(App().BoxLog[0].Icon, TBoxIcon::Error);
    }
}

}  // namespace
