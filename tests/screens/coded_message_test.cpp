/*
 * Tests the dialog that AskCodedMessage puts up, where the code decides the buttons and lines, and
 * the answer comes back as 1 for YES, 2 for NO and 0 for a message that is closed. The tests go
 * through Ask, which queues the call and then the player's actions on the script and plays both
 * with RunGame. One form serves all showings, so what an earlier one left behind could leak into a
 * later answer.
 */
#include "screens/coded_message.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game_fixture.h"
#include "model/settings.h"
#include "model/units.h"
#include "platform/application.h"
#include "platform/picture_io.h"
#include "platform_base/files.h"
#include "platform_base/paths.h"
#include "screens/navigator.h"
#include "ui/first_unit_of_type.h"

namespace {

using namespace platform;

class CodedMessageTest : public GameTest {
protected:
    // Asks as a screen does, lets the player act, and returns the Tag the dialog answered.
    int32_t Ask(int32_t code, const std::function<void(Script&)>& act) {
        // No case expects -1, so a call that never came back with an answer shows as a mismatch.
        int32_t answer = -1;
        // This step stays inside AskCodedMessage until the dialog is answered; the steps that act
        // queues next run meanwhile. The reference to answer holds because RunGame plays them all
        // before Ask returns.
        script().Do([&] { answer = int32_t(AskCodedMessage(code, FirstUnitOfType(21), 70000)); });
        act(script());
        RunGame();
        EXPECT_FALSE(F_PORraz->Visible());
        return answer;
    }

    // Posts the close request as an event from within a script step, so it arrives while the
    // dialog is up.
    std::function<void(Script&)> CloseRequest() {
        return [this](Script& s) { s.Do([this] { game.Headless().Post({.Kind = EventKind::CloseRequest}); }); };
    }

