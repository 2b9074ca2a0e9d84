// The screen is composed and shown again only when something on it changed: a paint ran, a form's
// picture was drawn into, or a control changed. A change missed here would leave an old picture on the
// player's screen, so each kind of change is checked to reach the window, and a move that changes
// nothing is checked not to.
#include <gtest/gtest.h>

#include <functional>

#include "headless_app.h"
#include "platform/controls.h"
#include "platform/form.h"

using namespace platform;

namespace {

struct ScreenChanges : ::testing::Test {
    ScreenChanges() {
        main.SetClientSize(800, 600);
        main.Color = clSilver;
        button.Place(&main, 100, 100, 80, 24, "OK");
        label.Caption = "Label";
        label.Place(&main, 300, 100);
        main.Show();
        h.app->ProcessPendingMessages();
    }
    void Move(int x, int y) { h.app->PostEvent({.Kind = EventKind::MouseMove, .X = x, .Y = y}); }
    // Presentations made while what is queued now is dispatched.
    int PresentsFor(const std::function<void()>& act) {
        const int before = h.headless->Presents();
        act();
        h.app->ProcessPendingMessages();
        return h.headless->Presents() - before;
    }

    HeadlessApp h;
    TForm main{"Main"};
    TButton button{"btOK"};
    TLabel label{"lbText"};
};

TEST_F(ScreenChanges, APointerMoveIsShownOnlyWhenItChangedSomething) {
    const struct {
        const char* move;
        std::function<void()> act;
        int presents;
    } cases[] = {
        {"over the bare form", [&] { Move(500, 400); }, 0},
        {"again over the bare form", [&] { Move(510, 410); }, 0},
        {"onto the button", [&] { Move(120, 110); }, 1},
        {"within the button", [&] { Move(125, 112); }, 0},
        {"off the button", [&] { Move(500, 400); }, 1},
        {"a burst of moves",
         [&] {
             for (int i = 0; i < 20; ++i) Move(400 + i, 300);
         },
         0},
    };
    for (const auto& c : cases) EXPECT_EQ(PresentsFor(c.act), c.presents) << c.move;
}

TEST_F(ScreenChanges, AHandlerThatDrawsOrChangesAControlIsShown) {
    int moves = 0;
    const struct {
        const char* handler;
        std::function<void()> onMove;
        int presents;
        TColor at200;
    } cases[] = {
        {"sets only the cursor", [&] { main.Cursor = crCross; }, 0, clSilver},
        {"draws on the form's canvas",
         [&] {
             main.Canvas.Brush.Color = clRed;
             main.Canvas.FillRect({200, 200, 210, 210});
         },
         1, clRed},
        {"reads the canvas only", [&] { (void)main.Canvas.Pixel(200, 200); }, 0, clRed},
    };
    for (const auto& c : cases) {
        main.OnMouseMove = [&](TShiftState, int, int) {
            ++moves;
            c.onMove();
        };
        EXPECT_EQ(PresentsFor([&] { Move(600 + moves, 500); }), c.presents) << c.handler;
        EXPECT_EQ(h.headless->ReadBack().Pixel(205, 205), c.at200) << c.handler;
    }
    EXPECT_EQ(moves, 3);
    // A click may change any control: the caption it set is shown.
    button.OnClick = [&] { label.Caption = "Clicked"; };
    EXPECT_EQ(PresentsFor([&] {
                  h.app->PostEvent({.Kind = EventKind::MouseDown, .X = 120, .Y = 110});
                  h.app->PostEvent({.Kind = EventKind::MouseUp, .X = 120, .Y = 110});
              }),
              1);
    EXPECT_EQ(label.Caption, "Clicked");
    EXPECT_EQ(h.headless->ReadBack(), h.app->ComposeScreen()) << "the window shows the screen as it stands";
}

// Under a modal form the forms below take no input: the pointer over their controls marks none of them,
// and a move from one of their controls to another shows nothing.
TEST_F(ScreenChanges, APointerMoveOverAFormUnderAModalFormShowsNothing) {
    TForm box("Box");
    box.SetBounds(500, 400, 100, 80);
    int before = 0, presents = -1;
    h.script()
        .Do([&] { box.ShowModal(); })
        .Move("Main", 500, 300)
        .Wait(20)
        .Do([&] { before = h.headless->Presents(); })
        .Move("Main", 120, 110)
        .Wait(20)
        .Move("Main", 125, 112)
        .Wait(20)
        .Move("Main", 310, 105)
        .Wait(20)
        .Do([&] {
            presents = h.headless->Presents() - before;
            EXPECT_FALSE(button.Hot());
            box.Close();
        });
    h.RunScript();
    EXPECT_EQ(presents, 0);
}

// Forms under one that covers the whole screen are not composed, and the screen is the same.
TEST_F(ScreenChanges, TheScreenIsComposedFromTheTopmostFormThatCoversIt) {
    TForm cover("Cover"), box("Box");
    cover.SetClientSize(800, 600);
    cover.Color = clNavy;
    box.SetBounds(400, 300, 100, 80);
    box.Color = clYellow;
    cover.Show();
    box.Show();
    h.app->ProcessPendingMessages();
    const Surface& screen = h.app->ComposeScreen();
    EXPECT_EQ(screen.Pixel(10, 10), clNavy);
    EXPECT_EQ(screen.Pixel(120, 110), clNavy) << "the main form's button is under the cover";
    EXPECT_EQ(screen.Pixel(410, 310), clYellow);
    box.Hide();
    cover.SetBounds(0, 0, 800, 599);
    h.app->ProcessPendingMessages();
    EXPECT_EQ(h.app->ComposeScreen().Pixel(10, 599), clSilver) << "a form one line short covers nothing whole";
}

// A label that counts its paints: the forms under the one in front are composed when it paints.
struct CountedLabel final : TLabel {
    using TLabel::TLabel;
    void Paint(TCanvas& canvas) override {
        ++Paints;
        TLabel::Paint(canvas);
    }
    int Paints = 0;
};

// An animation on the form in front composes only that form while nothing under it changed; a picture
// drawn under it, a marked change of a control under it or another form shown is composed again at
// once. A change missed here would leave an old picture under the animation.
TEST_F(ScreenChanges, AnAnimationInFrontComposesTheFormsUnderItOnlyWhenTheyChange) {
    CountedLabel counted("lbCounted");
    counted.Caption = "Counted";
    counted.Place(&main, 300, 200);
    TForm box("Box"), other("Other");
    box.SetBounds(400, 300, 100, 80);
    other.SetBounds(50, 400, 60, 40);
    other.Color = clNavy;
    box.Show();
    h.app->ProcessPendingMessages();
    bool red = false;
    const struct {
        const char* step;
        std::function<void()> before;
        int paints;  // of the label under the box, in the frame
    } steps[] = {
        {"the first frame, the same under the box as the loop composed it", [] {}, 1},
        {"another the same: the forms under it are kept", [] {}, 0},
        {"a control under it changed and marked",
         [&] {
             counted.Caption = "Changed";
             h.app->ControlChanged();
         },
         1},
        {"the same again", [] {}, 1},
        {"kept", [] {}, 0},
        {"a picture drawn under it",
         [&] {
             main.Canvas.Brush.Color = clRed;
             main.Canvas.FillRect({200, 200, 210, 210});
             red = true;
         },
         1},
        {"the same again", [] {}, 1},
        {"kept, the box moved", [&] { box.SetBounds(420, 300, 100, 80); }, 0},
        {"another form shown in front", [&] { other.Show(); }, 1},
    };
    int frame = 0;
    for (const auto& s : steps) {
        s.before();
        ++frame;
        box.Canvas.Brush.Color = TColor{uint8_t(frame * 20), 0, 0};
        box.Canvas.FillRect(box.ClientRect());
        const int paints = counted.Paints;
        h.app->PresentAndWait(20);
        EXPECT_EQ(counted.Paints - paints, s.paints) << s.step;
        const Surface& shown = h.headless->ReadBack();
        const TColor drawn{uint8_t(frame * 20), 0, 0};
        EXPECT_EQ(shown.Pixel(box.Left + 50, 340), drawn) << s.step;
        EXPECT_EQ(shown.Pixel(205, 205), red ? clRed : clSilver) << s.step;
        EXPECT_EQ(shown.Pixel(405, 340), box.Left == 400 ? drawn : clSilver) << s.step << ": where the box was";
    }
    EXPECT_EQ(h.headless->ReadBack().Pixel(60, 410), clNavy);
    other.Hide();
}

}  // namespace
