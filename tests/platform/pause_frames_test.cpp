#include <gtest/gtest.h>

#include <memory>
#include <utility>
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
        if (timeoutMs > 0) clock_.Sleep(uint32_t(timeoutMs) + waitLateMs_);
        return false;
    }
    void Present(const Surface&) override {
        ++Presents;
        clock_.Advance(presentMs_);
    }
    void SetPresentMs(uint32_t ms) { presentMs_ = ms; }
    // Each wait with a timeout wakes this much after it, as a busy machine wakes a sleeping thread.
    void SetWaitLateMs(uint32_t ms) { waitLateMs_ = ms; }
    int Presents = 0;

private:
    VirtualClock& clock_;
    uint32_t presentMs_;
    uint32_t waitLateMs_ = 0;
};

// One shown form of the whole screen in a window of slow presentations, on a virtual clock.
class SlowScreen {
public:
    explicit SlowScreen(uint32_t presentMs) : clock(1000) {
        SetClock(&clock);
        auto backend = std::make_unique<SlowPresenter>(clock, presentMs);
        window = backend.get();
        app = std::make_unique<Application>(std::move(backend));
        main = std::make_unique<TForm>("Main");
        main->SetClientSize(800, 600);
        main->Show();
    }
    ~SlowScreen() {
        main.reset();
        app.reset();
        SetClock(nullptr);
    }
    void Draw(TColor color) {
        main->Canvas.Brush.Color = color;
        main->Canvas.FillRect({0, 0, 10, 10});
    }
    // Draws a new picture and pauses ms: what the pause lasted and the presentations it made.
    std::pair<uint64_t, int> DrawAndPause(uint32_t ms) {
        Draw(clRed);
        const uint64_t start = clock.Now();
        const int presents = window->Presents;
        app->PresentAndWait(ms);
        return {clock.Now() - start, window->Presents - presents};
    }

    VirtualClock clock;
    SlowPresenter* window = nullptr;
    std::unique_ptr<Application> app;
    std::unique_ptr<TForm> main;
};

}  // namespace

// A pause ends when it was asked to end, counted from the call: a presentation that cannot end
// before then is not begun (the picture is shown by a later pause or the loop), and the time left after
// one that does is waited.
TEST(PauseFrames, APauseEndsOnItsDeadlineWhateverThePresentationCosts) {
    SlowScreen screen(6);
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
        screen.clock.Advance(p.gapBefore);
        const auto [lasted, presents] = screen.DrawAndPause(p.ms);
        EXPECT_EQ(lasted, p.ms) << p.ms << " ms asked";
        EXPECT_EQ(presents, p.presents) << p.ms << " ms asked";
    }
}

// The loop's presentations tell a pause what one costs as the pauses' own do: the first pause after the
// screen was shown does not begin a presentation that cannot end in time, and a slow presentation is
// forgotten after eight faster ones, whoever made them.
TEST(PauseFrames, TheLoopsPresentationsTellAPauseWhatOneCosts) {
    SlowScreen screen(6);
    const struct {
        uint32_t presentMs;  // what each presentation costs from this step on
        int loopPresents;    // presentations the loop makes before the pause
        uint32_t ms;         // the pause asked
        int presents;        // presentations the pause makes
    } steps[] = {
        {6, 1, 5, 0},  // the loop's 6 ms presentation does not fit in 5
        {2, 7, 5, 0},  // seven of 2 ms after it: the 6 ms one is still among the last eight
        {2, 1, 5, 1},  // an eighth: it is forgotten, and 2 ms fit in 5
    };
    for (const auto& step : steps) {
        screen.window->SetPresentMs(step.presentMs);
        for (int i = 0; i < step.loopPresents; ++i) {
            screen.Draw(TColor{uint8_t(i * 20), 0, 0});
            const int before = screen.window->Presents;
            screen.app->ProcessPendingMessages();
            ASSERT_EQ(screen.window->Presents - before, 1) << "the loop shows each new picture";
        }
        screen.clock.Advance(20);  // a frame has passed since any presentation
        const auto [lasted, presents] = screen.DrawAndPause(step.ms);
        EXPECT_EQ(lasted, step.ms) << step.presentMs << " ms presentations";
        EXPECT_EQ(presents, step.presents) << step.presentMs << " ms presentations";
    }
}

// On a busy machine the window's wait for events wakes late: a pause stops waiting for events early enough
// that such a wake-up still leaves it ending on time, and sleeps the rest on the clock; only a wake-up later
// than that margin (10 ms) shows, by what goes beyond it.
TEST(PauseFrames, ALateWakeUpFromTheWindowsWaitDoesNotStretchAPause) {
    SlowScreen screen(2);
    const struct {
        uint32_t ms, waitLateMs;
        uint64_t lasted;
    } pauses[] = {
        {5, 3, 5},      {5, 9, 5},      // short pauses take no wait with a timeout
        {20, 3, 20},    {20, 9, 20},    // the wait ends 10 ms before the time
        {40, 2, 40},    {100, 9, 100},  // however long the pause
        {100, 14, 104},                 // 4 ms beyond the margin
    };
    for (const auto& p : pauses) {
        screen.window->SetWaitLateMs(p.waitLateMs);
        screen.clock.Advance(20);
        EXPECT_EQ(screen.DrawAndPause(p.ms).first, p.lasted)
            << p.ms << " ms asked, waits " << p.waitLateMs << " ms late";
    }
}
