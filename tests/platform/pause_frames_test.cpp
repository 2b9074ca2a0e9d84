#include <gtest/gtest.h>

#include <vector>

#include "headless_app.h"
#include "platform/form.h"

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
