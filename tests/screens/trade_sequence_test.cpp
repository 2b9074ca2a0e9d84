// Seeded random sequences of what a player does on the trade screen: category clicks, row selections
// by mouse and keys, BUY, BUY 5, hires answered Buy or Cancel, SELL, SELL ALL and reopening the
// screen, all through the headless back end. After every step the grids must show the lists row for
// row, the trade buttons must follow the buying table for the selected market row, and the agency's
// worth must change only by the prices of what was bought or sold.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "model/agency.h"
#include "model/game_state.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "screens/forms.h"
#include "screens/navigator.h"
#include "screens/trade/trade.h"
#include "screens/trade/unit_purchase.h"
#include "trade/cargo_trading.h"
#include "trade/unit_lists.h"
#include "trade_screen_fixture.h"

namespace {

using platform::App;
using platform::Script;

// Cash, the cargo at its paid prices and the hired units at their values.
struct Worth {
    // Cash, cargo and units are kept apart rather than summed, so a purchase shows as cash falling
    // and cargo rising by the same amount. In a single total the two would cancel and a wrong
    // price would go unnoticed.
    int64_t Cash = 0, Cargo = 0, Units = 0;
    friend bool operator==(const Worth&, const Worth&) = default;
};

// Lots and unit slots are counted from 1, so entry 0 of either table adds nothing. Cargo is taken
// at Price, the price paid, not at OfferedPrice: a lot of 5 paid at 200 adds 1000 whatever is
// offered for it now. The cast comes before the multiplication so that the product is formed in 64
// bits.
Worth TakeWorth() {
    Worth w{GameState.Cash, 0, 0};
    for (uint16_t lot = 1; lot <= ListCount(CargoLoad); ++lot)
        w.Cargo += int64_t(CargoLoad[lot].Price) * CargoLoad[lot].Quantity;
    // UnitId 0 marks a free slot, whose Value is left out of the sum.
    for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot)
        if (AgencyUnits[size_t(slot)].UnitId != 0) w.Units += AgencyUnits[size_t(slot)].Value;
    return w;
}

// Found by googletest through the namespace of Worth, so a failed comparison prints the three sums
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Worth& w) {
    return out << "cash " << w.Cash << ", cargo " << w.Cargo << ", units " << w.Units;
}

// The buying table as the player is told it: which of BUY, BUY 5 and "Buy for Agency Forces" a row allows.
std::array<bool, 3> AllowedPurchases(const TUnitRecord& row) {
    // A sold-out row allows nothing, whatever its class, so this test has to come before the
    // switch.
    if (row.Quantity == 0) return {false, false, false};
    // BUY 5 needs five whole pieces: a quantity of 5 allows it and 4 does not.
    const bool five = row.Quantity >= 5;
    switch (row.Class) {
        case 1:
        case 6:
        case 7:
            return {true, five, false};
        // Subtypes 1 and 2 of class 3 can only be hired; the other subtypes of the class follow
        // the same rule as the default.
        case 3:
            if (row.SubType == 1 || row.SubType == 2) return {false, false, true};
            return {true, five, true};
        // Class 4 has no single purchase, so a row with 3 pieces left gives {false, false, true}:
        // it can still be hired but not bought.
        case 4:
            return {false, five, true};
        default:
            return {true, five, true};
    }
}

// Failure messages print the action as its number in this order, counted from 0: 4 is Buy and 8 is
// SellAll.
enum class Action { Category, MarketRow, CargoRow, Key, Buy, BuyFive, Hire, Sell, SellAll, Reopen };

// Writes its script while the script runs. Each Step checks the result of the last action, then
// queues the next action and another Step behind it, so the choice can depend on what the screen
// shows at that moment. The queued steps hold this pointer, so the object must live until the
// script has run out.
class TradeSequence {
public:
    // The seed fixes the draws, so a failing sequence can be repeated with the same seed on the
    // same standard library.
    TradeSequence(Script& script, uint32_t seed, int steps) : script_(script), random_(seed), steps_(steps) {}

