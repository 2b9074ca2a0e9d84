// A handler that waits for the player in a nested loop: the loop takes the player's input and paints
// while the handler stands, and the handler goes on once the loop's condition holds.
#include <gtest/gtest.h>

#include "headless_app.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

using namespace platform;

TEST(NestedLoop, AHandlerWaitsForAClickAndGoesOnAfterIt) {
    HeadlessApp h;
    TForm form("Waiting");
    form.SetClientSize(200, 100);
    TButton done("Done");
    done.Place(&form, 10, 10, 80, 30, "Done");
    bool pressed = false;
    done.OnClick = [&] { pressed = true; };
    std::vector<std::string> order;
    TTimer start(50);
    start.OnTimer = [&] {
        start.SetEnabled(false);
        order.push_back("waits");
        App().RunLoopUntil([&] { return pressed || !form.Visible(); });
        order.push_back(pressed ? "goes on after the click" : "goes on without it");
        form.Close();
    };
    h.script().Do([&] { form.ShowModal(); });
    h.script().Wait(100);
    h.script().Click("Waiting", "Done");
    h.RunScript();
    EXPECT_EQ(order, (std::vector<std::string>{"waits", "goes on after the click"}));
    EXPECT_FALSE(form.Visible());
}
