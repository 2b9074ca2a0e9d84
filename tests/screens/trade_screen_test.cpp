/*
 * Plays the trade screen with scripted clicks in a headless game and checks its buttons, grids,
 * dialogs, banknotes and the money moved. A test first arranges the market or the cargo, then
 * queues the opening, the clicks and the checks, and finally calls RunGame, which plays them in
 * order. Values that steps store in locals, such as an offer or a price, are therefore valid only
 * in later steps or after RunGame. Some checks read the lists and controls, others count pixels of
 * the composed screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/agency.h"
#include "model/game_state.h"
#include "model/text_formats.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform_base/paths.h"
#include "screens/forms.h"
#include "screens/start/quick_help.h"
#include "screens/trade/banknotes.h"
#include "screens/trade/trade.h"
#include "screens/trade/unit_purchase.h"
#include "trade/market.h"
#include "trade/unit_lists.h"
#include "trade_screen_fixture.h"

namespace {

using platform::App;
using platform::TColor;

// The first catalogue unit of a class and sub-type.
uint16_t FirstUnit(uint8_t unitClass, uint8_t subType) {
    // Ids start at 1, which leaves 0 free to mean that no unit matches.
    for (uint16_t id = 1; id <= HighestUnitId; ++id)
        if (UnitCatalogue[id].Class == unitClass && UnitCatalogue[id].SubType == subType) return id;
    return 0;
}

bool SamePicture(const platform::TBitmap& a, const platform::TBitmap& b) {
    // Sizes are compared first, so the coordinates used below exist in both pictures.
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    // Samples each seventh pixel both ways, at 0, 7, 14 and so on, which is enough to tell one
    // category picture from another.
    for (int y = 0; y < a.Height(); y += 7)
        for (int x = 0; x < a.Width(); x += 7)
            if (a.Pixels().Pixel(x, y) != b.Pixels().Pixel(x, y)) return false;
    return true;
}

// How many pixels of a colour a rectangle of the screen holds.
int PixelsOf(HeadlessGame& game, const platform::TRect& r, TColor colour) {
    const platform::Surface& screen = game.App().ComposeScreen();
    int n = 0;
    // Right and bottom edges are excluded: a rectangle from x 604 to 703 covers 99 columns. The
    // comparison adds 1 for a match and 0 otherwise.
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += screen.Pixel(x, y) == colour;
    return n;
}

TEST_F(TradeScreenTest, CategoryButtonsFollowTheMarketAndShowTheirPictures) {
    // A market without small arms.
    TUnitList kept = CountryMarket;
    // The market is emptied and refilled from the copy, which keeps the order of the remaining
    // rows and a correct length.
    ResetCountryMarket();
    for (uint16_t row = 1; row <= ListCount(kept); ++row)
        if (kept[row].Class != 1) AppendListRow(CountryMarket, kept[row]);
    OpenTradeScreen();
    script().Do([] {
        for (const TradeCategoryButton& button : TradeCategoryButtons) {
            // Category 0 takes in all items and is enabled even without any. Category 4 also
            // covers class 5, so a market with nothing but soldiers still enables it.
            bool has = button.Category == 0;
            for (uint16_t row = 1; row <= ListCount(CountryMarket); ++row) {
                const uint8_t c = CountryMarket[row].Class;
                has = has || c == button.Category || (button.Category == 4 && c == 5);
            }
            EXPECT_EQ(F_BUY->FindControl(button.Name)->Enabled, has) << button.Caption;
        }
        // The loop above would also pass if class 1 were still on sale; this pins down the case
        // the market was prepared for.
        EXPECT_FALSE(F_BUY->BTmalo1.Enabled);
    });
    for (const TradeCategoryButton& button : TradeCategoryButtons) {
        // Small arms were removed, so their button is disabled and has no view to check.
        if (button.Category == 1) continue;
        script().Click("F_BUY", button.Name).Do([&button] {
            // Other categories may be missing from this market too. A disabled button leaves the
            // previous view up, so there is nothing to compare.
            if (!F_BUY->FindControl(button.Name)->Enabled) return;
            EXPECT_EQ(F_BUY->TradeCategory, button.Category);
            EXPECT_EQ(F_BUY->DG2.Row(), 1);
            for (uint16_t row = 1; row <= ListCount(MarketView); ++row)
                EXPECT_TRUE(CategoryIncludesClass(button.Category, MarketView[row].Class)) << button.Caption;
            ExpectGridsShowTheLists(button.Caption);
            platform::TBitmap picture;
            picture.LoadFromFile(platform::ResolvePath(platform::AppFolder() + CategoryPicturePath(button.Category)));
            EXPECT_TRUE(SamePicture(F_BUY->DG2.Background, picture)) << button.Caption << " shows its picture";
        });
    }
    script().Click("F_BUY", "btCLOSE");
    RunGame();
    EXPECT_FALSE(F_BUY->Visible());
}

TEST_F(TradeScreenTest, AnEmptyMarketShowsAllItemsWithNothingToBuy) {
    ResetCountryMarket();
    OpenTradeScreen();
    script()
        .Do([] {
            for (const TradeCategoryButton& button : TradeCategoryButtons)
                EXPECT_EQ(F_BUY->FindControl(button.Name)->Enabled, button.Category == 0) << button.Caption;
        })
        .Click("F_BUY", "BtALL0")
        .Do([this] {
            EXPECT_EQ(F_BUY->TradeCategory, 0);
            ExpectGridsShowTheLists("an empty market");
            EXPECT_FALSE(F_BUY->btkupi.Enabled || F_BUY->btBuy10.Enabled || F_BUY->btKUPIsebi.Enabled);
            // The detail panel stays blank: its navy body without a name, a price or a picture.
            EXPECT_EQ(game.ScreenPixel(650, 120), platform::clNavy);
            EXPECT_EQ(PixelsOf(game, platform::Rect(604, 70, 703, 170), platform::clYellow), 0);
            EXPECT_EQ(PixelsOf(game, platform::Rect(728, 93, 778, 143), platform::clBlack), 0);
        })
        .Click("F_BUY", "btkupi")
        .Click("F_BUY", "btCLOSE");
    RunGame();
    // The click on btkupi, which is disabled here, must not bring up a message box.
    EXPECT_TRUE(App().BoxLog.empty());
}

TEST_F(TradeScreenTest, WeightCellsOfACargoPlaneAndOfSmallArms) {
    TUnitRecord& plane = PutFirstInMarket(FirstUnit(3, 2), 1);
    // Set before the next PutFirstInMarket call, which moves the plane to row 2; from then on the
    // reference would change the pistol.
    plane.CargoCapacity = 60;
    const uint16_t pistol = FirstUnit(1, 1);
    PutFirstInMarket(pistol, 3).Weight = 100;
    OpenTradeScreen();
    const auto weightCellGrey = [this] {
        // CellRect is relative to the grid, so the grid's screen origin is added before pixels are
        // counted on the composed screen.
        const platform::TRect cell = F_BUY->DG2.CellRect(WeightColumn, 2);
        const platform::TPoint o = F_BUY->DG2.ScreenOrigin();
        return PixelsOf(game, cell.Offset(o.X, o.Y), platform::clGrey);
    };
    script()
        .Click("F_BUY", "btAIRFORCE3")
        .Do([] { EXPECT_EQ(F_BUY->DG2.Cell(WeightColumn, 1), "Cargo: 60 T"); })
        .Click("F_BUY", "BTmalo1")
        .Do([&] {
            ASSERT_EQ(MarketView[1].Id, pistol);
            EXPECT_EQ(F_BUY->DG2.Cell(WeightColumn, 1), "100 kg");
            EXPECT_GT(weightCellGrey(), 10) << "small arms are sold by the box";
        })
        .Click("F_BUY", "BtALL0")
        .Do([&] { EXPECT_EQ(weightCellGrey(), 0) << "only small arms carry the note"; })
        .Click("F_BUY", "btCLOSE");
    RunGame();
}

TEST_F(TradeScreenTest, BanknotesOfAProfitableSaleTakeClicksAboveTheTradeScreenAndGoWithinSevenSeconds) {
    // Cheap lots of small arms the market here trades, and one lot bought far too dear.
    uint16_t arms = 0;
    // Stops at the first class 1 row, so the lots are of a unit that this market really trades.
    for (uint16_t row = 1; row <= ListCount(CountryMarket) && arms == 0; ++row)
        if (CountryMarket[row].Class == 1) arms = CountryMarket[row].Id;
    ASSERT_NE(arms, 0);
    const struct {
        int32_t price;
        uint8_t pieces;
    } lots[] = {{10, 2}, {11, 2}, {12, 1}, {90'000'000, 1}};
    // The lots are used up in this order: the two btProdajSve clicks sell the lots bought at 10
    // and 11 with both pieces, the first btprodaj sells the single piece bought at 12, and the
    // last one sells the dear piece at a loss. The cargo is then empty.
    for (const auto& l : lots) {
        TUnitRecord lot = UnitCatalogue[arms];
        lot.Price = l.price;
        lot.Quantity = l.pieces;
        AppendListRow(CargoLoad, lot);
    }
    OpenTradeScreen();
    // Builds a step for the script. The inner lambda copies the flag, because it runs long after
    // this call has returned.
    const auto banknotesUp = [](bool up) {
        return [up] {
            EXPECT_EQ(F_DOLAR->Visible(), up);
            EXPECT_TRUE(F_BUY->Visible() && F_BUY->Modal());
        };
    };
    // Filled by the first step, while the lot is still in the cargo, since the sale removes it.
    int32_t offer = 0;
    script()
        .Do([&] { offer = CargoLoad[1].OfferedPrice; })
        .Click("F_BUY", "btProdajSve")
        .Do([&] {
            EXPECT_TRUE(F_DOLAR->Visible());
            // Gain per piece times the two pieces: an offer of 110 would give (110 - 10) * 2 =
            // 200.
            EXPECT_EQ(F_DOLAR->Tag, (offer - 10) * 2) << "the notes stand for the gain";
        })
        .ClickAt("F_DOLAR", 225, 140)  // the notes take the click while the trade screen is modal
        .Do(banknotesUp(false))
        .Click("F_BUY", "btProdajSve")
        .Do(banknotesUp(true))
        .Wait(7000)
        .Do(banknotesUp(false))
        .Click("F_BUY", "btprodaj")
        .Do(banknotesUp(true))
        .SelectGridRow("F_BUY", "dg1", 1)  // a click on a grid takes them away
        .Do(banknotesUp(false))
        .Click("F_BUY", "btprodaj")
        .Do(banknotesUp(false))  // a sale at a loss shows none
        .Do([] { EXPECT_EQ(ListCount(CargoLoad), 0); })
        .Click("F_BUY", "btCLOSE");
    RunGame();
}

TEST_F(TradeScreenTest, TheHireDialogAsksWithTheUnitsNameAndPrice) {
    const uint16_t soldier = FirstUnit(5, 1);
    PutFirstInMarket(soldier, 4);
    // Makes the whole cargo room free and large, so that lack of room cannot get in the way of the
    // purchase.
    GameState.FreeCargo = GameState.TotalCargo = 100'000;
    OpenTradeScreen();
    int32_t price = 0;
    script()
        .Do([&] {
            ASSERT_EQ(MarketView[1].Id, soldier);
            // Kept from the row on show, to be compared with the dialog's text, the cash paid and
            // the value of the hired unit.
            price = MarketView[1].Price;
        })
        .Click("F_BUY", "btKUPIsebi")
        .Do([&] {
            EXPECT_TRUE(F_kupisebi->Visible() && F_kupisebi->Modal());
            EXPECT_EQ(F_kupisebi->lb01.Caption, "You want to buy " + UnitCatalogue[soldier].Name.str());
            EXPECT_EQ(F_kupisebi->LB02.Caption, "for Agency forces?");
            EXPECT_EQ(F_kupisebi->LB03.Caption, "Unit price: " + FormatMoney(price).str());
            // The card comes without its yellow name lines, which would run into the question.
            int yellow = 0;
            // Scans an area 74 pixels wide and 34 high in the dialog's own coordinates; a single
            // yellow pixel fails the check.
            for (int y = 96; y < 130; ++y)
                for (int x = 50; x < 124; ++x) yellow += F_kupisebi->Pixels().Pixel(x, y) == platform::clYellow;
            EXPECT_EQ(yellow, 0);
        })
        .ClickAt("F_kupisebi", 140, 60)  // a click on the dialog cancels
        .Do([&] { EXPECT_EQ(MarketView[1].Quantity, 4); })
        .Click("F_BUY", "btKUPIsebi")
        .Click("F_kupisebi", "btKUPI")
        .Do([&] {
            // One confirmation hires one piece: the cancelled dialog left 4, and now 3 remain in
            // both the list and the grid.
            EXPECT_EQ(MarketView[1].Quantity, 3);
            EXPECT_EQ(F_BUY->DG2.Cell(QuantityColumn, 1), "3");
        })
        .Click("F_BUY", "btCLOSE");
    // Read before RunGame, because the purchase queued above takes place only during the run.
    const int32_t cash = GameState.Cash;
    RunGame();
    EXPECT_EQ(GameState.Cash, cash - price);
    int hired = 0;
    // Slots count from 1 up to and including the last. A slot must match both the unit and the
    // price paid, so units already in the agency at another value are not counted.
    for (int slot = 1; slot <= AgencyUnitSlotCount; ++slot)
        hired += AgencyUnits[size_t(slot)].UnitId == soldier && AgencyUnits[size_t(slot)].Value == price;
    EXPECT_EQ(hired, 1);
}

TEST_F(TradeScreenTest, QuickHelpAndClose) {
    OpenTradeScreen();
    script()
        .Click("F_BUY", "sbtHelp")
        .Do([] { EXPECT_TRUE(F_QHELP->Visible() && F_QHELP->Tag == 3); })
        .ClickAt("F_QHELP", 300, 300)
        .Do([this] { game.Sounds.Requests.clear(); })
        .Click("F_BUY", "btCLOSE");
    RunGame();
    EXPECT_FALSE(F_BUY->Visible());
    // The requests were cleared after the help was closed, so the one left belongs to the click on
    // btCLOSE.
    EXPECT_EQ(game.Sounds.Requests.size(), 1u) << "CLOSE clicks";
}

}  // namespace