    // The first Step is queued before ShowTradeScreen is called, because it must run in the loop
    // of the open screen, while that call is still waiting.
    void Start() {
        script_.Do([this] {
            // Gives the first Verify something to compare with. As action_ starts as Category,
            // opening the screen must leave the worth unchanged.
            before_ = TakeWorth();
            script_.PushFront({.kind = platform::ScriptStep::Kind::Do, .action = [this] { Step(); }});
            ShowTradeScreen();
        });
    }

    // How many times each action changed the game.
    std::map<Action, int> Done;
    // Refusals counts the message boxes met on the way, and Reopened the showings that
    // VerifyReopened has checked.
    int Refusals = 0, Reopened = 0;

private:
    // Steps go to the front of the script, so the one pushed last runs first. Callers therefore
    // push the follow-up before the click that it follows.
    void Then(platform::ScriptStep step) { script_.PushFront(std::move(step)); }
    void ThenStep() {
        Then({.kind = platform::ScriptStep::Kind::Do, .action = [this] { Step(); }});
    }
    void ThenClick(const std::string& form, const std::string& control) {
        Then({.kind = platform::ScriptStep::Kind::Click, .form = form, .control = control});
    }

    // Runs in whichever loop waits: a refusal's box, the buy dialog, or the trade screen itself.
    void Step() {
        // With no form open this is null, both casts and comparisons below fail to match, and the
        // assertion on F_BUY reports it.
        platform::TForm* top = App().ModalStack().empty() ? nullptr : App().ModalStack().back();
        // A box has to be answered before the trade screen can be checked. OK is pushed last and
        // so runs before the next Step. This branch does not use up one of the steps_.
        if (dynamic_cast<platform::TMessageBoxForm*>(top) != nullptr) {
            ++Refusals;
            ThenStep();
            Then({.kind = platform::ScriptStep::Kind::AnswerBox, .text = App().BoxLog.back().Text, .answer = "OK"});
            return;
        }
        // Only the Hire action leads here, so row_ still holds the market row that was selected
        // when the button was clicked. About half the hires are cancelled, and those must leave
        // the worth as it was.
        if (top == F_kupisebi) {
            EXPECT_EQ(F_kupisebi->lb01.Caption, "You want to buy " + row_.Name.str());
            EXPECT_EQ(F_kupisebi->LB02.Caption, "for Agency forces?");
            ThenStep();
            ThenClick("F_kupisebi", Chance(50) ? "btKUPI" : "btCancel");
            return;
        }
        // A failure returns from Step with nothing new queued, which ends the sequence.
        ASSERT_EQ(top, static_cast<platform::TForm*>(F_BUY)) << App().DescribeScreen();
        Verify();
        // A fatal assertion inside Verify leaves only Verify, so it has to be asked for here. With
        // 800 steps the screen is verified 801 times: 800 checks are each followed by an action,
        // and the last one by CLOSE.
        if (::testing::Test::HasFatalFailure() || steps_-- <= 0) {
            ThenClick("F_BUY", "btCLOSE");
            return;
        }
        Choose();
    }

    bool Chance(int percent) { return std::uniform_int_distribution<int>(1, 100)(random_) <= percent; }
    int Pick(int first, int last) { return std::uniform_int_distribution<int>(first, last)(random_); }

