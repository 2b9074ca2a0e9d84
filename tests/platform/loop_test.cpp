#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "platform_base/clock.h"
#include "quiet_backend.h"

using namespace platform;

namespace {

// A back end that records how long each wait may last; after a few waits the window is closed.
class WaitRecorder final : public QuietBackend {
public:
    explicit WaitRecorder(VirtualClock& clock) : clock_(clock) {}
    bool WaitEvent(InputEvent& event, int64_t timeoutMs) override {
        if (timeoutMs == 0) return false;
        Waits.push_back(timeoutMs);
        PresentsBeforeWait.push_back(Presents);
        if (Waits.size() >= 5) {
            event = {.Kind = EventKind::CloseRequest};
            return true;
        }
        if (timeoutMs > 0) clock_.Sleep(uint32_t(timeoutMs));
        return false;
    }
    // A real window often holds events the loop has no use for (focus, keymap, audio devices).
    bool Pending() override { return UnusableEventsWaiting; }
    void Present(const Surface&) override { ++Presents; }

    std::vector<int64_t> Waits;
    std::vector<int> PresentsBeforeWait;
    int Presents = 0;
    bool UnusableEventsWaiting = false;

private:
    VirtualClock& clock_;
};

struct IdleLoop : ::testing::Test {
    IdleLoop() { SetClock(&clock); }
    ~IdleLoop() override { SetClock(nullptr); }
    VirtualClock clock;
};

TEST_F(IdleLoop, WaitsUntilTheNextTimerInsteadOfPolling) {
    auto backend = std::make_unique<WaitRecorder>(clock);
    WaitRecorder& recorder = *backend;
    Application app(std::move(backend));
    TForm main("Main");
    main.SetClientSize(800, 600);
    TTimer timer(1000);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    app.Run();
    EXPECT_EQ(recorder.Waits, (std::vector<int64_t>{1000, 1000, 1000, 1000, 1000}));
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(app.Terminated());
    // Nothing changed between ticks but the timer's run: one presentation each, not one per wait.
    EXPECT_LE(recorder.Presents, 1 + ticks);
}

TEST_F(IdleLoop, WithoutTimersTheWaitHasNoLimit) {
    auto backend = std::make_unique<WaitRecorder>(clock);
    WaitRecorder& recorder = *backend;
    Application app(std::move(backend));
    TForm main("Main");
    main.SetClientSize(800, 600);
    TTimer stopped(50, false);
    app.Run();
    ASSERT_FALSE(recorder.Waits.empty());
    EXPECT_EQ(recorder.Waits.front(), -1);
}

// The first picture reaches the window before the loop goes to sleep, also while the window holds events
// that the loop cannot use: otherwise the screen stays black until something happens.
TEST_F(IdleLoop, ShowsTheScreenBeforeItWaits) {
    for (const bool unusable : {false, true}) {
        auto backend = std::make_unique<WaitRecorder>(clock);
        WaitRecorder& recorder = *backend;
        recorder.UnusableEventsWaiting = unusable;
        Application app(std::move(backend));
        TForm main("Main");
        main.SetClientSize(800, 600);
        app.Run();
        ASSERT_FALSE(recorder.PresentsBeforeWait.empty());
        EXPECT_GE(recorder.PresentsBeforeWait.front(), 1) << (unusable ? "with unusable events waiting" : "");
    }
}

}  // namespace
