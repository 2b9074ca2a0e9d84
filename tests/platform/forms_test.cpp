/*
 * Exercises forms, modal loops, timers, message boxes, painting and input on a headless back end
 * whose clock is virtual, so long waits cost no real time. A test builds its forms, queues steps
 * on the script and calls RunScript; a step that calls ShowModal stays on the stack while the loop
 * it opened takes the following steps, which is how later steps can close that form. Handlers
 * append to a shared log, and the tests compare its order or count its entries.
 * ProcessPendingMessages serves where no script is needed, delivering posted events and paints
 * that are due. Steps and handlers capture locals by reference, so those locals must live until
 * the run is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "headless_app.h"
#include "platform/controls.h"
#include "platform/end_signals.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/timer.h"

using namespace platform;

namespace {

// A form that writes every event into a shared log as "<name>.<event>".
struct LoggedForm : TForm {
    // The log is kept by reference and must outlive the form. The handlers capture this, so the
    // form has to stay where it was built. A test that assigns one of these handlers replaces its
    // logging and has to call Log itself if it still wants the entry.
    LoggedForm(std::string name, std::vector<std::string>& log, int w = 200, int h = 100) : TForm(name), log_(log) {
        SetClientSize(w, h);
        OnShow = [this] { Log("Show"); };
        OnActivate = [this] { Log(FirstActivationSinceShow() ? "Activate(first)" : "Activate"); };
        OnPaint = [this] { Log("Paint"); };
        OnClose = [this] { Log("Close"); };
        // Covers x 10 to 70 and y 10 to 35 of the client area. Tests that mean to press the form
        // itself choose points outside it, such as (150, 50).
        CloseBtn.Place(this, 10, 10, 60, 25, "Close");
        // Logs after Close on purpose: in a modal loop Close merely marks the form as done, so
        // "Click returns" comes before "Close" in the log. For a modeless form OnClose runs inside
        // the call and the order is reversed.
        CloseBtn.OnClick = [this] {
            Close();
            Log("Click returns");
        };
    }
    // Entries read "Main.Paint" or "Dialog.Close"; tests search for these exact strings, so a
    // changed format breaks their counts without a compile error.
    void Log(const std::string& what) { log_.push_back(Name + "." + what); }
    TButton CloseBtn{"CloseBtn"};
    std::vector<std::string>& log_;
};

// Google Test builds a new fixture for each test, so the application, script and log start empty.
// Forms are locals of the test body and are therefore destroyed before the log and the application
// they use.
struct FormsTest : ::testing::Test {
    HeadlessApp h;
    std::vector<std::string> log;
};

// Pins the whole life of a modal form as one sequence: show, first activation, paint, input,
// close, return activation, and at last the repaint of what it covered.
TEST_F(FormsTest, ShowModalRunsShowActivatePaintThenInputAndReturnsAfterClose) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm dialog("Dialog", log);
    // Places the dialog inside the 800 x 600 main form, from (300, 200) to (500, 300), so that
    // hiding it uncovers a part of the main form and causes the last expected paint.
    dialog.Left = 300, dialog.Top = 200;
    TModalResult result = mrNone;
    main.Show();
    h.script()
        .Do([&] {
            log.push_back("-- modal");
            result = dialog.ShowModal();
            log.push_back("-- returned");
        })
        .Click("Dialog", "CloseBtn");
    h.RunScript();
    // The run may end with the uncovered area still unpainted; this delivers that paint before the
    // log is compared.
    h.app->ProcessPendingMessages();
    const std::vector<std::string> expected = {
        "Main.Show", "Main.Activate(first)", "Main.Paint", "-- modal", "Dialog.Show", "Dialog.Activate(first)",
        "Dialog.Paint",
        // The modal loop ends when the click handler returns; then OnClose, the hide, the return activation.
        "Dialog.Click returns", "Dialog.Close", "Main.Activate", "-- returned",
        // The area the dialog uncovered is painted after ShowModal returned.
        "Main.Paint"};
    EXPECT_EQ(log, expected);
    // No handler sets a result, and a plain Close gives mrCancel. Starting from mrNone shows that
    // ShowModal really returned and assigned it.
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_TRUE(main.Active());
}

TEST_F(FormsTest, CloseAndHideOfModelessAndModalForms) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm other("Other", log);
    main.Show();
    h.app->ProcessPendingMessages();
    log.clear();

    // Modeless: OnClose at once, then hidden; a second Close of the hidden form still runs OnClose.
    other.Show();
    // The first Close logs OnClose and then the activation of the main form that the hide brings.
    // The second finds the form hidden already, so it adds "Other.Close" but no second
    // "Main.Activate".
    other.Close();
    EXPECT_FALSE(other.Visible());
    other.Close();
    EXPECT_EQ(log, (std::vector<std::string>{"Other.Show", "Other.Activate(first)", "Other.Close", "Main.Activate",
                                             "Other.Close"}));

    // Hide of a modal form ends its loop without OnClose; the answer is mrCancel.
    log.clear();
    TModalResult result = mrNone;
    // The second step runs inside the loop opened by the first, so Hide is called on a form whose
    // ShowModal is still waiting.
    h.script().Do([&] { result = other.ShowModal(); }).Do([&] { other.Hide(); });
    h.RunScript();
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Other.Close"), 0);

    // ShowModal of a visible form is an error, shown in a box; the loop goes on.
    other.Show();
    // The error leaves ShowModal and the step as an exception, which the loop turns into a message
    // box. The next step answers that box; without the answer the run would fail.
    h.script().Do([&] { other.ShowModal(); }).AnswerMessageBox("Cannot make a visible window modal", "OK");
    h.RunScript();
    ASSERT_EQ(h.app->BoxLog.size(), 1u);
    EXPECT_EQ(h.app->BoxLog[0].Icon, TBoxIcon::Error);
}

// ActivateOnReturn decides whether OnActivate runs when a form gets control back from a modal form
// or a box. It does not touch the first activation after Show, nor whether the form becomes
// active.
TEST(FormActivation, ReturnActivationFollowsThePerFormSwitch) {
    struct Case {
        bool activateOnReturn;
        int wantActivations;
    };
    // With the switch on there are 3 activations: the first show, the return from the dialog and
    // the return from the box. With it off just the first show remains. A fresh application for
    // each case keeps forms and script steps apart.
    for (const Case c : {Case{true, 3}, Case{false, 1}}) {
        HeadlessApp local;
        std::vector<std::string> events;
        LoggedForm main("Main", events, 800, 600);
        LoggedForm dialog("Dialog", events);
        main.ActivateOnReturn = c.activateOnReturn;
        main.Show();
        // Back from a modal form, then back from a message box.
        local.script()
            .Do([&] { dialog.ShowModal(); })
            .Click("Dialog", "CloseBtn")
            .Do([&] { ShowMessage("Saved."); })
            .AnswerMessageBox("Saved.", "OK");
        local.RunScript();
        // Matches by prefix, so it counts both "Main.Activate(first)" and the plain
        // "Main.Activate". The check for exactly one first activation then proves that the returns
        // are not taken for new shows.
        const auto activations = std::count_if(events.begin(), events.end(),
                                               [](const std::string& e) { return e.rfind("Main.Activate", 0) == 0; });
        EXPECT_EQ(activations, c.wantActivations) << "ActivateOnReturn " << c.activateOnReturn;
        EXPECT_EQ(std::count(events.begin(), events.end(), "Main.Activate(first)"), 1);
        // Holds in both cases: with the switch off the form is active again although its handler
        // was not told.
        EXPECT_TRUE(main.Active());
    }
}

// Two loops deep: the dialog's loop runs the click, whose handler opens the box's loop, and the
// script goes on serving steps at whichever depth is innermost.
TEST_F(FormsTest, NestedModalLoopsDrivenByTheScript) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm dialog("Dialog", log);
    TButton ask{"Ask"};
    ask.Place(&dialog, 100, 10, 60, 25, "Ask");
    TModalResult answer = mrNone;
    ask.OnClick = [&] {
        // Blocks in a nested loop until a script step answers the box, so the lines after it run
        // with the answer known and the box already off the modal stack.
        answer = App().MessageBox("Are you sure you want to quit the game?", "Confirm", TBoxIcon::Question,
                                  TBoxButtons::YesNo);
        // The stack holds the dialog and the box while the box is up, 2 entries, and the dialog
        // alone here, 1 entry.
        EXPECT_EQ(App().ModalStack().size(), 1u) << "the box's loop has ended";
        // Closing the dialog on "No" is what lets its own loop, and with it the run, come to an
        // end.
        if (answer == mrNo) dialog.Close();
    };
    main.Show();
    TModalResult result = mrNone;
    h.script()
        .Do([&] { result = dialog.ShowModal(); })
        .Click("Dialog", "Ask")
        .Do([&] { EXPECT_EQ(App().ModalStack().size(), 2u); })
        .AnswerMessageBox("Are you sure you want to quit the game?", "No");
    h.RunScript();
    EXPECT_EQ(answer, mrNo);
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(h.app->ModalStack().empty());
    ASSERT_EQ(h.app->BoxLog.size(), 1u);
    EXPECT_EQ(h.app->BoxLog[0].Title, "Confirm");
    EXPECT_EQ(h.app->BoxLog[0].Buttons, TBoxButtons::YesNo);
    EXPECT_EQ(h.app->BoxLog[0].Answer, "No");
    EXPECT_TRUE(main.Active());
}

TEST_F(FormsTest, TimerInsideAModalLoopOpensAnotherModalForm) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm outer("Outer", log);
    LoggedForm inner("Inner", log);
    // Created disabled; the 100 ms are to count from the first activation of the outer form, not
    // from here.
    TTimer timer(100, false);
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        // Stops the timer before the inner loop starts. Left enabled, it would tick again once
        // this handler returned and open the inner form a second time.
        timer.SetEnabled(false);
        inner.ShowModal();
        log.push_back("inner returned");
    };
    // Closing the inner form activates the outer one again. Without the check for the first
    // activation that return would start the timer anew, and ticks would not stay at 1.
    outer.OnActivate = [&] {
        if (outer.FirstActivationSinceShow()) timer.SetEnabled(true);
    };
    main.Show();
    // 150 ms outlast the 100 ms interval, so the inner form is up when the checks run. The two
    // clicks must close the inner form first, since the outer one is disabled until then.
    h.script()
        .Do([&] { outer.ShowModal(); })
        .Wait(150)
        .Do([&] {
            EXPECT_TRUE(inner.Visible());
            EXPECT_FALSE(outer.Enabled());
            EXPECT_EQ(App().ModalStack().back(), &inner);
        })
        .Click("Inner", "CloseBtn")
        .Click("Outer", "CloseBtn");
    h.RunScript();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(outer.Visible());
    EXPECT_NE(std::find(log.begin(), log.end(), "inner returned"), log.end());
}

// Closing a form whose loop is not innermost leaves it visible and takes effect once the inner
// loops have returned to it.
TEST_F(FormsTest, ClosingAnOuterModalFormFromAnInnerLoopEndsItWhenControlReturns) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm map("Map", log);
    LoggedForm dialog("Dialog", log);
    TButton finish{"Finish"};
    finish.Place(&dialog, 100, 10, 60, 25, "End");
    // The mission ends deep inside a dialog opened from the map: the map is closed from there.
    finish.OnClick = [&] {
        map.Close();
        EXPECT_TRUE(map.Visible()) << "the map's loop is not the innermost one";
        dialog.Close();
        log.push_back("handler returns");
    };
    TModalResult mapResult = mrNone;
    main.Show();
    // The map's ShowModal is still waiting when the second step opens the dialog, so that step and
    // its "dialog returned" entry run inside the map's loop.
    h.script()
        .Do([&] {
            mapResult = map.ShowModal();
            log.push_back("map returned");
        })
        .Do([&] {
            dialog.ShowModal();
            log.push_back("dialog returned");
        })
        .Click("Dialog", "Finish");
    h.RunScript();
    EXPECT_EQ(mapResult, mrCancel);
    EXPECT_FALSE(map.Visible());
    const auto from = std::find(log.begin(), log.end(), "handler returns");
    // Guards the copy below: if "handler returns" were missing, from would be the end of the log
    // and from + 7 would point past it. A fatal assertion stops the test before that.
    ASSERT_GE(std::distance(from, log.end()), 7);
    const std::vector<std::string> tail(from, from + 7);
    // The map is activated even though its close is already asked for; it closes after the step
    // that opened the dialog has returned. "Dialog.Close" therefore comes well before "Map.Close".
    EXPECT_EQ(tail, (std::vector<std::string>{"handler returns", "Dialog.Close", "Map.Activate", "dialog returned",
                                              "Map.Close", "Main.Activate", "map returned"}));
}

// A form disabled by a modal loop can be raised above the modal form without becoming active. The
// last element of ZOrder is the topmost form.
TEST_F(FormsTest, ShowOfAFormDisabledByAModalLoopOnlyShowsAndRaisesIt) {
    LoggedForm menu("Menu", log, 800, 600);
    LoggedForm modal("Modal", log);
    menu.Show();
    h.script()
        .Do([&] { modal.ShowModal(); })
        .Do([&] {
            menu.Hide();
            menu.Show();
            EXPECT_TRUE(modal.Active());
            EXPECT_EQ(App().ZOrder().back(), &menu);
        })
        .Do([&] { modal.Close(); });
    h.RunScript();
    // Once the modal loop ends the menu is enabled again and takes the activation it was refused
    // before.
    EXPECT_TRUE(menu.Active());
}

// A form shown after the modal loop began is not disabled by it, while one visible at the start
// is.
TEST_F(FormsTest, ModelessFormOverAModalOneTakesClicksAndDisabledFormsDropThem) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm modal("Modal", log, 300, 200);
    LoggedForm over("Over", log, 200, 100);
    // The modal form spans (50, 50) to (350, 250) and the other (500, 300) to (700, 400). The
    // click at (700, 50) of the main form lies clear of both, so it is dropped because the form is
    // disabled and not because something covers it.
    modal.Left = 50, modal.Top = 50;
    over.Left = 500, over.Top = 300;
    int overClicks = 0, mainClicks = 0;
    over.OnClick = [&] { ++overClicks; };
    main.OnClick = [&] { ++mainClicks; };
    main.Show();
    h.script()
        .Do([&] { modal.ShowModal(); })
        .Do([&] { over.Show(); })
        .ClickAt("Over", 150, 50)
        .ClickAt("Main", 700, 50)
        .Do([&] {
            EXPECT_TRUE(over.Enabled());
            EXPECT_FALSE(main.Enabled());
        })
        .Click("Modal", "CloseBtn");
    h.RunScript();
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(mainClicks, 0);
    EXPECT_TRUE(main.Enabled());
    // The topmost enabled form is active when the loop ends, not the one active before it.
    EXPECT_TRUE(over.Active());
}

// With no steps left and a modal form still waiting, RunScript throws ScriptFailure. The message
// must name the waiting form and list the forms with their states, so that a stuck test can be
// traced.
TEST_F(FormsTest, AScriptThatRunsDryFailsNamingTheWaitingForm) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm waiting("F_WAIT", log);
    // A timer that never stops, as some screens have, must not keep the test alive.
    TTimer forever(7000);
    int ticks = 0;
    forever.OnTimer = [&] { ++ticks; };
    main.Show();
    h.script().Do([&] { waiting.ShowModal(); });
    try {
        h.RunScript();
        // Fails the test if ShowModal ends by itself. The catch takes ScriptFailure alone; another
        // exception would reach the test framework.
        FAIL() << "the modal loop returned without input";
    } catch (const ScriptFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("\"F_WAIT\""), std::string::npos) << failure.what();
        EXPECT_NE(std::string(failure.what()).find("Main (disabled), F_WAIT (active, modal)"), std::string::npos)
            << failure.what();
    }
    // The dry script is given 60 000 virtual ms. Ticks come at 7000, 14 000 and so on up to 56
    // 000, which is 8, the quotient rounded down by integer division.
    EXPECT_EQ(ticks, 60'000 / 7000);
    EXPECT_TRUE(h.app->ModalStack().empty()) << "the loop unwound";
}

TEST(TimersBeforeTheApplication, CountFromItsClock) {
    // A timer built while the machine's clock ran (a form made before the test's back end) still ticks
    // on the virtual clock the back end brings.
    TTimer early(7000);
    int ticks = 0;
    early.OnTimer = [&] { ++ticks; };
    // From here the clock is virtual. The timer above holds a due time from the previous clock and
    // has to be counted again from this one, or it would tick at the wrong moment.
    HeadlessApp h;
    std::vector<std::string> log;
    LoggedForm main("Main", log, 800, 600);
    main.Show();
    // 14 500 ms hold the ticks due at 7000 and 14 000, but not the one at 21 000, hence 2.
    h.script().Wait(14'500);
    h.RunScript();
    EXPECT_EQ(ticks, 2);
}

// A box accepts nothing but an answer step with its own text and a button it has. Anything else
// throws, so a test cannot pass over an unexpected box.
TEST(ScriptedMessageBoxes, ABoxWithoutTheRightAnswerFailsTheScript) {
    struct Case {
        const char* what;
        std::function<void(Script&)> next;
        const char* wantInMessage;
    };
    // next queues the step that follows the one opening the box. The three cases are a step that
    // is no answer, an answer with the wrong text, and the right text with a button that an OK box
    // lacks.
    const Case cases[] = {
        {"another step", [](Script& s) { s.Click("Main", "CloseBtn"); }, "got no answer"},
        {"another text", [](Script& s) { s.AnswerMessageBox("Game loaded.", "OK"); }, "found the message box"},
        {"a missing button", [](Script& s) { s.AnswerMessageBox("Game saved.", "Yes"); }, "has no button"},
    };
    for (const Case& c : cases) {
        HeadlessApp h;
        std::vector<std::string> log;
        LoggedForm main("Main", log, 800, 600);
        main.Show();
        h.script().Do([] { ShowMessage("Game saved."); });
        c.next(h.script());
        try {
            h.RunScript();
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": the box was not refused";
        } catch (const ScriptFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.wantInMessage), std::string::npos) << failure.what();
        }
    }
}

// The idle time of a dry script must add up across modal loops. Here a new loop starts again and
// again and soon ends, so a limit that began afresh with each loop would not be reached.
TEST_F(FormsTest, FormsThatOpenAndCloseThemselvesForEverStillEndADryScript) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm waiting("F_WAIT", log);
    LoggedForm flash("F_FLASH", log);
    TTimer opener(10), closer(5);
    opener.OnTimer = [&] {
        // ShowModal of a visible form is an error and would raise a box, so the timer opens the
        // form just when it is hidden.
        if (!flash.Visible()) flash.ShowModal();
    };
    // Called also while the form is hidden; then it merely runs OnClose, which adds a log entry
    // and changes nothing else.
    closer.OnTimer = [&] { flash.Close(); };
    int shown = 0;
    flash.OnShow = [&] { ++shown; };
    main.Show();
    h.script().Do([&] { waiting.ShowModal(); });
    EXPECT_THROW(h.RunScript(), ScriptFailure);
    // Shows that the run ended by the time limit after many openings, and not at the first pass
    // through a nested loop.
    EXPECT_GT(shown, 100) << "the loops did run for a while";
}

// Enter and Escape both answer an OK box, with mrOk. A Yes/No box ignores both keys, so a question
// needs a deliberate choice.
TEST(MessageBoxKeys, OkBoxesCloseOnEnterOrEscapeQuestionsOnlyByAButton) {
    struct Case {
        TBoxButtons buttons;
        int key;
        bool closedByKey;
    };
    for (const Case c : {Case{TBoxButtons::OK, VK_RETURN, true}, Case{TBoxButtons::OK, VK_ESCAPE, true},
                         Case{TBoxButtons::YesNo, VK_RETURN, false}, Case{TBoxButtons::YesNo, VK_ESCAPE, false}}) {
        HeadlessApp h;
        std::vector<std::string> log;
        LoggedForm main("Main", log, 800, 600);
        main.Show();
        TModalResult result = mrNone;
        h.script()
            .Do([&] { result = App().MessageBox("Line one\r\nLine two", "Warning", TBoxIcon::Warning, c.buttons); })
            .Do([&] { h.headless->Post({.Kind = EventKind::KeyDown, .Key = c.key}); });
        // After an ignored key the box is still open and needs an answer to let the run end. Where
        // the key has closed the box this step must not be queued, as it would find no box to
        // answer.
        if (!c.closedByKey) h.script().AnswerMessageBox("Line one\r\nLine two", "Yes");
        h.RunScript();
        // Escape on an OK box gives mrOk too, not mrCancel.
        EXPECT_EQ(result, c.closedByKey ? mrOk : mrYes) << c.key;
        ASSERT_EQ(h.app->BoxLog.size(), 1u);
        EXPECT_EQ(h.app->BoxLog[0].Answer, c.closedByKey ? "OK" : "Yes");
    }
}

// An exception thrown by a handler ends that handler but not the loop: its text is shown in an
// error box, and the next click is delivered as usual.
TEST_F(FormsTest, AnExceptionInAHandlerShowsAnErrorBoxAndTheLoopGoesOn) {
    LoggedForm main("Main", log, 800, 600);
    TButton failing{"Failing"};
    failing.Place(&main, 100, 100, 60, 25, "Go");
    int clicks = 0;
    failing.OnClick = [&] {
        // Throws on the first click alone, so the second one proves that the button still works.
        if (++clicks == 1) throw std::runtime_error("Picture not found: QLR\\SCR\\K10.BMP");
    };
    main.Show();
    h.script()
        .Click("Main", "Failing")
        .AnswerMessageBox("Picture not found: QLR\\SCR\\K10.BMP", "OK")
        .Click("Main", "Failing");
    h.RunScript();
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(h.app->BoxLog.size(), 1u);
    EXPECT_EQ(h.app->BoxLog[0].Icon, TBoxIcon::Error);
    EXPECT_EQ(h.app->BoxLog[0].Title, "KVRN");
}

// ShowModal is called from within the mouse down handler, so the matching release comes while the
// main form is disabled. It must give neither a mouse up nor a click.
TEST_F(FormsTest, AModalFormOpenedByAPressCancelsThatPress) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm travel("Travel", log);
    travel.Left = 300, travel.Top = 300;
    int mainUps = 0, mainClicks = 0;
    main.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { travel.ShowModal(); };
    main.OnMouseUp = [&](TMouseButton, TShiftState, int, int) { ++mainUps; };
    main.OnClick = [&] { ++mainClicks; };
    main.Show();
    // ClickAt stands for the press and its release. The press opens the travel form, and the
    // second step closes it from inside the loop that the press handler is waiting in.
    h.script().ClickAt("Main", 50, 50).Click("Travel", "CloseBtn");
    h.RunScript();
    EXPECT_FALSE(travel.Visible());
    EXPECT_EQ(mainUps, 0);
    EXPECT_EQ(mainClicks, 0);
    // A capture left behind would send later mouse events to a form that has long lost the press.
    EXPECT_FALSE(h.headless->Captured());
}

// While a button is held the form that took the press gets all mouse events in its own
// coordinates, wherever the pointer is.
TEST_F(FormsTest, APressCapturesMovesAndTheReleaseEvenOutsideTheForm) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm battle("Battle", log, 300, 200);
    battle.Left = 100, battle.Top = 100;
    std::vector<std::pair<int, int>> moves;
    std::pair<int, int> release{};
    int mainMoves = 0, clicks = 0;
    battle.OnMouseMove = [&](TShiftState, int x, int y) { moves.emplace_back(x, y); };
    battle.OnMouseUp = [&](TMouseButton, TShiftState, int x, int y) { release = {x, y}; };
    battle.OnClick = [&] { ++clicks; };
    main.OnMouseMove = [&](TShiftState, int, int) { ++mainMoves; };
    main.Show();
    battle.Show();
    // The form stands at (100, 100) and is 300 x 200, so the end point (450, 350) is (550, 450) on
    // the screen: outside this form but over the main one, which would get the moves if there were
    // no capture.
    h.script().Drag("Battle", 50, 50, 450, 350);
    h.RunScript();
    // Fatal because back() on an empty vector is undefined.
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), (std::pair{450, 350})) << "moves in the form's coordinates, outside it";
    EXPECT_EQ(release, (std::pair{450, 350}));
    EXPECT_EQ(clicks, 0) << "released outside: no click";
    EXPECT_EQ(mainMoves, 0) << "the form below gets nothing while the press lasts";
    EXPECT_FALSE(h.headless->Captured());
}

// A disabled or hidden button lets the press through to the form behind it, whose OnClick runs
// instead.
TEST_F(FormsTest, PressesOnHiddenOrDisabledControlsGoToTheForm) {
    LoggedForm main("Main", log, 800, 600);
    TButton off{"Off"}, gone{"Gone"};
    off.Place(&main, 100, 100, 60, 25, "Off");
    gone.Place(&main, 200, 100, 60, 25, "Gone");
    off.Enabled = false;
    gone.Visible = false;
    int buttonClicks = 0, formClicks = 0;
    off.OnClick = gone.OnClick = [&] { ++buttonClicks; };
    main.OnClick = [&] { ++formClicks; };
    main.Show();
    // The hidden button covers (200, 100) to (260, 125), so the point (230, 110) would hit it if
    // it were visible. Both presses end at the form, which gives formClicks 2.
    h.script().Click("Main", "Off").ClickAt("Main", 230, 110);
    h.RunScript();
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(formClicks, 2);
}

// Follows three colours: the paint fills yellow, then red is drawn over 150 to 350, and the cover
// at 200 to 300 comes and goes. The centre (250, 250) turns yellow again, while (160, 160) and
// (320, 320) stay red.
TEST_F(FormsTest, ExposeRepaintsOnlyTheUncoveredRectangle) {
    TForm main("Main");
    main.SetClientSize(800, 600);
    main.Color = clNavy;
    main.Font.Size = 14;
    TForm cover("Cover");
    cover.SetClientSize(100, 100);
    cover.Left = 200, cover.Top = 200;
    std::vector<TRect> clips;
    // Fills the whole client area on purpose: what keeps the red border is the canvas clip, not a
    // careful handler.
    main.OnPaint = [&] {
        clips.push_back(main.Canvas.ClipRect());
        main.Canvas.Brush.Color = clYellow;
        main.Canvas.FillRect({0, 0, 800, 600});
    };
    main.Show();
    EXPECT_EQ(main.Canvas.Font.Size, 14) << "the canvas draws in the form's font";
    h.app->ProcessPendingMessages();
    // Drawn outside OnPaint: stays where no expose erases it.
    main.Canvas.Brush.Color = clRed;
    main.Canvas.FillRect({150, 150, 350, 350});
    cover.Show();
    cover.Hide();
    h.app->ProcessPendingMessages();
    // Two paints are expected: the full one at the first show, and one for the uncovered
    // rectangle. The assertion is fatal because both entries are indexed next.
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0], (TRect{0, 0, 800, 600}));
    EXPECT_EQ(clips[1], (TRect{200, 200, 300, 300}));
    EXPECT_EQ(main.Pixels().Pixel(250, 250), clYellow);
    EXPECT_EQ(main.Pixels().Pixel(160, 160), clRed);
    EXPECT_EQ(main.Pixels().Pixel(320, 320), clRed);
}

// Checks the length of a pause, its presenting, and what becomes of input that arrives around it.
TEST_F(FormsTest, PauseWaitsPresentsAndDropsInputButNotAnEarlierPress) {
    TForm main("Main");
    main.SetClientSize(800, 600);
    int downs = 0, ups = 0, moves = 0;
    main.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { ++downs; };
    main.OnMouseUp = [&](TMouseButton, TShiftState, int, int) { ++ups; };
    main.OnMouseMove = [&](TShiftState, int, int) { ++moves; };
    main.Show();
    h.app->ProcessPendingMessages();
    struct Case {
        uint32_t ms;
        uint64_t wantAdvance;
    };
    // A pause advances the clock by its length less 15 ms and not below zero: 15 gives 0, 16 gives
    // 1 and 200 gives 185. At 15 nothing is presented either.
    for (const Case c : {Case{15, 0}, Case{16, 1}, Case{200, 185}}) {
        // A new picture before each: a pause over a screen that shows all it holds presents nothing.
        main.Canvas.Brush.Color = TColor{uint8_t(c.ms), 0, 0};
        main.Canvas.FillRect({0, 0, 10, 10});
        const uint64_t before = h.headless->Clock().Now();
        const int presents = h.headless->Presents();
        h.app->Pause(c.ms);
        EXPECT_EQ(h.headless->Clock().Now() - before, c.wantAdvance) << c.ms;
        EXPECT_EQ(h.headless->Presents() - presents, c.ms > 15 ? 1 : 0) << c.ms;
    }
    // A press begun before the pause: its release still arrives after it. Another press during it is lost.
    h.headless->Post({.Kind = EventKind::MouseDown, .X = 10, .Y = 10});
    h.app->ProcessPendingMessages();
    // All four events wait in the queue when the pause starts. The release belongs to the press
    // delivered above and is kept, or the form would stay pressed; the new press and the key are
    // dropped.
    h.headless->Post({.Kind = EventKind::MouseUp, .X = 10, .Y = 10});
    h.headless->Post({.Kind = EventKind::MouseDown, .X = 20, .Y = 20});
    h.headless->Post({.Kind = EventKind::KeyDown, .Key = VK_RETURN});
    h.headless->Post({.Kind = EventKind::MouseMove, .X = 300, .Y = 40});
    h.app->Pause(100);
    // The pointer moved during the pause: its position is known, but no handler heard of it.
    EXPECT_EQ(h.app->MousePos().X, 300);
    EXPECT_EQ(h.app->MousePos().Y, 40);
    h.app->ProcessPendingMessages();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // The move updates MousePos but is not delivered later, so the handler count stays at 0.
    EXPECT_EQ(moves, 0);
}

// A close request is answered from whatever loop takes input next: in a modal loop at once, after a
// pause once it has ended (Alt+F4 as the window's close); a request that comes while one is answered is
// that answer's.
TEST_F(FormsTest, CloseRequestsAreAnsweredByTheNextLoopThatTakesInputAndNeverLost) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm modal("Modal", log);
    main.Show();
    std::vector<std::string> answers;
    // Having a handler here keeps the request from ending the program. It records the form whose
    // loop gave the answer, or "top" when no modal form is open.
    h.app->OnCloseRequest = [&] {
        answers.push_back(h.app->ModalStack().empty() ? "top" : h.app->ModalStack().back()->Name);
        // A second request while the first is answered.
        h.headless->Post({.Kind = EventKind::CloseRequest});
        // Runs the queue inside the handler, so the second request arrives while the first is
        // being answered. It must not call the handler again; a nested call would add a further
        // "Modal" to answers.
        h.app->ProcessPendingMessages();
    };
    // ask runs as a step inside the modal loop. In the pause cases it adds its own entry after
    // Pause, so the expected order shows that the pause itself answers nothing and that the
    // request is kept for the loop.
    const struct {
        const char* what;
        std::function<void()> ask;
        std::vector<std::string> answered;
    } cases[] = {
        {"the window's close", [&] { h.headless->Post({.Kind = EventKind::CloseRequest}); }, {"Modal"}},
        {"the window's close during a pause",
         [&] {
             h.headless->Post({.Kind = EventKind::CloseRequest});
             h.app->Pause(200);
             answers.push_back("after the pause");
         },
         {"after the pause", "Modal"}},
        {"Alt+F4 during a pause",
         [&] {
             // A key pressed during a pause is normally dropped; Alt+F4 counts as a close request
             // and must survive.
             h.headless->Post({.Kind = EventKind::KeyDown, .Shift = ssAlt, .Key = VK_F4});
             h.app->Pause(200);
             answers.push_back("after the pause");
         },
         {"after the pause", "Modal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        // Wait(10) gives the modal loop a turn to answer before the check. The form must still be
        // visible, as the handler decides what a request does and this one closes nothing.
        h.script().Do([&] { modal.ShowModal(); }).Do(c.ask).Wait(10).Do([&] {
            EXPECT_EQ(answers, c.answered);
            EXPECT_TRUE(modal.Visible());
        });
        h.script().Click("Modal", "CloseBtn");
        h.RunScript();
        EXPECT_EQ(answers, c.answered);
        EXPECT_FALSE(h.app->Terminated());
    }
}

// Without an answer of its own a close request ends the program from any loop: the main form closes as
// its own close would, and nothing below the request runs on.
TEST_F(FormsTest, AnUnansweredCloseRequestEndsTheProgramFromAModalLoop) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm modal("Modal", log);
    main.Show();
    // Both flags must stay false: one would be set if ShowModal returned to its caller, the other
    // if the script went on after the end.
    bool returned = false, laterStep = false;
    h.script()
        .Do([&] {
            modal.ShowModal();
            returned = true;
        })
        .Do([&] { h.headless->Post({.Kind = EventKind::CloseRequest}); })
        .Wait(10)
        .Do([&] { laterStep = true; });
    // Ending the program is no script failure: RunScript returns normally although a step is left
    // over.
    h.RunScript();
    EXPECT_TRUE(h.app->Terminated());
    EXPECT_EQ(log.back(), "Main.Close");
    EXPECT_FALSE(returned) << "the handler that opened the modal form ran on";
    EXPECT_FALSE(laterStep);
}

// A termination signal ends the program at the next turn of any loop or within a pause, as the main
// form's close does; nothing below it runs on.
TEST(EndSignals, EndTheProgramFromAnyLoopOrPause) {
    // Must come before any raise below; with the default action the signal would kill the test
    // process.
    CatchEndSignals();
    const struct {
        int signal;
        bool inPause;
    } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGTERM, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.signal) + (c.inPause ? " in a pause" : ""));
        HeadlessApp app;
        std::vector<std::string> events;
        LoggedForm main("Main", events, 800, 600);
        LoggedForm modal("Modal", events);
        main.Show();
        bool returned = false, laterStep = false;
        // Stays 0 in the cases without a pause, where the time limit at the end holds trivially;
        // it has meaning for the last case alone.
        uint64_t pausedMs = 0;
        app.script()
            .Do([&] {
                modal.ShowModal();
                returned = true;
            })
            .Do([&] {
                // The signal is delivered to this thread before raise returns, so it is already
                // recorded when the pause starts or the step goes back to its loop.
                std::raise(c.signal);
                if (!c.inPause) return;
                const uint64_t before = CurrentClock().MonotonicMs();
                // Records the time in a destructor because the end of the program leaves Pause
                // without running the lines after it; unwinding still destroys this object.
                struct Measure {
                    uint64_t before;
                    uint64_t& paused;
                    ~Measure() { paused = CurrentClock().MonotonicMs() - before; }
                } measure{before, pausedMs};
                // Asks for a whole minute so that a pause which ignored the signal would be far
                // above the 1000 ms allowed.
                app.app->Pause(60000);
            })
            .Wait(10)
            .Do([&] { laterStep = true; });
        app.RunScript();
        EXPECT_EQ(EndSignal(), c.signal);
        // The recorded signal outlives the application, as the check before shows. Left in place
        // it would end the next case at its first turn.
        ForgetEndSignal();
        EXPECT_TRUE(app.app->Terminated());
        EXPECT_EQ(events.back(), "Main.Close");
        EXPECT_FALSE(returned);
        EXPECT_FALSE(laterStep);
        EXPECT_LT(pausedMs, 1000u);
    }
}

// Mouse and text input is dropped, but a close request posted among it is kept. With no handler
// set for it, it then ends the program.
TEST_F(FormsTest, DiscardPendingInputKeepsWindowEvents) {
    TForm main("Main");
    main.SetClientSize(800, 600);
    int presses = 0;
    main.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { ++presses; };
    main.Show();
    h.headless->Post({.Kind = EventKind::MouseDown, .X = 5, .Y = 5});
    h.headless->Post({.Kind = EventKind::CloseRequest});
    h.headless->Post({.Kind = EventKind::Text, .Text = "a"});
    h.app->DiscardPendingInput();
    h.app->ProcessPendingMessages();
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(h.app->Terminated()) << "the close request survived";
}

}  // namespace

namespace {

TEST_F(FormsTest, PaintHandlersMayOpenBoxesAndCloseTheirForm) {
    // A box opened from a form's own OnPaint uncovers that form when it closes; the paint must not run again
    // for it, or the box would come back for ever.
    TForm main("Main");
    main.SetClientSize(800, 600);
    int mainPaints = 0;
    // The box runs its loop inside the paint, and the script's first step answers it there; no
    // step has to open it.
    main.OnPaint = [&] {
        ++mainPaints;
        ShowMessage("Mission accomplished!");
    };
    // A modal form that decides in its paint that it is done (as a battle that is already over).
    LoggedForm done("Done", log);
    // Replaces the logging handler, so it writes the "Paint" entry itself. Close inside the paint
    // marks the modal form as done, and OnClose follows once the handler has returned.
    done.OnPaint = [&] {
        done.Log("Paint");
        done.Close();
    };
    TModalResult result = mrNone;
    int paintsAfterBox = 0;
    main.Show();
    // The trailing wait gives a wrong third paint time to open its box, which no step answers, so
    // the run would fail.
    h.script()
        .AnswerMessageBox("Mission accomplished!", "OK")
        .Do([&] { paintsAfterBox = mainPaints; })
        .Do([&] {
            result = done.ShowModal();
            log.push_back("returned");
        })
        // The hide of a form above is a real expose: the paint runs again, and so does its box.
        .AnswerMessageBox("Mission accomplished!", "OK")
        .Wait(100);
    h.RunScript();
    EXPECT_EQ(paintsAfterBox, 1);
    // One paint comes from the first show and one from the hide of the modal form. The closing of
    // either box adds none.
    EXPECT_EQ(mainPaints, 2);
    EXPECT_EQ(h.app->BoxLog.size(), 2u);
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Done.Show", "Done.Activate(first)", "Done.Paint", "Done.Close", "returned"}));
}

TEST_F(FormsTest, APauseInsideAPaintShowsWhatIsDrawnSoFar) {
    // Banknotes laid one by one from a paint: each pause shows the notes drawn up to it and none after.
    TForm main("Main");
    main.SetClientSize(800, 600);
    main.Color = clBlack;
    constexpr int Notes = 3;
    std::vector<std::string> shown;
    // The notes lie at x 0, 100 and 200 and are 50 wide; the samples at x 25, 125 and 225 hit
    // their centres. After the first pause the row reads "Y..".
    main.OnPaint = [&] {
        for (int i = 0; i < Notes; ++i) {
            main.Canvas.Brush.Color = clYellow;
            main.Canvas.FillRect(Bounds(100 * i, 0, 50, 50));
            h.app->Pause(100);
            // Reads what was presented, not the form's own picture, which would hold the note even
            // if the pause had shown nothing.
            const Surface screen = h.headless->ReadBack();
            std::string row;
            for (int j = 0; j < Notes; ++j) row += screen.Pixel(100 * j + 25, 25) == clYellow ? 'Y' : '.';
            shown.push_back(row);
        }
    };
    main.Show();
    h.app->ProcessPendingMessages();
    EXPECT_EQ(shown, (std::vector<std::string>{"Y..", "YY.", "YYY"}));
}

TEST_F(FormsTest, TimersWaitOutAPauseAndThenTickOnceWithoutCatchingUp) {
    LoggedForm main("Main", log, 800, 600);
    TTimer timer(50);
    // Starts at -1 so that a step that never ran is not mistaken for 0 ticks.
    int ticks = 0, ticksAfterPause = -1;
    timer.OnTimer = [&] { ++ticks; };
    main.Show();
    h.script()
        .Do([&] {
            // A pause of 315 ms moves the clock by 300, which is six intervals of 50. The wait of
            // 20 ms after it is shorter than an interval, so the one tick counted must be the
            // pending one.
            h.app->Pause(315);
            ticksAfterPause = ticks;
        })
        .Wait(20);
    h.RunScript();
    EXPECT_EQ(ticksAfterPause, 0) << "no timer runs during a pause";
    EXPECT_EQ(ticks, 1) << "six missed ticks are one pending tick";
}

TEST_F(FormsTest, ATimerThatOpensAModalFormIsNotReenteredMeanwhile) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm travel("Travel", log);
    TTimer timer(100);
    int ticks = 0;
    timer.OnTimer = [&] {
        // Opens the form on the first tick only; the handler then stays on the stack until the
        // form closes.
        if (++ticks == 1) travel.ShowModal();
    };
    main.Show();
    // The 1000 ms spent with the form open would hold ten ticks of 100 ms, yet ticks stays 1.
    // After the close the 250 ms leave room for new ones.
    h.script()
        .Wait(150)
        .Do([&] { EXPECT_TRUE(travel.Visible()); })
        .Wait(1000)
        .Do([&] { EXPECT_EQ(ticks, 1) << "the timer stays enabled but its own handler still runs"; })
        .Click("Travel", "CloseBtn")
        .Wait(250);
    h.RunScript();
    EXPECT_FALSE(travel.Visible());
    EXPECT_GE(ticks, 2) << "it ticks again once its handler returned";
}

TEST_F(FormsTest, AFormMayOpenAModalFormFromItsOwnActivation) {
    LoggedForm menu("Menu", log, 800, 600);
    LoggedForm card("Card", log);
    // Replaces the logging handler and writes the same entries itself, so the expected log keeps
    // its usual form.
    menu.OnActivate = [&] {
        menu.Log(menu.FirstActivationSinceShow() ? "Activate(first)" : "Activate");
        // Closing the card activates the menu again while the first call of this handler is still
        // waiting in ShowModal. Without the return that activation would open the card once more.
        if (!menu.FirstActivationSinceShow()) return;
        card.ShowModal();
        menu.Log("card returned");
        EXPECT_TRUE(menu.Active());
    };
    // The menu is shown from a step, so the card's loop starts while the script is running and can
    // take the click that closes it.
    h.script().Do([&] { menu.Show(); }).Click("Card", "CloseBtn");
    h.RunScript();
    std::vector<std::string> activations;
    for (const std::string& e : log) {
        // Paints are left out because this test pins just the order of shows, activations and
        // returns.
        if (e.find("Paint") == std::string::npos) activations.push_back(e);
    }
    EXPECT_EQ(activations,
              (std::vector<std::string>{"Menu.Show", "Menu.Activate(first)", "Card.Show", "Card.Activate(first)",
                                        "Card.Click returns", "Card.Close", "Menu.Activate", "Menu.card returned"}));
    EXPECT_TRUE(menu.Active());
    EXPECT_TRUE(menu.Enabled());
}

}  // namespace

namespace {

TEST_F(FormsTest, RepaintPaintsAtOnceInvalidateAtIdleAndHiddenFormsNever) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm side("Side", log);
    main.Show();
    h.app->ProcessPendingMessages();
    log.clear();

    // Sets the two ways to ask for a paint against each other: Repaint runs the handler before it
    // returns, while Invalidate notes the request and merges repeated ones into one paint.
    main.Repaint();
    EXPECT_EQ(log, (std::vector<std::string>{"Main.Paint"})) << "Repaint runs the paint inside the call";
    main.Invalidate();
    main.Invalidate();
    EXPECT_EQ(log.size(), 1u) << "Invalidate waits for an idle moment";
    h.app->ProcessPendingMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"Main.Paint", "Main.Paint"})) << "two requests, one paint";

    // A hidden form draws into its picture but never paints, and the screen does not show it.
    log.clear();
    side.Repaint();
    side.Invalidate();
    // Drawing on a hidden form's canvas works and can be read back through Pixels, but does not
    // reach the screen.
    side.Canvas.Brush.Color = clRed;
    side.Canvas.FillRect({0, 0, 10, 10});
    h.app->ProcessPendingMessages();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(side.Pixels().Pixel(5, 5), clRed);
    EXPECT_NE(h.ScreenPixel(5, 5), clRed);
}

// A hidden form lets its picture go: what was drawn into it is gone, its size and place stay, and it
// takes a picture of its size, in its colour, when it is drawn into, read or shown again.
TEST_F(FormsTest, AHiddenFormKeepsItsSizeButNotItsPicture) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm side("Side", log, 300, 200);
    side.Color = clNavy;
    side.Position = poScreenCenter;
    main.Show();
    side.Show();
    h.app->ProcessPendingMessages();
    side.Canvas.Brush.Color = clRed;
    side.Canvas.FillRect({0, 0, 10, 10});
    h.app->ProcessPendingMessages();
    // Centred, a 300 x 200 form stands at (250, 200). The red on the screen proves the drawing was
    // there before the hide takes it away.
    EXPECT_EQ(h.ScreenPixel(side.Left + 5, side.Top + 5), clRed);

    side.Hide();
    EXPECT_EQ(side.Width(), 300);
    EXPECT_EQ(side.Height(), 200);
    EXPECT_EQ(side.Canvas.Width(), 300);
    // Reading the hidden form gives it a new picture filled with its own colour, so the pixel is
    // navy and not red.
    EXPECT_EQ(side.Pixels().Pixel(5, 5), clNavy) << "the drawing went with the picture";

    // Resized while hidden, it shows at the new size, centred by it.
    side.SetClientSize(400, 300);
    side.Show();
    h.app->ProcessPendingMessages();
    // Centring uses the size at the time of Show: (800 - 400) / 2 is 200 and (600 - 300) / 2 is
    // 150. With the old width of 300 the left edge would be 250.
    EXPECT_EQ(side.Left, 200);
    EXPECT_EQ(side.Top, 150);
    EXPECT_EQ(side.Pixels().Width(), 400);
    EXPECT_EQ(side.Pixels().Height(), 300);
    // The last pixel of the new size, (599, 449) on the screen, shows that the picture has grown
    // with the form.
    EXPECT_EQ(h.ScreenPixel(side.Left + 399, side.Top + 299), clNavy);
}

// A form under one that covers the screen lets its picture go; its paints wait while it is covered,
// and it paints whole once it is uncovered, by the cover's hiding or by being raised.
TEST_F(FormsTest, AFormCoveredWholeLetsItsPictureGoAndPaintsWholeWhenUncovered) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm cover("Cover", log, 800, 600);
    main.Color = clNavy;
    main.Show();
    h.app->ProcessPendingMessages();
    main.Canvas.Brush.Color = clRed;
    // A red mark that no paint handler draws again: if it is found later the old picture was kept,
    // if it is navy a new one was made.
    main.Canvas.FillRect({0, 0, 10, 10});
    cover.Show();
    h.app->ProcessPendingMessages();
    log.clear();

    main.Invalidate();
    h.app->ProcessPendingMessages();
    EXPECT_TRUE(log.empty()) << "a covered form's paint waits";
    EXPECT_EQ(main.Pixels().Pixel(5, 5), clNavy) << "the drawing went with the picture";

    // The raised case comes first and leaves the cover visible below the main form, so the loop
    // starts by bringing the cover back on top, showing it first if it is hidden.
    const struct {
        const char* how;
        std::function<void()> uncover;
    } cases[] = {{"raised", [&] { main.BringToFront(); }}, {"cover hidden", [&] { cover.Hide(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        if (!cover.Visible()) cover.Show();
        cover.BringToFront();
        h.app->ProcessPendingMessages();
        main.Canvas.Brush.Color = clRed;
        // Drawn while the form is covered, so it must not appear once the form is uncovered: the
        // full paint starts from the form's colour.
        main.Canvas.FillRect({0, 0, 10, 10});
        log.clear();
        c.uncover();
        h.app->ProcessPendingMessages();
        // Counts one paint for the whole uncovering, however the form came to the front.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Main.Paint"), 1);
        EXPECT_EQ(h.ScreenPixel(5, 5), clNavy) << "painted whole";
        EXPECT_EQ(h.ScreenPixel(799, 599), clNavy);
    }
}

TEST_F(FormsTest, APressOnAnotherFormRaisesAndActivatesIt) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm left("Left", log, 300, 200);
    LoggedForm right("Right", log, 300, 200);
    // The left form spans x 100 to 400 and y 100 to 300, the right one x 300 to 600 and y 150 to
    // 350; they share x 300 to 400 and y 150 to 300.
    left.Left = 100, left.Top = 100;
    right.Left = 300, right.Top = 150;  // overlaps the left form's right part
    main.Show();
    left.Show();
    right.Show();
    h.app->ProcessPendingMessages();
    log.clear();
    int leftDowns = 0, rightDowns = 0;
    left.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { ++leftDowns; };
    right.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { ++rightDowns; };
    // The first click is at (150, 250) on the screen, on the left form alone. The second is at
    // (350, 200), inside the overlap, and would go to the right form had the first not raised the
    // left one.
    h.script()
        .ClickAt("Left", 50, 150)  // outside the overlap
        .Do([&] {
            EXPECT_TRUE(left.Active());
            EXPECT_EQ(App().ZOrder().back(), &left);
        })
        .ClickAt("Left", 250, 100);  // now above the right form there
    h.RunScript();
    EXPECT_EQ(leftDowns, 2);
    EXPECT_EQ(rightDowns, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Left.Activate"), 1) << "one activation, not one per press";
    EXPECT_EQ(std::count(log.begin(), log.end(), "Left.Show"), 0) << "a press shows nothing anew";
}

TEST_F(FormsTest, AFormsCanvasFillsInTheFormsColourUntilToldOtherwise) {
    TForm map("Map");
    map.SetClientSize(200, 100);
    map.Color = clNavy;
    map.Show();
    h.app->ProcessPendingMessages();
    // A solid text cell and a fill with the untouched brush: both in the form's colour, not white.
    map.Canvas.Font.Color = clYellow;
    map.Canvas.TextOut(10, 10, "i");
    map.Canvas.FillRect({100, 0, 120, 20});
    // The corner of the text cell, where the background shows and not the letter.
    EXPECT_EQ(map.Pixels().Pixel(10, 10), clNavy);
    EXPECT_EQ(map.Pixels().Pixel(110, 10), clNavy);
}

TEST_F(FormsTest, APaintThatFailsShowsOneBoxAndIsNotRetriedByThatBox) {
    // A picture missing from a paint: one error box; closing the box does not run the failing paint again.
    TForm main("Main");
    main.SetClientSize(800, 600);
    int paints = 0;
    // The exception leaves the paint, and closing its error box uncovers the form. Had that
    // started the paint again, a second box would come up and find no answer.
    main.OnPaint = [&] {
        ++paints;
        throw std::runtime_error("Picture not found: QLR\\SCR\\MAP.BMP");
    };
    main.Show();
    h.script().AnswerMessageBox("Picture not found: QLR\\SCR\\MAP.BMP", "OK").Wait(100);
    h.RunScript();
    EXPECT_EQ(paints, 1);
    ASSERT_EQ(h.app->BoxLog.size(), 1u);
    EXPECT_EQ(h.app->BoxLog[0].Icon, TBoxIcon::Error);
    // A later request paints again, and fails again with its own box.
    main.Invalidate();
    // The box log goes on from the first run, so it holds 2 boxes after this one.
    h.script().AnswerMessageBox("Picture not found: QLR\\SCR\\MAP.BMP", "OK");
    h.RunScript();
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(h.app->BoxLog.size(), 2u);
}

TEST_F(FormsTest, ShowPlacesCentredAndMaximisedFormsOnTheScreen) {
    struct Case {
        TPosition position;
        TWindowState state;
        int width, height;
        TRect want;
    };
    // A centred origin is half of what the form leaves free: for 269 x 250 that is (800 - 269) / 2
    // = 265 and (600 - 250) / 2 = 175, and the far corner adds the size, giving 534 and 425.
    // Maximised forms take the screen and ignore both position and size.
    const Case cases[] = {
        {poScreenCenter, wsNormal, 269, 250, {265, 175, 534, 425}},
        {poScreenCenter, wsNormal, 451, 285, {174, 157, 625, 442}},  // odd sizes round down
        {poScreenCenter, wsNormal, 395, 366, {202, 117, 597, 483}},
        {poScreenCenter, wsNormal, 705, 531, {47, 34, 752, 565}},
        {poDesigned, wsMaximized, 792, 532, {0, 0, 800, 600}},  // whatever the designed client
        {poScreenCenter, wsMaximized, 790, 502, {0, 0, 800, 600}},
        {poDesigned, wsNormal, 450, 155, {50, 115, 500, 270}},  // placed where it was designed
    };
    TForm main("Main");
    main.SetClientSize(800, 600);
    main.Show();
    for (const Case& c : cases) {
        TForm form("Placed");
        // The designed place, (50, 115), shows up in the result just for the form that is neither
        // centred nor maximised: 50 + 450 = 500 and 115 + 155 = 270.
        form.SetBounds(50, 115, c.width, c.height);
        form.Position = c.position;
        form.WindowState = c.state;
        form.Show();
        EXPECT_EQ(form.BoundsRect(), c.want) << c.width << " x " << c.height;
        form.Hide();
    }
}

TEST_F(FormsTest, AShownFormPaintsBeforeAnyInputOrTimerTickReachesIt) {
    LoggedForm main("Main", log, 800, 600);
    LoggedForm dialog("Dialog", log);
    // A tick already due and a press already queued when the form comes up.
    TTimer timer(1);
    // Switches itself off after one tick, so the log holds a single "tick" to compare with.
    timer.OnTimer = [&] {
        log.push_back("tick");
        timer.SetEnabled(false);
    };
    dialog.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { log.push_back("press"); };
    main.Show();
    // The press is posted before ShowModal in the same step, so it is already waiting when the
    // dialog appears and must still be held back until the first paint is done.
    h.script().Do([&] {
        h.headless->Post({.Kind = EventKind::MouseDown, .X = 150, .Y = 50});
        h.headless->Post({.Kind = EventKind::MouseUp, .X = 150, .Y = 50});
        dialog.ShowModal();
    });
    h.script().Wait(10).Click("Dialog", "CloseBtn");
    h.RunScript();
    // Gives the index of the first such entry, or the size of the log when there is none.
    const auto at = [&](const std::string& what) { return std::find(log.begin(), log.end(), what) - log.begin(); };
    // Checks first that both entries exist; a missing one would have the highest index and satisfy
    // the order checks below by accident.
    ASSERT_LT(at("press"), std::ssize(log));
    ASSERT_LT(at("tick"), std::ssize(log));
    EXPECT_LT(at("Dialog.Paint"), at("press"));
    EXPECT_LT(at("Main.Paint"), at("tick"));
}

}  // namespace