    void Choose() {
        // The weights add up to 100, the range of the roll, so the loop below is sure to find an
        // action. A roll of 30 becomes 20, 2 and then -6, which picks CargoRow; only a roll of 100
        // reaches Reopen.
        static constexpr std::array<std::pair<Action, int>, 10> weights = {{{Action::Category, 10},
                                                                            {Action::MarketRow, 18},
                                                                            {Action::CargoRow, 8},
                                                                            {Action::Key, 12},
                                                                            {Action::Buy, 16},
                                                                            {Action::BuyFive, 8},
                                                                            {Action::Hire, 9},
                                                                            {Action::Sell, 11},
                                                                            {Action::SellAll, 7},
                                                                            {Action::Reopen, 1}}};
        int roll = Pick(1, 100);
        action_ = Action::Category;
        for (const auto& [action, weight] : weights) {
            if ((roll -= weight) <= 0) {
                action_ = action;
                break;
            }
        }
        // The worth and both selected records are copied before the click, because a trade can
        // change the lists before VerifyWorth reads them.
        before_ = TakeWorth();
        // The grid's selected row can lie beyond the list, for one when the list is empty; the
        // empty record then stands in for it.
        row_ = ListCount(MarketView) >= 1 && F_BUY->DG2.Row() <= ListCount(MarketView) ? MarketView[F_BUY->DG2.Row()]
                                                                                       : EmptyUnitRecord;
        lot_ = ListCount(CargoLoad) >= 1 ? CargoLoad[F_BUY->dg1.Row()] : EmptyUnitRecord;

        // Reopen is left out because its Step must be queued later, from inside the action that
        // shows the screen again.
        if (action_ != Action::Reopen) ThenStep();
        switch (action_) {
            case Action::Category: {
                const TradeCategoryButton& button = TradeCategoryButtons[size_t(Pick(0, 6))];
                ThenClick("F_BUY", button.Name);
                break;
            }
            case Action::MarketRow:
                // Row 0 is not drawn: a grid with a RowCount of 8 gives a row from 1 to 7.
                Then({.kind = platform::ScriptStep::Kind::SelectGridRow,
                      .form = "F_BUY",
                      .control = "DG2",
                      .index = Pick(1, F_BUY->DG2.RowCount() - 1)});
                break;
            case Action::CargoRow:
                Then({.kind = platform::ScriptStep::Kind::SelectGridRow,
                      .form = "F_BUY",
                      .control = "dg1",
                      .index = Pick(1, F_BUY->dg1.RowCount() - 1)});
                break;
            case Action::Key: {
                const int keys[] = {platform::VK_UP,   platform::VK_DOWN, platform::VK_PRIOR,
                                    platform::VK_NEXT, platform::VK_HOME, platform::VK_END};
                Then({.kind = platform::ScriptStep::Kind::Key, .key = keys[Pick(0, 5)]});
                break;
            }
            // The buttons are clicked whether or not the selected row allows the purchase.
            // VerifyWorth accepts a click that changes nothing, so no case has to be kept out
            // here.
            case Action::Buy:
                ThenClick("F_BUY", "btkupi");
                break;
            case Action::BuyFive:
                ThenClick("F_BUY", "btBuy10");
                break;
            case Action::Hire:
                ThenClick("F_BUY", "btKUPIsebi");
                break;
            case Action::Sell:
                ThenClick("F_BUY", "btprodaj");
                break;
            case Action::SellAll:
                ThenClick("F_BUY", "btProdajSve");
                break;
            case Action::Reopen:
                // Closed and opened again as the map does; the step check runs inside the new showing.
                Then({.kind = platform::ScriptStep::Kind::Do, .action = [this] {
                          script_.PushFront({.kind = platform::ScriptStep::Kind::Do, .action = [this] { Step(); }});
                          ShowTradeScreen();
                      }});
                // Pushed last, so the screen closes first; the action above it then queues a Step
                // and opens the screen anew.
                ThenClick("F_BUY", "btCLOSE");
                break;
        }
    }

    void Verify() {
        ExpectGridsShowTheLists("after a step");
        const int row = F_BUY->DG2.Row();
        EXPECT_EQ(F_BUY->SelectedMarketRow, row);
        // A selection beyond the list counts as the empty record, so the buttons are checked in
        // that case too.
        const TUnitRecord& selected = row <= ListCount(MarketView) ? MarketView[size_t(row)] : EmptyUnitRecord;
        const std::array<bool, 3> allowed = AllowedPurchases(selected);
        EXPECT_EQ(F_BUY->btkupi.Enabled, allowed[0]) << selected.Name.str();
        EXPECT_EQ(F_BUY->btBuy10.Enabled, allowed[1]) << selected.Name.str();
        EXPECT_EQ(F_BUY->btKUPIsebi.Enabled, allowed[2]) << selected.Name.str();
        // The two sell buttons do not follow the selection: they are expected to be on whatever
        // the cargo holds.
        EXPECT_TRUE(F_BUY->btprodaj.Enabled && F_BUY->btProdajSve.Enabled);
        for (uint16_t r = 1; r <= ListCount(MarketView); ++r) {
            // The shown row is matched to the country's market by Id, since the two lists may
            // number it differently. Row 0 means not found, so the assertion must stand before the
            // entry is read.
            const uint16_t entry = FindListRow(CountryMarket, MarketView[r].Id);
            ASSERT_NE(entry, 0) << "a shown row is in the market";
            EXPECT_EQ(CountryMarket[entry].Quantity, MarketView[r].Quantity) << MarketView[r].Name.str();
        }
        if (action_ == Action::Reopen) VerifyReopened();
        VerifyWorth();
    }

