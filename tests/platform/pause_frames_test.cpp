#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "headless_app.h"
#include "platform/form.h"
#include "platform_base/clock.h"
#include "quiet_backend.h"

using namespace platform;

// An animation of short pauses presents at most once a frame and each pause lasts what it asks (the
// virtual clock counts it as waited); the last picture is shown by the loop afterwards.
TEST(PauseFrames, ShortPausesPresentAtMostOnceAFrame) {
    HeadlessApp h;
    TForm main("Main");
    main.SetClientSize(800, 600);
    main.Show();
    h.app->ProcessPendingMessages();
    const int before = h.headless->Presents();
    const uint64_t start = h.headless->Clock().Now();
    const uint64_t slept = h.headless->Clock().SleptMs();
    for (int step = 0; step < 20; ++step) {
        main.Canvas.Brush.Color = TColor{uint8_t(step * 10), 0, 0};
        main.Canvas.FillRect(main.ClientRect());
        h.app->PresentAndWait(5);
    }
    EXPECT_EQ(h.headless->Clock().Now() - start, 100u);
    EXPECT_EQ(h.headless->Clock().SleptMs() - slept, 100u) << "the pauses' waits are counted";
    const int presents = h.headless->Presents() - before;
    EXPECT_GE(presents, 6);
    EXPECT_LE(presents, 8);
    h.app->ProcessPendingMessages();
    EXPECT_EQ(h.headless->ReadBack().Pixel(400, 300), (TColor{190, 0, 0}));
}

// Pauses over a screen where nothing was drawn present nothing, and leave nothing for the loop to
// present; a picture drawn before a pause that could not show it yet (a frame had not passed) is shown
// by a later pause once the frame has passed, even when nothing more was drawn.
TEST(PauseFrames, PausesOverAnUnchangedScreenPresentNothing) {
    HeadlessApp h;
    TForm main("Main");
    main.SetClientSize(800, 600);
    main.Show();
    h.app->ProcessPendingMessages();
    const struct {
        bool draw;  // a new colour drawn before the 5 ms pause
        int presents;
    } steps[] = {
        {true, 1},                                       // at 0 ms
        {true, 0},  {false, 0},                          // at 5 and 10 ms a frame has not passed
        {false, 1},                                      // it passes 16 ms in, during the pause at 15
        {false, 0}, {false, 0}, {false, 0}, {false, 0},  // nothing new: no frame is presented
        {true, 1},  {false, 0}, {false, 0},
    };
    int step = 0;
    for (const auto& s : steps) {
        ++step;
        if (s.draw) {
            main.Canvas.Brush.Color = TColor{uint8_t(step * 10), 0, 0};
            main.Canvas.FillRect(main.ClientRect());
        }
        const int before = h.headless->Presents();
        h.app->PresentAndWait(5);
        EXPECT_EQ(h.headless->Presents() - before, s.presents) << "step " << step;
    }
    const int before = h.headless->Presents();
    h.app->ProcessPendingMessages();
    EXPECT_EQ(h.headless->Presents(), before) << "the loop has nothing left to show";
    EXPECT_EQ(h.headless->ReadBack().Pixel(400, 300), (TColor{90, 0, 0}));
}

// An animation that only invalidates between its steps: each pause runs the paint it asked for before it
// presents, so every step is seen, in order, and no paint runs when nothing was invalidated.
TEST(PauseFrames, APauseRunsThePendingPaintsBeforeItPresents) {
    HeadlessApp h;
    TForm main("Main");
    main.SetClientSize(800, 600);
    int step = 0, paints = 0;
    main.OnPaint = [&] {
        ++paints;
        main.Canvas.Brush.Color = TColor{uint8_t(50 * step), 0, 0};
        main.Canvas.FillRect(main.ClientRect());
    };
    main.Show();
    h.app->ProcessPendingMessages();
    std::vector<int> seen;
    h.headless->OnPresent = [&](const Surface& screen) { seen.push_back(screen.Pixel(400, 300).R / 50); };
    for (step = 1; step <= 3; ++step) {
        main.Invalidate();
        h.app->PresentAndWait(50);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    const int before = paints;
    h.app->PresentAndWait(50);
    EXPECT_EQ(paints, before) << "a pause with nothing invalidated paints nothing";
}

namespace {

// A window whose every presentation takes its time on the clock, as a software renderer does.
class SlowPresenter final : public QuietBackend {
public:
    explicit SlowPresenter(VirtualClock& clock, uint32_t presentMs) : clock_(clock), presentMs_(presentMs) {}
    bool WaitEvent(InputEvent&, int64_t timeoutMs) override {
        if (timeoutMs > 0) clock_.Sleep(uint32_t(timeoutMs));
        return false;
    }
    void Present(const Surface&) override {
        ++Presents;
        clock_.Advance(presentMs_);
    }
    int Presents = 0;

private:
    VirtualClock& clock_;
    uint32_t presentMs_;
};

}  // namespace

// A pause ends when it was asked to end, counted from the call: a presentation that cannot end
// before then is not begun (the picture is shown by a later pause or the loop), and the time left after
// one that does is waited.
TEST(PauseFrames, APauseEndsOnItsDeadlineWhateverThePresentationCosts) {
    VirtualClock clock(1000);
    SetClock(&clock);
    {
        auto backend = std::make_unique<SlowPresenter>(clock, 6);
        SlowPresenter& window = *backend;
        Application app(std::move(backend));
        TForm main("Main");
        main.SetClientSize(800, 600);
        main.Show();
        const struct {
            uint32_t ms;
            uint64_t gapBefore;  // time passed since the last pause
            int presents;
        } pauses[] = {
            {20, 0, 1},   // the first presentation's cost is not known yet: it is made and waited out
            {5, 20, 0},   // 6 ms do not fit in 5
            {6, 20, 1},   // they fit in 6, and the pause ends with it
            {10, 0, 0},   // a frame has not passed since that presentation began, 6 ms ago
            {30, 20, 1},  // the pause waits the 24 ms left
            {30, 0, 1},   // a frame has passed since the last presentation began, 30 ms ago
            {1, 20, 0},  {6, 20, 1},
            {20, 0, 1},  // a frame passes 10 ms in: the presentation then fits, and the time left is
                         // counted from its end
        };
        for (const auto& p : pauses) {
            clock.Advance(p.gapBefore);
            main.Canvas.Brush.Color = clRed;
            main.Canvas.FillRect({0, 0, 10, 10});
            const uint64_t start = clock.Now();
            const int presents = window.Presents;
            app.PresentAndWait(p.ms);
            EXPECT_EQ(clock.Now() - start, p.ms) << p.ms << " ms asked";
            EXPECT_EQ(window.Presents - presents, p.presents) << p.ms << " ms asked";
        }
    }
    SetClock(nullptr);
}
