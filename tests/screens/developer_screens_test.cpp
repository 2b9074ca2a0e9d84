/*
 * Drives the developer screens, which open only while Settings.ReleaseFlag is 0, and two plain
 * forms that need no switch. Most tests queue steps on the script: one step opens a form, later
 * ones look at it, click and press Escape, and nothing happens until RunGame plays the queue.
 * Checks on an open form therefore stand inside steps, and locals that steps capture by reference
 * must live until RunGame returns. The layout of the catalogue's columns is also checked without a
 * game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game_fixture.h"
#include "model/agency.h"
#include "model/countries.h"
#include "model/game_state.h"
#include "model/model_view.h"
#include "model/settings.h"
#include "model/tenders.h"
#include "model/unit_classes.h"
#include "model/units.h"
#include "platform/application.h"
#include "screens/developer/catalogue_viewer.h"
#include "screens/developer/developer_lists.h"
#include "screens/developer/developer_news.h"
#include "screens/developer/developer_viewer.h"
#include "screens/developer/world_statistics.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/start/intro_slides.h"
#include "screens/start/startup.h"
#include "screens/start/tagged_message.h"
#include "ui/first_unit_of_type.h"
#include "ui/shared_pictures.h"

namespace {

using namespace platform;

// Pairs a way to open a screen with the form it should bring up. The form is fetched through a
// function so that its pointer is read at the time of the check, not when the table is built at
// program start.
struct DeveloperEntry {
    const char* form;
    std::function<void()> open;
    std::function<TForm*()> shown;
};

// F_HQ stands here twice because statistics and tenders share that form.
const DeveloperEntry Entries[] = {
    {"F_HQ", ShowWorldStatistics, [] { return static_cast<TForm*>(F_HQ); }},
    {"F_HQ", ShowTenders, [] { return static_cast<TForm*>(F_HQ); }},
    {"F_ALL", ShowCatalogueViewer, [] { return static_cast<TForm*>(F_ALL); }},
    {"F2_SERVIS", ShowDeveloperLists, [] { return static_cast<TForm*>(F2_SERVIS); }},
    {"F_NEWS", ShowDeveloperNews, [] { return static_cast<TForm*>(F_NEWS); }},
    {"F_SPY", ShowUnitTypeValues, [] { return static_cast<TForm*>(F_SPY); }},
};

using DeveloperScreensTest = GameTest;

TEST_F(DeveloperScreensTest, WithoutTheDeveloperSwitchNoDeveloperScreenOpens) {
    // The test leaves the switch as the fixture sets it, so the starting value is checked first.
    ASSERT_EQ(Settings.ReleaseFlag, 1);
    // All entries are queued before the one RunGame below. The steps may refer to entry because it
    // names an element of the static table, not a copy local to the loop.
    for (const DeveloperEntry& entry : Entries) {
        script().Do([&] { entry.open(); });
        script().Do([&] { EXPECT_FALSE(entry.shown()->Visible()) << entry.form; });
    }
    RunGame();
}

TEST_F(DeveloperScreensTest, WithTheDeveloperSwitchEachEntryOpensItsForm) {
    TurnOffReleaseFlag();
    for (const DeveloperEntry& entry : Entries) {
        // Lives for one round only, so RunGame has to play the steps inside the loop.
        bool seen = false;
        script().Do([&] { entry.open(); });
        script().Do([&] { seen = entry.shown()->Visible() && entry.shown()->Modal(); });
        // The unit types' viewer opens the catalogue lists over itself: Escape closes both.
        if (std::string(entry.form) == "F_SPY") script().Do([] { EXPECT_TRUE(F2_SERVIS->Visible()); }).Key(VK_ESCAPE);
        script().Key(VK_ESCAPE);
        RunGame();
        EXPECT_TRUE(seen) << entry.form;
        EXPECT_FALSE(entry.shown()->Visible()) << entry.form;
    }
}

// The map's developer buttons: hidden without the switch, each opening its screen with it.
TEST_F(DeveloperScreensTest, TheMapShowsItsDeveloperButtonsOnlyWithTheSwitch) {
    // The two arrays go together by index: btSVI, for example, must open F_ALL.
    const char* const buttons[] = {"btNEWS", "btHQ", "btSVI"};
    const char* const opened[] = {"F_NEWS", "F_HQ", "F_ALL"};
    // A game under way: the boss in slot 0, the agency in France.
    AddAgencyUnit(3, BossSlotMode, 0);
    GameState.CurrentCountry = 5;
    // The round with the switch comes first, so the second also shows that buttons once visible
    // are hidden again.
    for (bool developer : {true, false}) {
        Settings.ReleaseFlag = developer ? 0 : 1;
        script().Do([] { ShowWorldMap(true); });
        for (size_t i = 0; i < std::size(buttons); ++i) {
            // The index is copied because the inner loop has ended by the time the step runs;
            // developer may be a reference, as RunGame plays the steps within its round.
            script().Do([&, i] {
                const TControl* button = game.App().FindForm("f_mapa")->FindControl(buttons[i]);
                ASSERT_NE(button, nullptr) << buttons[i];
                EXPECT_EQ(button->Visible, developer) << buttons[i];
            });
            if (!developer) continue;
            script().Click("f_mapa", buttons[i]);
            // The last form on the modal stack is the topmost one. Escape closes it so that the
            // next button can be clicked on the map.
            script().Do([&, i] { EXPECT_EQ(game.App().ModalStack().back()->Name, opened[i]); }).Key(VK_ESCAPE);
        }
        script().Do([this] { game.App().FindForm("f_mapa")->Close(); });
        RunGame();
    }
}

TEST_F(DeveloperScreensTest, StatisticsSortTheAgencysUnitsAndAClickNamesTheBoxAndCell) {
    TurnOffReleaseFlag();
    const uint16_t tank = FirstUnitOfType(26);
    // FirstUnitOfType gives 0 when the type has no unit, and the rest of the test needs a real
    // one.
    ASSERT_NE(tank, 0);
    const uint8_t first = AddAgencyUnit(tank, 0, 0);
    const uint8_t second = AddAgencyUnit(tank, 0, 0);
    script().Do([] { ShowWorldStatistics(); });
    script().Do([&] {
        EXPECT_EQ(F_HQ->Boxes()[1].Count, 2);
        // Slots counts from 1, so element 2 is the second tank added.
        EXPECT_EQ(F_HQ->Boxes()[1].Slots[2], second);
    });
    // The second cell of the tanks' box, and a click just past the box's right edge that hits nothing.
    script().ClickAt("F_HQ", 15 + 30, 50).AnswerMessageBox("KUTIJA, POZICI : 1 2", "OK");
    script().ClickAt("F_HQ", 15 + 180, 50);
    script().Key(VK_ESCAPE);
    RunGame();
    EXPECT_EQ(first, 1);
    // Only the click on the cell opened a box; an answer to the click past the edge would make
    // this 2.
    EXPECT_EQ(game.App().BoxLog.size(), 1u);
}

TEST_F(DeveloperScreensTest, TheTenderButtonsAddAndClearTenders) {
    TurnOffReleaseFlag();
    // Starts from an empty table, so the two clicks below must fill tenders 1 and 2.
    ClearTenders();
    script().Do([] { ShowTenders(); });
    script().Do([] { EXPECT_TRUE(F_HQ->lbTENDER.Items.empty()); });
    script().Click("F_HQ", "btNOVITENDER").Click("F_HQ", "btNOVITENDER");
    script().Do([] {
        EXPECT_NE(Tenders[1].UnitId, 0);
        EXPECT_NE(Tenders[2].UnitId, 0);
    });
    script().Key(VK_ESCAPE);
    // Opens the form anew, so the list examined next is that of a fresh showing.
    script().Do([] { ShowTenders(); });
    script().Do([] {
        ASSERT_EQ(F_HQ->lbTENDER.Items.size(), 2u);
        EXPECT_EQ(F_HQ->lbTENDER.Items[0], TenderLine(1));
        // Fixes part of the wording independently of TenderLine. The factor is followed by "RO
        // CENA: " with no space: a factor of 90 would read "pCENA: 90RO CENA: ".
        EXPECT_NE(F_HQ->lbTENDER.Items[0].find("pCENA: " + std::to_string(Tenders[1].PriceFactor) + "RO CENA: "),
                  std::string::npos);
    });
    script().Click("F_HQ", "BTobrisisve").Key(VK_ESCAPE);
    RunGame();
    // Stands after RunGame because the click that clears the tenders is only played there.
    for (int i = 1; i <= TenderCount; ++i) EXPECT_EQ(Tenders[size_t(i)].UnitId, 0) << i;
}

TEST_F(DeveloperScreensTest, TheCatalogueAndMarketListsAndTheGroupMoves) {
    TurnOffReleaseFlag();
    // Sent before the news form is opened, so the line has to be kept until the form shows it.
    CurrentModelView().GroupNews("Leader Chile->Peru");
    script().Do([] { ShowDeveloperNews(); });
    script().Do([] {
        ASSERT_EQ(F_NEWS->LB1.Items.size(), 1u);
        EXPECT_EQ(F_NEWS->LB1.Items[0], "Leader Chile->Peru");
    });
    script().Key(VK_ESCAPE);
    script().Do([] { ShowUnitTypeValues(); });
    // The unit type values come up with the catalogue lists over them, so this step can examine
    // F2_SERVIS and F_SPY together, and two Escapes are needed afterwards.
    script().Do([] {
        EXPECT_EQ(F2_SERVIS->lb2.Items.front(), "RO LISTA");
        // Entry 0 of the catalogue is no unit: its Id holds the number of units. The list has one
        // line for each, plus the heading.
        EXPECT_EQ(F2_SERVIS->lb2.Items.size(), size_t(UnitCatalogue[0].Id) + 1);
        EXPECT_EQ(F2_SERVIS->lb3.Items.back(), "RZ LISTA");
        EXPECT_TRUE(F2_SERVIS->LB4.Items.empty());
        EXPECT_EQ(F2_SERVIS->LB1.Items.front(), "RZT BROJ ZAPISA: 0");
        // Type slots without a name are skipped, as the list shows only the named types of classes
        // 1 to 3.
        size_t types = 0;
        for (int c = 1; c <= 3; ++c)
            for (const TUnitType& type : UnitClasses[size_t(c)].Types) types += type.Name.str().empty() ? 0 : 1;
        EXPECT_EQ(F_SPY->LB1.Items.size(), types);
        const TUnitType& first = UnitClasses[1].Types[1];
        // Compares only the start of the line, since more text may follow the name.
        EXPECT_EQ(F_SPY->LB1.Items[0].substr(0, first.Name.str().size()), first.Name.str());
    });
    script().Key(VK_ESCAPE).Key(VK_ESCAPE);
    script().Do([] { ShowCatalogueViewer(); });
    script().Do([] { EXPECT_EQ(F_ALL->SelectedClass(), 5); });
    script().Click("F_ALL", "btArmy");
    script().Do([this] {
        EXPECT_EQ(F_ALL->SelectedClass(), 2);
        EXPECT_EQ(F_ALL->SelectedSubType(), 0);
        EXPECT_EQ(game.ScreenPixel(790, 500), clSilver) << "the list is drawn on silver";
        // The first column holds 23 entries: its bottom row stays silver, the 24th entry stands at the
        // bottom of the second column and the 25th at its top.
        int armyUnits = 0;
        for (int id = 1; id <= UnitCatalogue[0].Id; ++id) armyUnits += UnitCatalogue[size_t(id)].Class == 2;
        // The pixel checks below look for a 24th and a 25th entry, which a smaller class would not
        // have.
        ASSERT_GE(armyUnits, 25);
        // Looks for the name to the right of an entry's place, in a strip 20 pixels wide and one
        // high; a single yellow pixel is enough.
        const auto yellowNameAt = [this](TPoint p) {
            for (int dx = 0; dx < 20; ++dx)
                if (game.ScreenPixel(p.X + 43 + dx, p.Y + 2) == clYellow) return true;
            return false;
        };
        EXPECT_FALSE(yellowNameAt({2, 528}));
        EXPECT_TRUE(yellowNameAt({160, 528}));
        EXPECT_TRUE(yellowNameAt({160, 22}));
    });
    script().Key(VK_ESCAPE);
    RunGame();
}

// Rows are 22 pixels apart: entry 1 is at y 22 and entry 23 at 22 * 23 = 506. Each multiple of 24
// moves to the next column at y 528, and the entry after it starts at the top: 24 is at (160, 528)
// and 25 at (160, 22). Five columns end with entry 119; 0 and 120 have no place.
TEST(CatalogueViewer, EntriesFillColumnsOf23WithTheEntryThatMovesOnAtTheNextColumnsBottom) {
    const struct {
        int n;
        std::optional<TPoint> at;
    } cases[] = {
        {0, std::nullopt},       {1, TPoint{2, 22}},     {23, TPoint{2, 506}},   {24, TPoint{160, 528}},
        {25, TPoint{160, 22}},   {47, TPoint{160, 506}}, {48, TPoint{320, 528}}, {96, TPoint{640, 528}},
        {119, TPoint{640, 506}}, {120, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TPoint> at = CatalogueEntryPlace(c.n);
        ASSERT_EQ(at.has_value(), c.at.has_value()) << c.n;
        if (at) {
            EXPECT_EQ((std::pair{at->X, at->Y}), (std::pair{c.at->X, c.at->Y})) << c.n;
        }
    }
}

// The unit types' lines keep their columns one under another: a flag in front of an even line does
// not push its text right of the odd lines' text.
TEST_F(DeveloperScreensTest, TheUnitTypeLinesStandInColumnsWhetherOrNotAFlagLeadsThem) {
    TurnOffReleaseFlag();
    std::vector<int> textLeft;
    script().Do([] { ShowUnitTypeValues(); }).Key(VK_ESCAPE);  // the catalogue lists close first
    script().Do([&] {
        ASSERT_EQ(game.App().ModalStack().back()->Name, "F_SPY");
        // The composed screen is used because ScreenRect gives the list's place in the same
        // coordinates.
        const Surface& screen = game.App().ComposeScreen();
        const TRect list = F_SPY->LB1.ScreenRect();
        // A line is as high as the taller of its text and the flag.
        const int lineHeight = std::max(F_SPY->LB1.ItemHeightPx(), FlagImages.Height());
        for (int line = 0; line < 6; ++line) {
            const bool even = line % 2 == 0;
            // An even line's flag may hold blue: its text is looked for right of the flag.
            const int from = list.Left + (even ? 2 + FlagImages.Width() : 0);
            // Each hit narrows the search, so after all rows first is the leftmost text pixel of
            // the line. A line with no text keeps the list's right edge and stands out against the
            // others in the spread below.
            int first = list.Right;
            for (int y = list.Top + line * lineHeight; y < list.Top + (line + 1) * lineHeight; ++y)
                for (int x = from; x < first; ++x)
                    if (screen.Pixel(x, y) == (even ? clBlue : clBlack)) first = x;
            textLeft.push_back(first);
        }
    });
    script().Key(VK_ESCAPE);
    RunGame();
    ASSERT_EQ(textLeft.size(), 6u);
    const auto [lowest, highest] = std::minmax_element(textLeft.begin(), textLeft.end());
    // Two pixels are allowed because letters differ in the blank space at their left side.
    EXPECT_LE(*highest - *lowest, 2) << "the lines' text starts at x " << *lowest << " and " << *highest;
}

TEST_F(DeveloperScreensTest, TheIntroAndTaggedMessageFormsShowAndCloseOnAClick) {
    const uint8_t country = 9;
    struct Case {
        int32_t tag;
        const char* line1;
        const char* line2;
    };
    // Kept in a variable of its own because the case below stores only a pointer into it.
    const std::string destroyed =
        "Your " + Countries[country].Name.str() + " " + StationTypes[3].Name.str() + " is destroyed";
    // The middle tag packs its facts into digits: 200000000 + 9 * 10000 + 3 = 200090003 stands for
    // country 9 and station type 3. The last tag leaves both lines empty.
    const Case cases[] = {{100000000, "You are dead.", "End of Mission."},
                          {200000000 + country * 10000 + 3, destroyed.c_str(), ""},
                          {300000000, "", ""}};
    for (const Case& c : cases) {
        script().Do([&] {
            // The tag is set before Show, since the captions checked in the next step depend on
            // it.
            F_POR_ost->Tag = c.tag;
            F_POR_ost->Show();
        });
        script().Do([&] {
            EXPECT_EQ(F_POR_ost->Label1.Caption, c.line1) << c.tag;
            EXPECT_EQ(F_POR_ost->Label2.Caption, c.line2) << c.tag;
            EXPECT_TRUE(F_POR_ost->Label6.Caption.empty());
        });
        script().Click("F_POR_ost", "Label3");
        RunGame();
        EXPECT_FALSE(F_POR_ost->Visible()) << c.tag;
    }
    script().Do([] { F_UVOD->Show(); });
    script().Do([this] { EXPECT_EQ(game.ScreenPixel(400, 300), clBlack); });
    script().ClickAt("F_UVOD", 400, 300);
    RunGame();
    EXPECT_FALSE(F_UVOD->Visible());
}

}  // namespace