    void VerifyReopened() {
        ++Reopened;
        EXPECT_EQ(F_BUY->TradeCategory, 4) << "the screen opens on the \"Human\" category";
        EXPECT_EQ(F_BUY->DG2.Row(), 1);
        EXPECT_EQ(F_BUY->dg1.Row(), 1);
    }

    // No change at all is accepted for any action, as it covers refusals, cancelled hires and
    // plain navigation. The counts in Done make sure that trades really took place.
    void VerifyWorth() {
        const Worth now = TakeWorth();
        const Worth change{now.Cash - before_.Cash, now.Cargo - before_.Cargo, now.Units - before_.Units};
        if (change == Worth{}) return;
        Worth want;
        switch (action_) {
            case Action::Buy:
            case Action::BuyFive: {
                // BUY 5 at a price of 200 must give {-1000, 1000, 0}: the cash turns into cargo at
                // the price paid.
                const int64_t cost = int64_t(row_.Price) * (action_ == Action::Buy ? 1 : 5);
                want = {-cost, cost, 0};
                break;
            }
            case Action::Hire:
                // A hire costs one piece's price, and the new unit must be valued at just that
                // price.
                want = {-int64_t(row_.Price), 0, row_.Price};
                break;
            case Action::Sell:
            case Action::SellAll: {
                // Cash grows by the offered price while cargo shrinks by the paid one. SELL ALL on
                // a lot of 4 paid at 100 and offered at 80 gives {320, -400, 0}.
                const int64_t pieces = action_ == Action::Sell ? 1 : lot_.Quantity;
                want = {lot_.OfferedPrice * pieces, -lot_.Price * pieces, 0};
                break;
            }
            default:
                ADD_FAILURE() << "the agency's worth changed without a purchase or a sale";
                return;
        }
        EXPECT_EQ(change, want) << "action " << int(action_) << " on " << row_.Name.str() << " / " << lot_.Name.str();
        // Reached only when the worth has changed, so refused and cancelled attempts are not
        // counted.
        ++Done[action_];
    }

    Script& script_;
    std::mt19937 random_;
    int steps_;
    Action action_ = Action::Category;
    Worth before_;
    TUnitRecord row_, lot_;
};

class TradeSequenceTest : public TradeScreenTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(TradeSequenceTest, EveryStepKeepsTheGridsTheButtonsAndTheMoneyInStep) {
    GameState.Cash = 3'000'000;
    TradeSequence sequence(script(), GetParam(), 800);
    sequence.Start();
    RunGame();
    EXPECT_FALSE(F_BUY->Visible());
    // An action that never changed the worth has no entry in the map; the lookup then creates one
    // with 0 and the check fails.
    for (const Action action : {Action::Buy, Action::BuyFive, Action::Hire, Action::Sell, Action::SellAll})
        EXPECT_GE(sequence.Done[action], 5) << "action " << int(action) << " was seldom done";
    EXPECT_GT(sequence.Refusals, 0);
    EXPECT_GT(sequence.Reopened, 0);
}

// Each seed runs as a test of its own, with a fresh fixture.
INSTANTIATE_TEST_SUITE_P(Seeds, TradeSequenceTest, ::testing::Values(1u, 2u, 3u));

}  // namespace
