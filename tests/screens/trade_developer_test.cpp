// The trade screen's developer tools: hidden without the developer switch; with it each button opens
// its screen or does its work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/agency.h"
#include "model/game_state.h"
#include "model/settings.h"
#include "model/units.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "screens/developer/developer_lists.h"
#include "screens/developer/developer_viewer.h"
#include "screens/developer/world_statistics.h"
#include "screens/forms.h"
#include "screens/start/startup.h"
#include "screens/stations/escort.h"
#include "screens/trade/trade.h"
#include "trade/unit_lists.h"
#include "trade_screen_fixture.h"
#include "ui/first_unit_of_type.h"

namespace {

using platform::App;
using platform::TControl;

// Each name is resolved with FindControl at run time, so a renamed control makes these tests fail
// rather than the build.
const char* const DeveloperControls[] = {"btPRATNJA", "Button1",  "BTservis", "btSPY",
                                         "BTPROBA",   "btTENDER", "ListBox1", "LBspyBAZE"};

using TradeDeveloperTest = TradeScreenTest;

TEST_F(TradeDeveloperTest, TheToolsShowOnlyWithTheDeveloperSwitch) {
    for (const bool developer : {false, true}) {
        // The flag works in reverse: 0 shows the tools, 1 hides them. It is set before the screen
        // opens in each round, and the step copies the developer value it has to compare with.
        Settings.ReleaseFlag = developer ? 0 : 1;
        OpenTradeScreen();
        script().Do([developer] {
            for (const char* name : DeveloperControls) {
                const TControl* control = F_BUY->FindControl(name);
                // A failed ASSERT leaves only this lambda, so it ends the check of the remaining
                // names in this round but not the test function itself.
                ASSERT_NE(control, nullptr) << name;
                EXPECT_EQ(control->Visible, developer) << name;
            }
        });
        // Closes the screen so that the next round opens it anew under the other flag value.
        script().Click("F_BUY", "btCLOSE");
        RunGame();
    }
}

TEST_F(TradeDeveloperTest, EachToolButtonOpensItsScreen) {
    TurnOffReleaseFlag();
    struct Case {
        const char* button;
        const char* opened;  // the form on top of the modal loops
    };
    // The unit types' viewer opens the catalogue lists over itself.
    const Case cases[] = {
        {"btPRATNJA", "F_pratnja"}, {"BTservis", "F2_SERVIS"}, {"btSPY", "F2_SERVIS"}, {"btTENDER", "F_HQ"}};
    // Each button gets a full round of opening, checking and closing. The steps may hold c by
    // reference because RunGame plays them before the round ends.
    for (const Case& c : cases) {
        OpenTradeScreen();
        script().Click("F_BUY", c.button).Do([&c] {
            ASSERT_EQ(App().ModalStack().back()->Name, c.opened) << c.button;
            // The form below the top one shows where the button led. btSPY opens F_SPY, which has
            // F2_SERVIS over it, while the other buttons put their form straight on F_BUY.
            EXPECT_EQ(App().ModalStack()[App().ModalStack().size() - 2]->Name,
                      std::string(c.button) == "btSPY" ? "F_SPY" : "F_BUY")
                << c.button;
        });
        if (std::string(c.button) == "btPRATNJA") {
            script().Do([] {
                const platform::TRect up = F_pratnja->btGORE.BoundsRect(), down = F_pratnja->btDOLE.BoundsRect();
                EXPECT_EQ(up.Left, 17);
                EXPECT_EQ(up.Top, 547);
                EXPECT_EQ(down.Top, 575);
                EXPECT_EQ(down.Right - down.Left, 192);
            });
        }
        if (std::string(c.button) == "btTENDER") script().Do([] { EXPECT_EQ(F_HQ->Tag, 2) << "the tender list"; });
        // Number of forms to close before btCLOSE can be reached. For btSPY the stack is F_BUY,
        // F_SPY, F2_SERVIS, so two must go; for the others it is one.
        const int opened = std::string(c.button) == "btSPY" ? 2 : 1;
        // Each Close is a step of its own, so back() is evaluated anew and finds whichever form is
        // then on top.
        for (int i = 0; i < opened; ++i) script().Do([] { App().ModalStack().back()->Close(); });
        script().Click("F_BUY", "btCLOSE");
        RunGame();
        EXPECT_FALSE(F_BUY->Visible()) << c.button;
    }
}

// The cargo holds one lot, so the list must show one filled line and four blank ones. The cash
// button is checked after the run: 250000 becomes 1250000, the capital grows by the same million,
// and the profit stays as it was.
TEST_F(TradeDeveloperTest, TheCargoLotsAreListedAndTheMillionGoesToCashAndCapital) {
    TurnOffReleaseFlag();
    const uint16_t rifle = FirstUnitOfType(11);
    ASSERT_NE(rifle, 0);
    CargoLoad[1] = UnitCatalogue[rifle];
    CargoLoad[1].Quantity = 7;
    // Element 0 keeps the length of the list in its Id, so the lot written to element 1 counts
    // only with this line.
    CargoLoad[0].Id = 1;
    GameState.Cash = 250000;
    const int32_t capital = GameState.InitialCapital;
    // Taken after Cash is set, so that the later comparison sees only what the button does.
    const int32_t profit = AgencyProfit();
    // A line joins lot number, unit name, catalogue id and quantity. A lot that is not there has
    // an empty name and zeros, which gives the two spaces in "RBR.5  IDX MRO0 KOL0".
    const std::string first = "RBR.1 " + UnitCatalogue[rifle].Name.str() + " IDX MRO" + std::to_string(rifle) + " KOL7";
    OpenTradeScreen();
    script()
        .Click("F_BUY", "Button1")
        .Do([&] {
            ASSERT_EQ(F_BUY->ListBox1.Items.size(), 5u) << "lots 1 to 5, also where the cargo has none";
            EXPECT_EQ(F_BUY->ListBox1.Items[0], first);
            EXPECT_EQ(F_BUY->ListBox1.Items[4], "RBR.5  IDX MRO0 KOL0");
        })
        .Click("F_BUY", "Button1")
        .Do([&] {
            ASSERT_EQ(F_BUY->ListBox1.Items.size(), 10u) << "each click adds its lines";
            EXPECT_EQ(F_BUY->ListBox1.Items[5], first);
        })
        .Click("F_BUY", "BTPROBA")
        .Click("F_BUY", "btCLOSE");
    RunGame();
    EXPECT_EQ(GameState.Cash, 1250000);
    EXPECT_EQ(GameState.InitialCapital, capital + 1000000);
    EXPECT_EQ(AgencyProfit(), profit);
}

TEST_F(TradeDeveloperTest, TheSpyListIsClearedWhenASelectionDisablesBuy) {
    TurnOffReleaseFlag();
    // The "Human" view shown on opening: a lawyer, which is only hired, above a soldier, which is bought.
    PutFirstInMarket(FirstUnitOfType(55), 3);
    // Each call inserts at the top, so the unit placed last stands first: type 43 ends in row 1
    // with class 4, and type 55 moves down to row 2 with class 5.
    PutFirstInMarket(FirstUnitOfType(43), 3);
    OpenTradeScreen();
    script()
        .Do([] {
            ASSERT_EQ(MarketView[1].Class, 4);
            ASSERT_EQ(MarketView[2].Class, 5);
            // Filled by hand, so that the list has something to lose. Row 2 is selected first to
            // show that a selection alone does not clear it.
            F_BUY->LBspyBAZE.Items = {"a spy base"};
        })
        .SelectGridRow("F_BUY", "DG2", 2)
        .Do([] {
            EXPECT_TRUE(F_BUY->btkupi.Enabled);
            EXPECT_EQ(F_BUY->LBspyBAZE.Items.size(), 1u) << "kept while BUY is enabled";
        })
        .SelectGridRow("F_BUY", "DG2", 1)
        .Do([] {
            EXPECT_FALSE(F_BUY->btkupi.Enabled);
            EXPECT_TRUE(F_BUY->LBspyBAZE.Items.empty());
        })
        .Click("F_BUY", "btCLOSE");
    RunGame();
}

// The tools stand in free room: over no control of the player and left of the panels drawn from
// x 600; the lot list shows its five lines one under another, a lot's line whole across.
TEST_F(TradeDeveloperTest, TheToolsCoverNothingAndTheLotListShowsItsLinesWhole) {
    // No script is needed here: the form already exists after SetUp, and only its positions and
    // sizes are read.
    std::vector<const TControl*> tools;
    for (const char* name : DeveloperControls) tools.push_back(F_BUY->FindControl(name));
    for (const TControl* tool : tools) {
        ASSERT_NE(tool, nullptr);
        EXPECT_LE(tool->BoundsRect().Right, 600) << tool->Name;
        for (const TControl* other : F_BUY->Children()) {
            if (other == tool) continue;
            // The tools are compared with one another as well, since only the tool itself is
            // skipped.
            EXPECT_TRUE(platform::Intersect(tool->BoundsRect(), other->BoundsRect()).Empty())
                << tool->Name << " over " << other->Name;
        }
    }
    const platform::TListBox& list = F_BUY->ListBox1;
    EXPECT_GE(list.Height - 4, 5 * list.ItemHeightPx()) << "the five lots without scrolling";
    const std::string line = "RBR.5 B-Professional IDX MRO265 KOL15";
    // Four pixels are added to the text and four taken off the box, so the line may be at most
    // Width - 8 pixels wide.
    EXPECT_LE(platform::TextWidth(list.Font, line) + 4, list.Width - 4) << line;
}

}  // namespace