    TF_PORraz& dialog() { return *F_PORraz; }
};

TEST_F(CodedMessageTest, EveryWayOfAnsweringAQuestionOrAMessage) {
    // The inner lambda copies the button name, since it runs after the outer one has returned; key
    // does the same with its two values.
    const auto click = [](const char* button) { return [button](Script& s) { s.Click("F_PORraz", button); }; };
    const auto key = [](int k, TShiftState shift = 0) { return [k, shift](Script& s) { s.Key(k, shift); }; };
    struct Case {
        const char* what;
        int32_t code;
        std::function<void(Script&)> act;
        int32_t tag;
    };
    // In this order: every answer after a YES must come from its own showing.
    const Case cases[] = {
        {"YES", 10, click("BT1"), 1},
        {"NO after an earlier YES", 10, click("BT2"), 2},
        {"YES to a repair", 20, click("BT1"), 1},
        {"Escape answers a question NO", 10, key(VK_ESCAPE), 2},
        {"YES again", 10, click("BT1"), 1},
        {"OK after a YES leaves 0", 15, click("bt3"), 0},
        {"YES before a message", 10, click("BT1"), 1},
        {"Escape closes a message with 0", 105, key(VK_ESCAPE), 0},
        {"an unknown code is a question", 77, click("BT2"), 2},
    };
    for (const Case& c : cases) EXPECT_EQ(Ask(c.code, c.act), c.tag) << c.what;
    EXPECT_TRUE(App().BoxLog.empty());
}

// In a game a close request over the dialog asks whether to quit the game; No leaves the dialog up,
// to be answered as before.
TEST_F(CodedMessageTest, ACloseRequestInAGameAsksWhetherToQuitAndLeavesTheDialogUp) {
    // Stands for a game under way, the condition for the quit question.
    Settings.MapActivated = 1;
    // Wraps one way of asking to close: ask, answer No, check that the dialog is still there, then
    // press the given button. The captures are copies because the action runs after closeThen has
    // returned.
    const auto closeThen = [this](std::function<void(Script&)> ask, const char* button) {
        return [this, ask, button](Script& s) {
            ask(s);
            s.AnswerMessageBox("Are you sure you want to quit the game?", "No").Do([this] {
                EXPECT_TRUE(dialog().Visible());
            });
            s.Click("F_PORraz", button);
        };
    };
    const auto altF4 = [](Script& s) { s.Key(VK_F4, ssAlt); };
    EXPECT_EQ(Ask(20, closeThen(CloseRequest(), "BT1")), 1);
    EXPECT_EQ(Ask(10, closeThen(altF4, "BT2")), 2);
    EXPECT_EQ(Ask(202, closeThen(CloseRequest(), "bt3")), 0);
    EXPECT_FALSE(App().Terminated());
    // One quit question for each of the three showings above.
    EXPECT_EQ(App().BoxLog.size(), 3u);
}

TEST_F(CodedMessageTest, ButtonsMatchTheCodeAndClickSounds) {
    struct Case {
        int32_t code;
        bool yesNo, credits;
        const char* third;
    };
    const Case cases[] = {
        {10, true, false, "40-L-70"},
        {105, false, false, "Enemy retreated."},
        {100, false, true, "Version: 1.06.0.1"},
        {20, true, false, ""},
    };
    for (const Case& c : cases) {
        bool yes = false, no = false, ok = false, memo = false;
        // Starting from "?" makes the check for an empty caption fail if the step that reads it
        // never ran.
        std::string third, sixth = "?";
        Ask(c.code, [&](Script& s) {
            s.Do([&] {
                yes = dialog().BT1.Visible, no = dialog().BT2.Visible, ok = dialog().bt3.Visible;
                memo = dialog().Memo1.Visible, third = dialog().LB3.Caption, sixth = dialog().LB6.Caption;
            });
            s.Key(VK_ESCAPE);
        });
        EXPECT_EQ(yes, c.yesNo) << "code " << c.code;
        EXPECT_EQ(no, c.yesNo) << "code " << c.code;
        EXPECT_EQ(ok, !c.yesNo) << "code " << c.code;
        EXPECT_EQ(memo, c.credits) << "code " << c.code;
        EXPECT_EQ(third, c.third) << "code " << c.code;
        EXPECT_EQ(sixth, "");
    }
    EXPECT_TRUE(game.Sounds.Requests.empty()) << "Escape plays no click";
    // The four showings above ended with Escape and left the sound list empty, so the single
    // request counted next belongs to this click.
    Ask(10, [](Script& s) { s.Click("F_PORraz", "BT2"); });
    ASSERT_EQ(game.Sounds.Requests.size(), 1u);
    EXPECT_EQ(FileNamePart(game.Sounds.Requests[0].Requested), "1CLICK.wav");
}

TEST_F(CodedMessageTest, AMissingBackgroundIsReportedOncePerShowing) {
    const std::string background = AppFolder() + "\\QLR\\SCR\\FULL\\NEBO1.JPG";
    std::filesystem::remove(ResolvePath(background));
    // Must follow the removal, so that a listing taken earlier cannot still name the file.
    ForgetFolderListings();
    std::string text;
    try {
        // The expected box text is taken from the error of a direct read, so the test holds no
        // path or system wording of its own. If the read succeeded, text would stay empty and the
        // assertion below would stop the test.
        ReadPictureFile(background);
    } catch (const FileError& e) {
        text = e.what();
    }
    ASSERT_FALSE(text.empty());
    // BoxLog is not cleared between showings: it must hold 1 entry after the first and 2 after the
    // second, whatever the two extra repaints do.
    for (int showing = 1; showing <= 2; ++showing) {
        const int32_t tag = Ask(10, [&](Script& s) {
            s.AnswerMessageBox(text, "OK")
                .Do([&] {
                    dialog().Repaint();
                    dialog().Repaint();
                })
                .Click("F_PORraz", "BT1");
        });
        EXPECT_EQ(tag, 1) << "the dialog still asks and answers";
        EXPECT_EQ(App().BoxLog.size(), size_t(showing)) << "one box in showing " << showing;
    }
}

}  // namespace
